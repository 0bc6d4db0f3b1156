/*
 * Fills a panel with a tabbed notebook and puts the three library pages into it, with the image
 * page in front. Create makes the panel first, then the controls, and last derives the panel's
 * smallest size from them. The pages are children of the notebook, which destroys them; the member
 * pointers merely give access.
 */
#include "panels/CLibraryPanel.h"

#include "panels/CLibraryAudioPage.h"
#include "panels/CLibraryImagePage.h"
#include "panels/CLibraryWidgetPage.h"
#include "wxWidgetsEx/wxAuiSimpleExtTabArt.h"

#include <wx/aui/auibook.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(CLibraryPanel, wxPanel);

CLibraryPanel::CLibraryPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool CLibraryPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, long style)
{
    wxPanel::Create(parent, id, pos, size, style, "panel");
    CreateControls();
    // Must follow CreateControls, which sets the sizer; before that GetSizer returns null. The
    // notebook's minimum of 200 by 300 thereby also limits the panel.
    GetSizer()->SetSizeHints(this);
    return true;
}

void CLibraryPanel::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* notebook = new wxAuiNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxAUI_NB_DEFAULT_STYLE | wxSUNKEN_BORDER);
    // The notebook takes ownership of the art provider and deletes it.
    notebook->SetArtProvider(new wxAuiSimpleExtTabArt);
    // The default style puts a close button on the active tab. Clearing all three close flags
    // keeps the user from removing a page to which a member still points.
    notebook->SetWindowStyleFlag(notebook->GetWindowStyleFlag() &
                                 ~(wxAUI_NB_CLOSE_BUTTON | wxAUI_NB_CLOSE_ON_ACTIVE_TAB |
                                   wxAUI_NB_CLOSE_ON_ALL_TABS));
    notebook->SetMinSize(wxSize(200, 300));
    const long pageStyle = wxTAB_TRAVERSAL | wxBORDER_NONE;
    // The notebook, not the panel, has to be the parent of a page added to it.
    m_pImagePage = new CLibraryImagePage(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                         pageStyle);
    notebook->AddPage(m_pImagePage, _("Image"), true);
    m_pAudioPage = new CLibraryAudioPage(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                         pageStyle);
    notebook->AddPage(m_pAudioPage, _("Sound"), false);
    m_pWidgetPage = new CLibraryWidgetPage(notebook, wxID_ANY, wxDefaultPosition,
                                           wxDefaultSize, pageStyle);
    notebook->AddPage(m_pWidgetPage, _("Component"), false);
    top->Add(notebook, 1, wxEXPAND | wxALL, 0);
}
