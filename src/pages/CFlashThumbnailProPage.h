#pragma once

#include "pages/CWidgetProPage.h"

#include <wx/arrstr.h>

class wxCustomButton;
class wxFilePicker;
class wxSpinCtrl;
class wxSpinEvent;

// The property page of the Flash thumbnail: its place, anchor, movie and the scenes it
// shows. The widget is as large as its movie, so width and height are only shown.
class CFlashThumbnailProPage : public CWidgetProPage
{
public:
    CFlashThumbnailProPage();
    CFlashThumbnailProPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                           const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize,
                           long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    wxFilePicker* GetFilePicker() const { return m_pFilePicker; }
    wxSpinCtrl* GetCellSpin(int which) const { return m_arrCellSpins[which]; }
    wxCustomButton* GetListValuesButton() const { return m_pListValues; }
    const wxArrayString& GetSceneNames() const { return m_arrSceneNames; }

private:
    QM_DECLARE_PAGE_OVERRIDES();

    void OnSpinChanged(wxSpinEvent& event);
    void OnCusBtnListValue(wxCommandEvent& event);

    wxString m_strFlashFile;
    wxArrayString m_arrSceneNames; // in the order they were chosen

    wxFilePicker* m_pFilePicker = nullptr;
    wxSpinCtrl* m_arrCellSpins[2] = {}; // width, height
    wxCustomButton* m_pListValues = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CFlashThumbnailProPage);
};
