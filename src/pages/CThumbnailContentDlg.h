#pragma once

#include "model/CThumbData.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include <map>

class CScene;
class panoInteractiveCanvas;
class wxCheckBox;
class wxCheckedListCtrl;
class wxComboBox;
class wxListEvent;
class wxRadioButton;
class wxSliderButton;
class wxStaticPicture;
class wxTextCtrl;

// The size of the preview picture and of every compass preview.
extern const wxSize g_sizeViewForCompass;

// "Content" of the widgets whose entries stand for the tour's scenes: the thumbnail bar
// (opener code 6), the combo box (9), the list box (10) and the compass (24). Rows are
// the project's scenes; the dialog edits its own copies of the widget's items, which the
// opener takes over after OK together with the checked scene names and the show-all flag.
// For the compass the user sets each scene's north on a live panorama instead: a row
// takes the typed north pan when it is left or on OK, both refused while the pan is no
// whole number from -180 to 180.
class CThumbnailContentDlg : public wxDialog
{
public:
    enum
    {
        CODE_THUMBNAIL_BAR = 6,
        CODE_COMBO_BOX = 9,
        CODE_LIST_BOX = 10,
        CODE_COMPASS = 24
    };

    CThumbnailContentDlg();
    CThumbnailContentDlg(wxWindow* parent, int code, wxWindowID id, const wxString& title,
                         const wxPoint& pos, const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                const wxSize& size, long style);
    // Lists the scenes, giving a new checked item to each scene no item names, and
    // previews the current row.
    void InitDialog() override;
    // On OK, after the fields are judged: the compass's current row takes the typed pan.
    bool TransferDataFromWindow() override;
    // Appends a copy of every item; the caller's items are left alone.
    void SetDataSet(const CThumbDataList& items);
    // Shows the dialog over copies of the items, with the checked names and the show-all
    // flag. After OK the caller holds the dialog's new items, names and flag (its former
    // records stay with whoever shares them); false after Cancel, which changes nothing.
    bool Edit(CThumbDataList& items, wxArrayString& names, bool& showAll);

    bool IsCompass() const { return m_nCode == CODE_COMPASS; }
    int GetCurrentRow() const { return m_nCurRow; }
    // The preview of a scene, null until it is first shown or when its picture failed.
    panoInteractiveCanvas* GetCanvas(const wxString& scene) const;
    size_t GetCanvasCount() const { return m_canvases.size(); }

    wxCheckedListCtrl* GetList() const { return m_pList; }
    wxCheckBox* GetSelectAll() const { return m_pSelectAll; }
    wxComboBox* GetSourceBox() const { return m_pCombSrcType; }
    wxRadioButton* GetShowAllButton() const { return m_pShowAll; }
    wxRadioButton* GetByMapButton() const { return m_pByMap; }
    wxStaticPicture* GetPicture() const { return m_pPicture; }
    wxTextCtrl* GetNorthPan() const { return m_pNorthPan; }

    CThumbDataList m_dataSet;
    // Each checked scene at most once, compared without regard to letter case.
    wxArrayString m_arrSceneNames;
    // True for "Show All Items", false for "Items Very with Different Maps".
    bool m_bShowAll;

private:
    void Init();
    void CreateControls();
    void ResetDialog();
    // The radio buttons show the show-all flag.
    void ShowFlag();
    void FillList();
    void ShowPreview(int row);
    void UpdateCompass(int row);
    // The item named like the scene (letter case aside), null when none.
    CThumbDataPtr ItemOf(const wxString& name) const;
    void AppendItem(const wxString& name, bool checked);
    // The item takes the scene's name, picture file and thumbnail.
    static void RefreshItem(CThumbData& item, const CScene& scene);
    // The scene's preview, made on first need; null when its picture does not load.
    panoInteractiveCanvas* EnsureCanvas(const CScene& scene);
    void TurnCanvas(const CScene& scene, const CThumbData& item, double pan);
    // The north pan's field read by its validator's rule; false when it does not read.
    bool ReadPan(double& pan) const;
    // The current row's item takes the field's pan; false, storing nothing, when it does
    // not read.
    bool TakePan();

    void OnSrcComboBox(wxCommandEvent& event);
    void OnSrcComboText(wxCommandEvent& event);
    void OnTimerCreateScene(wxTimerEvent& event);
    void OnSelected(wxListEvent& event);
    void OnChecked(wxListEvent& event);
    void OnUnChecked(wxListEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnShowAll(wxCommandEvent& event);
    void OnShowByMap(wxCommandEvent& event);
    void OnPanText(wxCommandEvent& event);

    int m_nCode;
    int m_nSourceIndex;
    int m_nPreviewMode; // 0 the item's picture, 1 a live panorama
    int m_nCurRow;
    // Children of the preview picture, by scene name.
    std::map<wxString, panoInteractiveCanvas*> m_canvases;
    wxTimer m_timer;

    wxComboBox* m_pCombSrcType;
    wxRadioButton* m_pShowAll;
    wxRadioButton* m_pByMap;
    wxCheckedListCtrl* m_pList;
    wxCheckBox* m_pSelectAll;
    wxStaticPicture* m_pPicture;
    wxTextCtrl* m_pNorthPan;
    wxSliderButton* m_pPanSlider;

    wxDECLARE_DYNAMIC_CLASS(CThumbnailContentDlg);
    wxDECLARE_EVENT_TABLE();
};
