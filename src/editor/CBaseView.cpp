#include "editor/CBaseView.h"

#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "model/Types.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

CBaseView::CBaseView(wxWindow* parent, wxWindowID id)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize,
                       wxHSCROLL | wxVSCROLL | wxBORDER_NONE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CBaseView::OnPaint, this);
}

bool CBaseView::EnterEditStatus(int status)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return false;
    if (doc->m_nEditStatus != status)
    {
        doc->m_nPreEditStatus = doc->m_nEditStatus;
        doc->m_nEditStatus = status;
    }
    return true;
}

void CBaseView::QuitEditStatus(int status)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc || doc->m_nEditStatus != status)
        return;
    std::swap(doc->m_nEditStatus, doc->m_nPreEditStatus);
    Singleton<QMSubject>::Get()->Notify(nullptr, static_cast<Event_Type>(doc->m_nEditStatus));
    Refresh();
}

bool CBaseView::EnterSceneEditStatus()
{
    return EnterEditStatus(EDIT_SCENE);
}

bool CBaseView::EnterMapEditStatus()
{
    return EnterEditStatus(EDIT_MAP);
}

void CBaseView::QuitSceneEditStatus()
{
    QuitEditStatus(EDIT_SCENE);
}

void CBaseView::QuitMapEditStatus()
{
    QuitEditStatus(EDIT_MAP);
}

void CBaseView::QuitGoogleMapEditStatus()
{
    QuitEditStatus(EDIT_ONLINE_MAP);
}

wxBitmap CBaseView::GetSnapshot(bool greyscale, wxRect rect)
{
    if (rect.IsEmpty())
        rect = wxRect(GetClientSize());
    wxBitmap snapshot(std::max(rect.width, 1), std::max(rect.height, 1));
    {
        wxMemoryDC dc(snapshot);
        dc.SetBackground(GetBackgroundColour());
        dc.Clear();
        if (m_bmpBackdrop.IsOk())
            dc.DrawBitmap(m_bmpBackdrop, -rect.x, -rect.y);
    }
    if (greyscale)
        return wxBitmap(snapshot.ConvertToImage().ConvertToGreyscale());
    return snapshot;
}

void CBaseView::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(GetBackgroundColour());
    dc.Clear();
    if (m_bmpBackdrop.IsOk())
        dc.DrawBitmap(m_bmpBackdrop, 0, 0);
}
