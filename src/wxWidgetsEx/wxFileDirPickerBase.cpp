/*
 * Builds a path picker from a text field and a browse button, and keeps the stored path, the shown
 * text and the change events in step. CreateBase must run first, since it makes both children.
 * Text input goes through UpdatePickerFromTextCtrl, which reads the field with the derived
 * GetTextCtrlValue and tests it with CheckPath. The button goes through OnBrowse to the derived
 * OnFileDirChange, which hands its result to ApplyBrowsedPath. Both routes store m_strPath before
 * SendPickerEvent, because the event carries that value.
 */
#include "wxWidgetsEx/wxFileDirPickerBase.h"

#include "wxWidgetsEx/wxCustomButton.h"

#include <wx/clipbrd.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

// This class information is what lets wxFileDirValidator recognise a picker with wxDynamicCast.
wxIMPLEMENT_ABSTRACT_CLASS(wxFileDirPickerBase, wxControl);

wxBEGIN_EVENT_TABLE(wxFileDirPickerBase, wxNavigationEnabled<wxControl>)
    EVT_SIZE(wxFileDirPickerBase::OnSize)
    EVT_COMMAND(wxID_ANY, wxEVT_CUSBUT, wxFileDirPickerBase::OnBrowse)
wxEND_EVENT_TABLE()

namespace
{
// A 16x16 open folder; shade picks the normal, greyed or lighter look.
wxBitmap MakeOpenFolder(const wxColour& back, const wxColour& front, const wxColour& edge)
{
    // Pixels left in this colour become transparent, so no colour passed in may equal it, or that
    // part of the folder would vanish.
    const wxColour clear(255, 0, 255);
    wxBitmap bitmap(16, 16);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(clear));
    dc.Clear();
    dc.SetPen(wxPen(edge));
    dc.SetBrush(wxBrush(back));
    const wxPoint tab[] = {{1, 3}, {5, 3}, {6, 4}, {12, 4}, {12, 13}, {1, 13}};
    dc.DrawPolygon(WXSIZEOF(tab), tab);
    dc.SetBrush(wxBrush(front));
    const wxPoint flap[] = {{3, 7}, {15, 7}, {12, 13}, {1, 13}};
    dc.DrawPolygon(WXSIZEOF(flap), flap);
    // Deselect the bitmap before building the mask: it must not be in use by a DC at that point.
    dc.SelectObject(wxNullBitmap);
    // The mask is taken from the finished picture: one made before drawing hides it all.
    bitmap.SetMask(new wxMask(bitmap, clear));
    return bitmap;
}
} // namespace

bool wxFileDirPickerBase::CreateBase(wxWindow* parent, wxWindowID id, const wxString& path,
                                     const wxString& message, const wxString& wildcard,
                                     const wxPoint& pos, const wxSize& size, long style,
                                     const wxValidator& validator, const wxString& name)
{
    wxASSERT_MSG(path.empty() || CheckPath(path), wxT("Invalid initial path!"));
    // Always move the caret to the end after the text is set from the path.
    const long baseStyle = (style & ~wxBORDER_MASK) | wxBORDER_NONE | wxTAB_TRAVERSAL | 0x0200;
    if (!wxControl::Create(parent, id, pos, size, baseStyle, validator, name))
        return false;
    // With neither mode given, open is assumed, for folder pickers too. This comes before the
    // checks below, so a style with just wxFLP_OVERWRITE_PROMPT counts as open and trips the last
    // one.
    if (!HasFlag(wxFLP_OPEN) && !HasFlag(wxFLP_SAVE))
        SetWindowStyle(GetWindowStyle() | wxFLP_OPEN);
    wxASSERT_MSG(!(HasFlag(wxFLP_SAVE) && HasFlag(wxFLP_OPEN)),
                 wxT("can't specify both wxFLP_SAVE and wxFLP_OPEN at once"));
    wxASSERT_MSG(!(HasFlag(wxFLP_SAVE) && HasFlag(wxFLP_FILE_MUST_EXIST)),
                 wxT("wxFLP_FILE_MUST_EXIST can't be used with wxFLP_SAVE"));
    wxASSERT_MSG(!(HasFlag(wxFLP_OPEN) && HasFlag(wxFLP_OVERWRITE_PROMPT)),
                 wxT("wxFLP_OVERWRITE_PROMPT can't be used with wxFLP_OPEN"));

    m_strPath = path;
    m_strInitialDir = wxPathOnly(path);
    m_strMessage = message;
    m_strWildcard = wildcard;

    m_pSizer = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(m_pSizer);
    m_pText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, wxT("text"));
    m_pText->SetMaxLength(512);
    // An editable field drives the path through its text events. Otherwise the key handlers filter
    // the input, and the picker's background colour marks the field as display only.
    if (HasFlag(wxFDP_EDITABLE))
        m_pText->Bind(wxEVT_TEXT, &wxFileDirPickerBase::OnUpdated, this);
    else
    {
        m_pText->SetBackgroundColour(GetBackgroundColour());
        m_pText->Bind(wxEVT_KEY_DOWN, &wxFileDirPickerBase::OnChar, this);
        m_pText->Bind(wxEVT_KEY_UP, &wxFileDirPickerBase::OnKeyUp, this);
    }
    m_pSizer->Add(m_pText, 1, wxRIGHT | wxTOP | wxBOTTOM | wxALIGN_CENTER_VERTICAL, 0);
    // Must follow the creation of m_pText, or the text would stay empty. The handler bound above
    // does not run, because the update raises no wxEVT_TEXT.
    SetPath(path);

    m_pButton = new wxCustomButton(
        this, wxID_ANY,
        MakeOpenFolder(wxColour(232, 192, 64), wxColour(252, 220, 110), wxColour(120, 90, 20)),
        wxDefaultPosition, wxDefaultSize, wxCUSBUT_BUTTON, wxEmptyString, wxDefaultValidator,
        wxT("wxCustomButton"));
    m_pButton->SetBitmapDisabled(
        MakeOpenFolder(wxColour(190, 190, 190), wxColour(215, 215, 215), wxColour(120, 120, 120)));
    m_pButton->SetBitmapFocus(
        MakeOpenFolder(wxColour(245, 215, 120), wxColour(255, 238, 170), wxColour(160, 125, 50)));
    m_pSizer->Add(m_pButton, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 5);
    // Fits the picker to its content and makes that its minimum size, so both children have to be
    // in the sizer by now.
    m_pSizer->SetSizeHints(this);
    return true;
}

