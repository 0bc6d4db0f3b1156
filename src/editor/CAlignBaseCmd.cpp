/*
 * Carries the shared mechanics of aligning and spacing widgets along one axis. A derived
 * constructor saves the coordinates and computes the reference, Do then asks the virtual Target
 * for each widget's place, and Undo writes the saved values back by index. So the widget list must
 * keep its order once SaveCoords has run.
 */
#include "editor/CAlignBaseCmd.h"

#include "editor/CommandSupport.h"
#include "model/CGraphDrawModel.h"
#include "model/CWidget.h"

#include <algorithm>

namespace
{
int Compare(int a, int b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}
} // namespace

CAlignBaseCmd::CAlignBaseCmd(CGraphDrawModel* layer, bool vertical)
    : wxCommand(true, " "),
      m_pModel(layer),
      m_arrWidgets(layer->m_arrSelected),
      m_nReference(0),
      m_bVertical(vertical)
{
}

int CAlignBaseCmd::WidgetArrayLeftCmpFunc(CWidget* a, CWidget* b)
{
    return Compare(a->GetWidgetRect().x, b->GetWidgetRect().x);
}

int CAlignBaseCmd::WidgetArrayTopCmpFunc(CWidget* a, CWidget* b)
{
    return Compare(a->GetWidgetRect().y, b->GetWidgetRect().y);
}

int CAlignBaseCmd::Lowest() const
{
    int lowest = Coord(m_arrWidgets.front()->GetWidgetRect());
    for (CWidget* widget : m_arrWidgets)
        lowest = std::min(lowest, Coord(widget->GetWidgetRect()));
    return lowest;
}

int CAlignBaseCmd::Highest() const
{
    // Needs at least one widget. The far edge is coordinate plus extent: y 10 with height 20 gives
    // 30.
    const wxRect& first = m_arrWidgets.front()->GetWidgetRect();
    int highest = Coord(first) + Extent(first);
    for (CWidget* widget : m_arrWidgets)
    {
        const wxRect& rect = widget->GetWidgetRect();
        highest = std::max(highest, Coord(rect) + Extent(rect));
    }
    return highest;
}

void CAlignBaseCmd::SaveCoords()
{
    m_arrSaved.clear();
    for (CWidget* widget : m_arrWidgets)
        m_arrSaved.push_back(Coord(widget->GetWidgetRect()));
}

void CAlignBaseCmd::PrepareSpacing(int (*compare)(CWidget*, CWidget*))
{
    const int span = Highest() - Lowest();
    std::sort(m_arrWidgets.begin(), m_arrWidgets.end(),
              [compare](CWidget* a, CWidget* b) { return compare(a, b) < 0; });
    // Saved after the sort, since Undo pairs widgets and coordinates by index.
    SaveCoords();
    int sum = 0;
    for (CWidget* widget : m_arrWidgets)
        sum += Extent(widget->GetWidgetRect());
    // Widgets 10 wide at 0, 20 and 90 span 100 and fill 30, so the gap is 70 / 2 = 35 and they go
    // to 0, 45 and 90. Division drops any remainder.
    m_nReference = (span - sum) / (static_cast<int>(m_arrWidgets.size()) - 1);
}

int CAlignBaseCmd::SpacedTarget(const wxRect& rect, int& running) const
{
    const int place = running;
    running += m_nReference + Extent(rect);
    return place;
}

void CAlignBaseCmd::SetCoord(CWidget* widget, int value) const
{
    // Starts from the present rectangle, so only one coordinate changes.
    wxRect rect = widget->GetWidgetRect();
    (m_bVertical ? rect.y : rect.x) = value;
    widget->SetWidgetRect(rect);
}

bool CAlignBaseCmd::Do()
{
    // Read before any widget moves.
    int running = m_arrWidgets.empty() ? 0 : Coord(m_arrWidgets.front()->GetWidgetRect());
    for (CWidget* widget : m_arrWidgets)
        SetCoord(widget, Target(widget->GetWidgetRect(), running));
    CommandSupport::NotifyAll(EVENT_WIDGET_CHANGED);
    return true;
}

bool CAlignBaseCmd::Undo()
{
    for (size_t i = 0; i < m_arrWidgets.size() && i < m_arrSaved.size(); ++i)
        SetCoord(m_arrWidgets[i], m_arrSaved[i]);
    CommandSupport::NotifyAll(EVENT_WIDGET_CHANGED);
    return true;
}
