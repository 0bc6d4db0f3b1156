/*
 * Puts recorded corner points back on widgets, four per widget, matched by index with the widget
 * list. The constructor reads the after state from the widgets themselves, so it has to run once
 * the gesture is applied.
 */
#include "editor/CPerspWidgetCmd.h"

#include "model/CWidget.h"
#include "model/Singleton.h"
#include "model/Subject.h"

std::vector<CPerspWidgetCmd::Corners>
CPerspWidgetCmd::TakeCorners(const CGraphDrawModel::CWidgetArray& widgets)
{
    std::vector<Corners> corners;
    for (const CWidget* widget : widgets)
        corners.push_back({widget->GetPtPersp(1), widget->GetPtPersp(2), widget->GetPtPersp(3),
                           widget->GetPtPersp(4)});
    return corners;
}

CPerspWidgetCmd::CPerspWidgetCmd(const CGraphDrawModel::CWidgetArray& widgets,
                                 std::vector<Corners> before)
    : wxCommand(true, " "),
      m_arrWidgets(widgets),
      m_before(std::move(before)),
      m_after(TakeCorners(widgets))
{
}

bool CPerspWidgetCmd::Do()
{
    Apply(m_after);
    return true;
}

bool CPerspWidgetCmd::Undo()
{
    Apply(m_before);
    return true;
}

void CPerspWidgetCmd::Apply(const std::vector<Corners>& corners)
{
    for (size_t i = 0; i < m_arrWidgets.size() && i < corners.size(); ++i)
    {
        CWidget* widget = m_arrWidgets[i];
        // Corner 1 gives the candidate shift. If all four corners need the same one, say (5, 0), a
        // single SetOffset moves them together; set one by one, each would be clamped against
        // corners that had not moved yet.
        const wxPoint delta = corners[i][0] - widget->GetPtPersp(1);
        bool shifted = true;
        for (int k = 1; k <= 4; ++k)
            shifted = shifted && corners[i][k - 1] - widget->GetPtPersp(k) == delta;
        if (shifted)
        {
            widget->SetOffset(delta);
            continue;
        }
        // A corner drag moved one corner; each corner goes back within the clamp of the
        // others, which are already where they belong.
        for (int k = 1; k <= 4; ++k)
        {
            // Corners already in place are skipped, so after a corner drag only the dragged one is
            // written.
            if (widget->GetPtPersp(k) != corners[i][k - 1])
                widget->SetPtPersp(corners[i][k - 1], k);
        }
    }
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_WIDGET_CHANGED);
}
