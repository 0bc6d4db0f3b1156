/*
 * Moves widgets by adding an offset to their rectangles, and Undo adds the negated offset. No old
 * positions are stored, so both work from wherever the widgets are at that moment.
 */
#include "editor/CMoveWidgetCmd.h"

#include "model/CWidget.h"
#include "model/Singleton.h"
#include "model/Subject.h"

CMoveWidgetCmd::CMoveWidgetCmd(const CGraphDrawModel::CWidgetArray& widgets, wxPoint offset)
    : wxCommand(true, " "), m_arrWidgets(widgets), m_offset(offset)
{
}

bool CMoveWidgetCmd::Do()
{
    Shift(m_offset);
    return true;
}

bool CMoveWidgetCmd::Undo()
{
    Shift(-m_offset);
    return true;
}

void CMoveWidgetCmd::Shift(wxPoint offset)
{
    for (CWidget* widget : m_arrWidgets)
    {
        wxRect rect = widget->GetWidgetRect();
        rect.Offset(offset);
        widget->SetWidgetRect(rect);
    }
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_WIDGET_CHANGED);
}
