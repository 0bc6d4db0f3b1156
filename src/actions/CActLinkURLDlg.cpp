/*
 * Lets the user pick a web address or a local page and the browser target it opens in, and moves
 * both between the controls and a CLinkURLBehavior. SetBehavior loads the action, the change
 * handlers keep m_strURL and the OK button in step with the controls, and GetBehavior writes the
 * result back. OK may still rewrite m_strURL, so GetBehavior has to run after it to see the final
 * path.
 */
#include "actions/CActLinkURLDlg.h"

#include "actions/CLinkURLBehavior.h"
#include "model/QuillmereDoc.h"
#include "wxWidgetsEx/wxFileDirValidator.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CActLinkURLDlg, wxDialog);

namespace
{
// Index of "_frame/iframe name" in the targets array of CreateControls; the two must change
// together. Items 0 to 3 are stored by their own text, item 4 by the name typed beside it.
const int kFrameItem = 4;
} // namespace

CActLinkURLDlg::CActLinkURLDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

void CActLinkURLDlg::Init()
{
    // This bare prefix counts as no URL in ApplyOkRule, so an untouched new action cannot be
    // confirmed.
    m_strURL = "http://";
}

void CActLinkURLDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    top->Add(grid, 0, wxEXPAND | wxALL, 5);

    grid->Add(new wxStaticText(this, wxID_STATIC, _("URL:")), 0,
              wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pPicker = new wxFilePicker(this, wxID_ANY, "http://", _("Open"),
                                 "WebPage Files(*.htm,*.Html,*.mht)|*.htm;*.html;*.mht",
                                 wxDefaultPosition, wxSize(250, -1),
                                 wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_SMALL | wxFDP_EDITABLE,
                                 wxFileDirValidator(&m_strURL));
    m_pPicker->Bind(wxEVT_FILEPICKER_CHANGED, &CActLinkURLDlg::OnFileChanged, this);
    grid->Add(m_pPicker, 1, wxEXPAND | wxALL, 5);

    grid->Add(new wxStaticText(this, wxID_STATIC, _("Destination:")), 0,
              wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(row, 0, wxEXPAND, 0);
    const wxString targets[] = {"_blank", "_parent", "_self", "_top", "_frame/iframe name"};
    m_pDestination = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 5, targets);
    m_pDestination->SetSelection(0);
    m_pDestination->Bind(wxEVT_CHOICE, &CActLinkURLDlg::OnChoice, this);
    row->Add(m_pDestination, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pFrameName = new wxTextCtrl(this, wxID_ANY);
    m_pFrameName->Bind(wxEVT_TEXT, &CActLinkURLDlg::OnUpdated, this);
    m_pFrameName->Hide();
    row->Add(m_pFrameName, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    m_pOk = AddOkCancel(top);
    m_pOk->Bind(wxEVT_BUTTON, &CActLinkURLDlg::OnOK, this);
    // Comes last because the rule reads the choice and the name field and sets the OK button,
    // which must all exist by now.
    ApplyOkRule();
}

void CActLinkURLDlg::ShowFrameName(bool show)
{
    m_pFrameName->Show(show);
    Layout();
}

void CActLinkURLDlg::ApplyOkRule()
{
    // A real address with "_top" enables OK; the same address with the frame item and an empty
    // name field does not.
    const bool urlSet = !m_strURL.empty() && m_strURL != "http://";
    const bool frameNamed =
        m_pDestination->GetSelection() != kFrameItem || !m_pFrameName->IsEmpty();
    m_pOk->Enable(urlSet && frameNamed);
}

void CActLinkURLDlg::SetBehavior(CBehavior* behavior)
{
    const auto* link = static_cast<const CLinkURLBehavior*>(behavior);
    m_strURL = link->URL;
    if (link->IsFrame)
    {
        ShowFrameName(true);
        m_pDestination->SetSelection(kFrameItem);
        // ChangeValue sends no text event, so OnUpdated stays out of the loading and the rule runs
        // once, below.
        m_pFrameName->ChangeValue(link->Target);
    }
    else
    {
        ShowFrameName(false);
        m_pDestination->SetStringSelection(link->Target);
    }
    ApplyOkRule();
}

void CActLinkURLDlg::GetBehavior(CBehavior& behavior)
{
    auto& link = static_cast<CLinkURLBehavior&>(behavior);
    link.URL = m_strURL;
    link.IsFrame = m_pDestination->GetSelection() == kFrameItem;
    link.Target = link.IsFrame ? m_pFrameName->GetValue() : m_pDestination->GetStringSelection();
}

void CActLinkURLDlg::OnFileChanged(wxFileDirPickerEvent& event)
{
    m_strURL = event.GetPath();
    ApplyOkRule();
}

void CActLinkURLDlg::OnChoice(wxCommandEvent&)
{
    ShowFrameName(m_pDestination->GetSelection() == kFrameItem);
    ApplyOkRule();
}

void CActLinkURLDlg::OnUpdated(wxCommandEvent& event)
{
    ApplyOkRule();
    event.Skip();
}

void CActLinkURLDlg::OnOK(wxCommandEvent&)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    // A local page travels with the project, so the tour can still find it elsewhere.
    if (!m_strURL.empty() && wxIsAbsolutePath(m_strURL))
    {
        // The full mode creates missing parent folders as well and accepts a folder that is
        // already there.
        wxFileName::Mkdir(doc->ResolvePath(doc->m_strMainWindowDir), wxS_DIR_DEFAULT,
                          wxPATH_MKDIR_FULL);
        // The URL is rewritten only after a successful copy, to the project folder plus the bare
        // file name. If the copy fails, the absolute path stays and the dialog still closes.
        if (doc->CopyFileToDir(doc->m_strMainWindowDir, m_strURL))
            m_strURL = doc->m_strMainWindowDir + wxFileName(m_strURL).GetFullName();
    }
    Finish(wxID_OK);
}
