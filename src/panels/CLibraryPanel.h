/*
 * Gives access to the library's notebook pages through plain pointers, which are set once Create
 * has run.
 */
#pragma once

#include <wx/panel.h>

// Pointers need no full types, so the page headers are included in the .cpp alone.
class CLibraryAudioPage;
class CLibraryImagePage;
class CLibraryWidgetPage;

// A notebook of the project's reusable images, sounds and components; its tabs cannot be
// closed.
class CLibraryPanel : public wxPanel
{
public:
    CLibraryPanel() = default;
    CLibraryPanel(wxWindow* parent, wxWindowID id = wxID_ANY,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxTAB_TRAVERSAL | wxBORDER_NONE);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    // These three are null until CreateControls runs. The notebook owns the pages, so they must
    // not be deleted through these pointers.
    CLibraryImagePage* m_pImagePage = nullptr;
    CLibraryAudioPage* m_pAudioPage = nullptr;
    CLibraryWidgetPage* m_pWidgetPage = nullptr;

private:
    wxDECLARE_DYNAMIC_CLASS(CLibraryPanel);
};
