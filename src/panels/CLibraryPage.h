#pragma once

#include <wx/panel.h>

// What the library's image, sound and component pages share: a preview, an empty list
// and the add, add-folder and delete buttons, of which only adding has a handler, an
// empty one.
class CLibraryPage : public wxPanel
{
public:
    enum
    {
        ID_ADD = 6699,
        ID_DELETE = 6700,
        ID_ADD_FOLDER = 6701
    };

    CLibraryPage() = default;
    CLibraryPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxTAB_TRAVERSAL | wxBORDER_NONE);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

private:
    void OnAddClick(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(CLibraryPage);
    wxDECLARE_EVENT_TABLE();
};