void wxFileDirPickerBase::SetPath(const wxString& path)
{
    m_strPath = path;
    UpdateTextCtrlFromPicker();
}

void wxFileDirPickerBase::UpdateTextCtrlFromPicker()
{
    if (!m_pText)
        return;
    // ChangeValue sends no wxEVT_TEXT. SetValue would, and in an editable field that would lead
    // back into UpdatePickerFromTextCtrl.
    m_pText->ChangeValue(m_strPath);
    m_pText->SetInsertionPointEnd();
}

void wxFileDirPickerBase::SendPickerEvent()
{
    wxFileDirPickerEvent event(GetEventType(), this, GetId(), m_strPath);
    GetEventHandler()->ProcessEvent(event);
}

// Does not call CheckPath or change the working directory; the derived classes pass those wishes
// to the dialog as style flags.
void wxFileDirPickerBase::ApplyBrowsedPath(const wxString& path)
{
    // An empty answer (a native dialog that lost its choice) must not clear the path.
    if (path.empty() || path == m_strPath)
        return;
    m_strPath = path;
    UpdateTextCtrlFromPicker();
    SendPickerEvent();
}

// Takes the field's text as the new path, with three outcomes: a path that must exist but does not
// is replaced by the last stored one, an empty text clears the path, and an accepted path is
// stored. An event is sent in the last two cases, and then just when the stored path really
// changes.
void wxFileDirPickerBase::UpdatePickerFromTextCtrl()
{
    wxCHECK_RET(m_pText, wxT("m_pText"));
    const wxString newPath = GetTextCtrlValue();
    const bool bMustExist = HasFlag(wxFLP_FILE_MUST_EXIST) || HasFlag(wxDIRP_DIR_MUST_EXIST);
    if (!newPath.empty() && bMustExist && !CheckPath(newPath))
    {
        SetPath(m_strPath);
        return;
    }
    if (newPath.empty())
    {
        // An already empty path is not reported again, so a key press and its release give one
        // event.
        if (!m_strPath.empty())
        {
            m_strPath.clear();
            SendPickerEvent();
        }
        return;
    }
    // The comparison matters because the key handlers call this method even for keys that leave
    // the text alone.
    if (CheckPath(newPath) && newPath != m_strPath)
    {
        m_strPath = newPath;
        if (IsCwdToUpdate())
            wxSetWorkingDirectory(newPath);
        SendPickerEvent();
    }
}

void wxFileDirPickerBase::OnSize(wxSizeEvent& event)
{
    Layout();
    event.Skip();
}

void wxFileDirPickerBase::OnBrowse(wxCommandEvent& event)
{
    // The event table accepts wxEVT_CUSBUT from any id, so the sender is compared with the
    // picker's own button.
    if (event.GetEventObject() == m_pButton)
        OnFileDirChange(event);
}

void wxFileDirPickerBase::OnUpdated(wxCommandEvent& event)
{
    UpdatePickerFromTextCtrl();
    event.Skip();
}

// Runs on key down in a field that is not editable. A key that is not skipped never reaches the
// text control, which is how typing is kept out.
void wxFileDirPickerBase::OnChar(wxKeyEvent& event)
{
    // The field shows the path: it can be copied or cleared, not typed into.
    const int key = event.GetKeyCode();
    if (event.GetModifiers() == wxMOD_CONTROL && (key == 'C' || key == 'c'))
    {
        const wxString selected = m_pText->GetStringSelection();
        // A clipboard that was already open is left open for whoever opened it; one opened here is
        // closed here. SetData takes ownership of the new data object.
        const bool bWasOpen = wxTheClipboard->IsOpened();
        if (bWasOpen || wxTheClipboard->Open())
        {
            wxTheClipboard->SetData(new wxTextDataObject(selected));
            if (!bWasOpen)
                wxTheClipboard->Close();
        }
        event.Skip();
    }
    else
    {
        switch (key)
        {
        case WXK_BACK:
        case WXK_DELETE:
            // Clears the whole field, not one character. ChangeValue is silent, so the call at the
            // end of this method is what empties the path and reports it.
            m_pText->ChangeValue(wxEmptyString);
            break;
        // These keys move the focus or the caret, or start a Ctrl combination, so they go on to
        // the control without a beep.
        case WXK_TAB:
        case WXK_RETURN:
        case WXK_CONTROL:
        case WXK_LEFT:
        case WXK_UP:
        case WXK_RIGHT:
        case WXK_DOWN:
            event.Skip();
            break;
        default:
            wxBell();
            break;
        }
    }
    UpdatePickerFromTextCtrl();
}

void wxFileDirPickerBase::OnKeyUp(wxKeyEvent& event)
{
    // After a Delete handled on key down, the path is already empty and this second pass sends
    // nothing.
    if (event.GetKeyCode() == WXK_DELETE)
        m_pText->ChangeValue(wxEmptyString);
    UpdatePickerFromTextCtrl();
    event.Skip();
}
