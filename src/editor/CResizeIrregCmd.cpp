/*
 * Resizes widgets by moving an edge or corner of their rectangles, and undoes it with the same
 * handle and the negated offset. No old rectangles are stored, so the sums in ApplyHandle must
 * stay exact inverses; a minimum size there would break Undo.
 */
#include "editor/CResizeIrregCmd.h"

#include "model/CWidget.h"
#include "model/Singleton.h"
#include "model/Subject.h"

CResizeIrregCmd::CResizeIrregCmd(const CGraphDrawModel::CWidgetArray& widgets, wxPoint offset,
                                 int handle)
    : wxCommand(true, " "), m_arrWidgets(widgets), m_offset(offset), m_nHandle(handle)
{
}

wxRect CResizeIrregCmd::ApplyHandle(wxRect rect, int handle, wxPoint offset)
{
    const int dx = offset.x;
    const int dy = offset.y;
    switch (handle)
    {
    // Moving the left or top edge shifts the origin and takes the same amount off the size, so the
    // opposite edge stays put: (10, 10, 100, 50) with offset (20, 5) becomes (30, 15, 80, 45).
    case 1: return wxRect(rect.x + dx, rect.y + dy, rect.width - dx, rect.height - dy);
    case 2: return wxRect(rect.x, rect.y + dy, rect.width, rect.height - dy);
    case 3: return wxRect(rect.x, rect.y + dy, rect.width + dx, rect.height - dy);
    case 4: return wxRect(rect.x, rect.y, rect.width + dx, rect.height);
    case 5: return wxRect(rect.x, rect.y, rect.width + dx, rect.height + dy);
    case 6: return wxRect(rect.x, rect.y, rect.width, rect.height + dy);
    case 7: return wxRect(rect.x + dx, rect.y, rect.width - dx, rect.height + dy);
    case 8: return wxRect(rect.x + dx, rect.y, rect.width - dx, rect.height);
    default: return rect;
    }
}

bool CResizeIrregCmd::Do()
{
    Resize(m_offset);
    return true;
}

bool CResizeIrregCmd::Undo()
{
    Resize(-m_offset);
    return true;
}

void CResizeIrregCmd::Resize(wxPoint offset)
{
    for (CWidget* widget : m_arrWidgets)
    {
        widget->SetWidgetRect(ApplyHandle(widget->GetWidgetRect(), m_nHandle, offset));
        widget->OnSize();
    }
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_WIDGET_CHANGED);
}
