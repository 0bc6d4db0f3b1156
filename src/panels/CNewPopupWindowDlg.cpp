/*
 * Collects the settings of a new popup window and closes with OK only when they are acceptable.
 * Each control carries a validator bound to a public member, so values travel between controls and
 * members through the dialog's data transfer rather than by hand. OnOK runs the validators, copies
 * the input to the members, then checks name and size in turn. A refused check shows a message and
 * leaves the dialog open, with the members already holding the typed values.
 */
#include "panels/CNewPopupWindowDlg.h"

#include "model/QuillmereDoc.h"
#include "panels/ProjectListSupport.h"
#include "prefs/SettingDlgSupport.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxColourValidator.h"
#include "wxWidgetsEx/wxTextFieldValidator.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

wxIMPLEMENT_DYNAMIC_CLASS(CNewPopupWindowDlg, wxDialog);

CNewPopupWindowDlg::CNewPopupWindowDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                       const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CNewPopupWindowDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                const wxPoint& pos, const wxSize& size, long style)
{
    // CreateControls goes along as a callback, so the shared helper decides at what point of
    // building the dialog it runs.
    return SettingDlgSupport::BuildDialog(this, parent, id, caption, pos, size, style,
                                          [this] { CreateControls(); });
}

void CNewPopupWindowDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    const int cell = wxALIGN_CENTER_VERTICAL | wxALL;
    auto label = [](wxWindow* parent, const wxString& text) {
        return new wxStaticText(parent, wxID_STATIC, text);
    };

    auto* general = new wxFlexGridSizer(2, 0, 0);
    top->Add(general, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    general->Add(label(this, _("Name:")), 0, cell, 5);
    // The validator keeps the address of the member, so the member has to live as long as the
    // control; both belong to this dialog.
    general->Add(new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                0, wxTextFieldValidator(wxFILTER_NONE, &m_strName)),
                 0, cell, 5);
    general->Add(label(this, _("Background Color:")), 0, cell, 5);
    general->Add(new wxColourPicker(this, wxID_ANY, true, *wxWHITE, wxColourValidator(&m_clrBG),
                                    wxSize(25, 25)),
                 0, cell, 5);

    // A group box of two labelled number fields.
    auto group = [&](const wxString& title, const wxString& first, wxString* firstValue,
                     const wxString& second, wxString* secondValue) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, title);
        top->Add(box, 0, wxEXPAND | wxALL, 5);
        auto* grid = new wxFlexGridSizer(2, 0, 0);
        grid->AddGrowableCol(0);
        grid->AddGrowableCol(1);
        box->Add(grid, 0, wxEXPAND | wxALL, 5);
        // The first pair spells out its type, which lets the second be given in bare braces.
        for (const auto& [text, value] : {std::pair(first, firstValue), {second, secondValue}})
        {
            // Label and field are children of the static box, not of the dialog, because they lie
            // inside it.
            grid->Add(label(box->GetStaticBox(), text), 0, cell, 5);
            grid->Add(new wxTextCtrl(box->GetStaticBox(), wxID_ANY, wxEmptyString,
                                     wxDefaultPosition, wxDefaultSize, 0,
                                     SettingDlgSupport::RefusingNumber(
                                         text, wxNumberFieldValidator::WHOLE, value)),
                      0, cell, 5);
        }
    };
    group(_("Size"), _("Width:"), &m_strWidth, _("Height:"), &m_strHeight);
    group(_("Location"), "X:", &m_strX, "Y:", &m_strY);

    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, _("&OK"));
    ok->SetDefault();
    // OnOK doesn't skip the event, so the default OK handling doesn't run and the dialog closes
    // only when OnOK ends it.
    ok->Bind(wxEVT_BUTTON, &CNewPopupWindowDlg::OnOK, this);
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    buttons->Realize();
    top->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

int CNewPopupWindowDlg::FieldValue(const wxString& text)
{
    // The buffer is kept in a local because end points into it and is compared with its start
    // below.
    const wxScopedCharBuffer bytes = text.utf8_str();
    char* end = nullptr;
    const long value = std::strtol(bytes.data(), &end, 10);
    // No digits were read. "12px" gives 12 and "px" gives -1, but a typed "-1" gives -1 too, so
    // the result alone doesn't tell them apart.
    if (end == bytes.data())
        return -1;
    // Clamping before the cast keeps a long number from wrapping: "3000000000" becomes 2147483647.
    return static_cast<int>(std::clamp<long>(value, std::numeric_limits<int>::min(),
                                             std::numeric_limits<int>::max()));
}

wxString CNewPopupWindowDlg::SizeFault(const wxString& width, const wxString& height)
{
    const int w = FieldValue(width);
    const int h = FieldValue(height);
    // An empty or non-numeric field arrives as -1 and is refused by the lower bound; 4096 passes
    // and 4097 doesn't.
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
        return wxString::Format(_("The width and the height must be between 1 and %d."),
                                kMaxSide);
    return wxString();
}

void CNewPopupWindowDlg::OnOK(wxCommandEvent&)
{
    // The members are filled only after every validator agrees. The checks below read the members,
    // so they have to come after this transfer.
    if (!Validate() || !TransferDataFromWindow())
        return;
    if (m_strName.empty())
    {
        wxMessageBox(_("You must type a name."), _("Lumidrax Quillmere"),
                     wxOK | wxICON_INFORMATION, this);
        return;
    }
    // The name becomes part of file names when publishing, and a window is found by it.
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    // With no current document there is nothing to check the name against, and this step is passed
    // over.
    if (doc && !ProjectListSupport::AcceptName(this, *doc, m_strName, nullptr))
        return;
    const wxString sizeFault = SizeFault(m_strWidth, m_strHeight);
    if (!sizeFault.empty())
    {
        wxMessageBox(sizeFault, _("Lumidrax Quillmere"), wxOK | wxICON_INFORMATION, this);
        return;
    }
    // EndDialog passes the code on only when the dialog is modal and otherwise just hides it, so
    // the code is set first for both cases.
    SetReturnCode(wxID_OK);
    EndDialog(wxID_OK);
}
