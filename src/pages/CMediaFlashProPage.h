#pragma once

#include "pages/CWidgetProPage.h"

#include <wx/colour.h>

class wxColourPicker;
class wxFilePicker;

// The property page of the Flash movie widget: its background colour and its movie, whose
// frame gives the widget its size.
class CMediaFlashProPage : public CWidgetProPage
{
public:
    CMediaFlashProPage();
    CMediaFlashProPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    wxColourPicker* GetColourPicker() const { return m_pColourPicker; }
    wxFilePicker* GetFilePicker() const { return m_pFilePicker; }

private:
    QM_DECLARE_PAGE_OVERRIDES();

    void OnColourChanged(wxCommandEvent& event);

    wxColour m_clrBg;
    wxString m_strFlashFile;

    wxColourPicker* m_pColourPicker = nullptr;
    wxFilePicker* m_pFilePicker = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CMediaFlashProPage);
};
