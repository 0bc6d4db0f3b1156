#pragma once

#include "pages/CObjectProPage.h"
#include "wxWidgetsEx/wxSliderButton.h"

#include <vector>

class CScene;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxFileDirPickerEvent;
class wxFilePicker;
class wxSizer;
class wxSpinCtrl;
class wxSpinEvent;
class wxTextCtrl;

// The property page of the selected scene or scenes: name, projection, rotation speed,
// transition, map, sound, and the view: the initial view and its limits for a panorama,
// the size mode, centre and zoom for a still image. Every edit is written straight into
// the scenes, without undo; the name only with one scene selected, the view only while
// the selected scenes share one kind.
class CSceneImageProPage : public CObjectProPage, public ISliderButtonCallback
{
public:
    // The view fields, in the order of their grid and of their slider button ids 1 to 9.
    enum ViewField
    {
        PAN_INIT,
        PAN_MIN,
        PAN_MAX,
        TILT_INIT,
        TILT_MIN,
        TILT_MAX,
        FOV_INIT,
        FOV_MIN,
        FOV_MAX,
        VIEW_FIELD_COUNT
    };
    // The still image's spin controls.
    enum CentreSpin
    {
        SPIN_X,
        SPIN_Y,
        SPIN_ZOOM,
        SPIN_COUNT
    };

    CSceneImageProPage() = default;
    CSceneImageProPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxTAB_TRAVERSAL | wxNO_BORDER);
    // Reloads the page from the first selected scene while it is shown.
    void OnUpdate(Event_Type event) override;
    // A slider button was released or its field left.
    void OperateComplete(int id, int value) override;
    // Writes the page into the selected scenes; true when something was written.
    bool Validate() override;

    wxChoice* GetKindChoice() const { return m_pKindChoice; }
    wxTextCtrl* GetSpeedField() const { return m_pSpeedField; }
    wxChoice* GetTransitionChoice() const { return m_pTransitionChoice; }
    wxTextCtrl* GetDurationField() const { return m_pDurationField; }
    wxChoice* GetMapChoice() const { return m_pMapChoice; }
    wxFilePicker* GetSoundPicker() const { return m_pSoundPicker; }
    wxCheckBox* GetLoopBox() const { return m_pLoopBox; }
    wxTextCtrl* GetViewField(ViewField field) const { return m_arrViewFields[field]; }
    wxSliderButton* GetViewSlider(ViewField field) const { return m_arrViewSliders[field]; }
    wxButton* GetApplyButton() const { return m_pApplyButton; }
    wxChoice* GetSizeModeChoice() const { return m_pSizeModeChoice; }
    wxSpinCtrl* GetCentreSpin(CentreSpin spin) const { return m_arrSpins[spin]; }

private:
    void CreateControls() override;
    void CreateViewControls(wxBoxSizer* top);
    // The selected scenes, first selected first; empty without a document.
    std::vector<CScene*> Selection() const;
    // Whether all `scenes` share the first one's kind, and its size.
    static void Compare(const std::vector<CScene*>& scenes, bool& oneKind, bool& oneSize);
    // Shows the panorama or the still-image group for `kind`; none unless `oneKind`.
    void LayoutGroups(int kind, bool oneKind);
    // Gives the page and its spin controls the room they need.
    void FitPage();
    void LoadView(const CScene& scene, bool oneSize);
    void WriteView(CScene& scene, int kind, bool oneSize) const;
    // The width and height fields as numbers; -1 when one cannot be read.
    wxSize ImageSize() const;
    // The X and Y ranges that keep the viewer inside the image at `zoom` percent.
    void SetCentreRanges(const wxRect& viewer, const wxSize& image, int zoom);
    void EnableDuration();

    void OnKillFocusEditName(wxFocusEvent& event);
    void OnSceneTypeChoice(wxCommandEvent& event);
    void OnTransitionChoice(wxCommandEvent& event);
    void OnChoice(wxCommandEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnCheckBox(wxCommandEvent& event);
    void OnFileChanged(wxFileDirPickerEvent& event);
    void OnViewOptionChanged(wxCommandEvent& event);
    void OnCentreChanged(wxSpinEvent& event);
    void OnZChanged(wxSpinEvent& event);
    void OnApply(wxCommandEvent& event);

    int m_nKind = -1; // also the kind the view groups were last laid out for
    wxString m_strTransition; // as stored; a choice made on the page gives its label
    wxString m_strDuration;
    wxString m_strSound;
    bool m_bLoop = false;
    // Off while the page sets its own controls, so their events write nothing.
    bool m_bWritable = true;
    // The kind is written into several scenes only when it was chosen on the page.
    bool m_bKindChosen = false;
    int m_nViewEvent = -1;
    bool m_bPanFovType = true;
    bool m_bPlayBack = true;

    wxChoice* m_pKindChoice = nullptr;
    wxTextCtrl* m_pSpeedField = nullptr;
    wxSliderButton* m_pSpeedSlider = nullptr;
    wxChoice* m_pTransitionChoice = nullptr;
    wxTextCtrl* m_pDurationField = nullptr;
    wxChoice* m_pMapChoice = nullptr;
    wxFilePicker* m_pSoundPicker = nullptr;
    wxCheckBox* m_pLoopBox = nullptr;
    wxTextCtrl* m_arrViewFields[VIEW_FIELD_COUNT] = {};
    wxSliderButton* m_arrViewSliders[VIEW_FIELD_COUNT] = {};
    wxSizer* m_pViewGrid = nullptr;
    wxButton* m_pApplyButton = nullptr;
    wxSizer* m_pStillGroup = nullptr;
    wxChoice* m_pSizeModeChoice = nullptr;
    wxSpinCtrl* m_arrSpins[SPIN_COUNT] = {};

    wxDECLARE_DYNAMIC_CLASS(CSceneImageProPage);
};
