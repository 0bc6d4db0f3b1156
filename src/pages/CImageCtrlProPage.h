#pragma once

#include "pages/CWidgetProPage.h"

class wxCheckBox;
class wxChoice;
class wxFilePicker;

// The property page of the static image: its picture, size mode, centring, opacity and
// whether its corners can be moved on a scene's panorama.
class CImageCtrlProPage : public CWidgetProPage
{
public:
    CImageCtrlProPage();
    CImageCtrlProPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    wxFilePicker* GetFilePicker() const { return m_pFilePicker; }
    wxChoice* GetSizeModeChoice() const { return m_pSizeMode; }
    wxCheckBox* GetCenterBox() const { return m_pCenterBox; }

private:
    QM_DECLARE_PAGE_OVERRIDES();

    void OnChoice(wxCommandEvent& event);
    void OnCheckBox(wxCommandEvent& event);

    wxString m_strImage;
    bool m_bCenter = false;
    int m_nSizeMode = 0; // 0 actual size, 1 best fit

    wxFilePicker* m_pFilePicker = nullptr;
    wxChoice* m_pSizeMode = nullptr;
    wxCheckBox* m_pCenterBox = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CImageCtrlProPage);
};
