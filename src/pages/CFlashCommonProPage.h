#pragma once

#include "model/CThumbData.h"
#include "pages/CWidgetProPage.h"

#include <wx/arrstr.h>

class wxCustomButton;
class wxFilePicker;
class wxStaticText;

// The property page of the Flash modules, one instance for each kind the host says: the
// speed controller, sound, compass, lens flare and 3D model. It edits the module's place,
// anchor and file (a movie, or the 3D model's model file and texture) and a compass's
// entries per scene.
class CFlashCommonProPage : public CWidgetProPage
{
public:
    CFlashCommonProPage();
    CFlashCommonProPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                        const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize,
                        long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    // The host's number of this instance, one per kind of module; the next Show sets the
    // page up for it.
    void SetWidgetType(int panelId);
    int GetWidgetType() const { return m_nPanelID; }
    // Sets the instance up for its kind, then shows or hides it.
    bool Show(bool show = true) override;

    wxStaticText* GetModuleLabel() const { return m_pModuleLabel; }
    wxFilePicker* GetSwfPicker() const { return m_pSwfPicker; }
    wxFilePicker* Get3dsPicker() const { return m_p3dsPicker; }
    wxFilePicker* GetTexturePicker() const { return m_pTexturePicker; }
    wxCustomButton* GetListValuesButton() const { return m_pListValues; }
    bool IsContentEdited() const { return m_bContentEdited; }

private:
    QM_DECLARE_PAGE_OVERRIDES();

    // The picker of the module file of a widget of that type.
    wxFilePicker* ModulePicker(int type) const;

    void OnKillFocusName(wxFocusEvent& event);
    void OnCusBtnListValue(wxCommandEvent& event);

    int m_nPanelID = 0;
    bool m_bContentEdited = false;
    wxString m_strModuleFile;
    wxString m_strTexture;
    wxArrayString m_arrSceneNames;
    CThumbDataList m_compassData; // shared with the widget, its copies and the undo history

    wxStaticText* m_pModuleLabel = nullptr;
    wxFilePicker* m_pSwfPicker = nullptr;
    wxFilePicker* m_p3dsPicker = nullptr;
    wxSizer* m_pTextureRow = nullptr;
    wxFilePicker* m_pTexturePicker = nullptr;
    wxSizer* m_pListRow = nullptr;
    wxCustomButton* m_pListValues = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CFlashCommonProPage);
};
