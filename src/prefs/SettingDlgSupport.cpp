/*
 * Creates, lays out and ends dialogs, and reads text files. BuildDialog makes the window before
 * the caller's controls, then fits it to them. EndOnButtons leads OK, Cancel and the close box to
 * EndWith; validators such as those from RefusingNumber can hold OK back. ReadTextFile stands
 * apart and needs no dialog.
 */
#include "prefs/SettingDlgSupport.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/file.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include <algorithm>
#include <vector>

namespace SettingDlgSupport
{
bool CreateDialogWindow(wxDialog* dialog, wxWindow* parent, wxWindowID id,
                        const wxString& title, const wxPoint& pos, const wxSize& size,
                        long style)
{
    dialog->SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    return dialog->Create(parent, id, title, pos, size, style, "dialog");
}

bool BuildDialog(wxDialog* dialog, wxWindow* parent, wxWindowID id, const wxString& title,
                 const wxPoint& pos, const wxSize& size, long style,
                 const std::function<void()>& createControls)
{
    if (!CreateDialogWindow(dialog, parent, id, title, pos, size, style))
        return false;
    // This call must give the dialog its sizer, which FitAndCentre asks for the size.
    createControls();
    FitAndCentre(dialog);
    return true;
}

void FitAndCentre(wxDialog* dialog)
{
    // The fitted size also becomes the least size of the window. Centring follows, as it depends
    // on the size.
    dialog->GetSizer()->SetSizeHints(dialog);
    dialog->Centre();
}

wxStdDialogButtonSizer* OkCancelRow(wxDialog* dialog)
{
    auto* row = new wxStdDialogButtonSizer;
    row->AddButton(new wxButton(dialog, wxID_OK, _("&OK")));
    row->AddButton(new wxButton(dialog, wxID_CANCEL, _("&Cancel")));
    // AddButton only notes a button's role by its id; Realize then places the buttons in the
    // platform's order.
    row->Realize();
    return row;
}

void EndOnCloseBox(wxDialog* dialog)
{
    // The event is not skipped, so the toolkit's own close handling does not run as well.
    dialog->Bind(wxEVT_CLOSE_WINDOW, [dialog](wxCloseEvent&) { EndWith(dialog, wxID_CANCEL); });
}

void EndWith(wxDialog* dialog, int result)
{
    // Set for both cases, so a modeless dialog, which is hidden and not destroyed, can still be
    // asked for its result.
    dialog->SetReturnCode(result);
    if (dialog->IsModal())
        dialog->EndModal(result);
    else
        dialog->Hide();
}

void EndOnButtons(wxDialog* dialog)
{
    for (int id : {wxID_OK, wxID_CANCEL})
        dialog->Bind(
            wxEVT_BUTTON,
            [dialog, id](wxCommandEvent&) {
                // A field that refuses what it holds keeps the dialog open; as the
                // toolkit's own OK does, the fields' values are taken before it ends.
                if (id != wxID_OK || (dialog->Validate() && dialog->TransferDataFromWindow()))
                    EndWith(dialog, id);
            },
            id);
    EndOnCloseBox(dialog);
}

wxNumberFieldValidator RefusingNumber(const wxString& label, wxNumberFieldValidator::Kind kind,
                                      wxString* value)
{
    // A label without its colon names its field.
    wxString name = wxString(label).Trim();
    // Trim has taken the blanks at the end, so the colon is the last character: "Width: " gives
    // "Width".
    if (name.EndsWith(":"))
        name.RemoveLast();
    wxNumberFieldValidator number(kind, value);
    number.Refusing(name, [](wxWindow* parent, const wxString& message) {
        const wxWindow* dialog = parent ? wxGetTopLevelParent(parent) : nullptr;
        wxLogMessage("%s did not take a typed number: %s",
                     dialog ? dialog->GetLabel() : wxString(), message);
        wxMessageBox(message, _("Lumidrax Quillmere"), wxOK | wxICON_ERROR, parent);
    });
    return number;
}

bool ReadTextFile(const wxString& path, wxString& text)
{
    // Silences the toolkit's own file errors until the return; the caller learns of a failure to
    // open from the result alone.
    wxLogNull quiet;
    wxFile file;
    if (!wxFileExists(path) || !file.Open(path))
        return false;
    const wxFileOffset length = file.Length();
    std::vector<char> bytes(length > 0 ? static_cast<size_t>(length) : 0);
    const auto wanted = static_cast<ssize_t>(bytes.size());
    // A short read drops the whole content, so a part of a file is not taken for all of it; the
    // text is then empty and the result still true.
    if (wanted > 0 && file.Read(bytes.data(), bytes.size()) != wanted)
        bytes.clear();
    // The text ends at the first zero byte, as a C string would.
    const size_t size = std::find(bytes.begin(), bytes.end(), '\0') - bytes.begin();
    // Files written on this system are UTF-8; older ones are GB2312.
    text = wxString::FromUTF8(bytes.data(), size);
    // FromUTF8 gives an empty string for invalid UTF-8, so an empty text from a non-zero size
    // means another encoding.
    if (text.empty() && size > 0)
        text = wxString(bytes.data(), wxCSConv("GB2312"), size);
    return true;
}
} // namespace SettingDlgSupport
