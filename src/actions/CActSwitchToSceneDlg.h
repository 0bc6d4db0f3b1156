#pragma once

#include "actions/CBehaviorDlg.h"
#include "wxWidgetsEx/wxSliderButton.h"

#include <wx/arrstr.h>

class CScene;
class panoInteractiveCanvas;
class wxChoice;
class wxImage;
class wxSizer;
class wxStaticText;
class wxTextCtrl;

// "Link to scene": the target scene, a transition with its duration and the view the
// target opens with. The walk effects, offered for a single selected rectangular hotspot
// only, also take the start and end view of the current scene. Three small previews
// follow the values typed or slid into their fields.
class CActSwitchToSceneDlg : public CBehaviorDlg, public ISliderButtonCallback
{
public:
    // Preview 1 shows the target scene; 2 and 3 the current scene with the hotspot drawn
    // on it, at the end and at the start of the walk.
    static const int kPreviews = 3;

    CActSwitchToSceneDlg() { Init(); }
    CActSwitchToSceneDlg(wxWindow* parent, const wxArrayString& sceneNames,
                         wxWindowID id = wxID_ANY, const wxString& caption = wxEmptyString,
                         const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    void InitDialog() override;
    void SetBehavior(CBehavior* behavior) override;
    void GetBehavior(CBehavior& behavior) override;
    // A slider button's report: ids 0..8 are pan, tilt and FOV of previews 1 to 3.
    void OperateComplete(int id, int value) override;

    wxChoice* GetSceneChoice() const { return m_pScene; }
    wxChoice* GetEffectChoice() const { return m_pEffect; }
    wxTextCtrl* GetDurationCtrl() const { return m_pDuration; }
    wxStaticText* GetNote() const { return m_pNote; }
    panoInteractiveCanvas* GetPreview(int preview) const { return m_previews[preview].canvas; }
    // Field 0 pan, 1 tilt, 2 FOV of a preview (0..2).
    wxTextCtrl* GetField(int preview, int field) const
    {
        return m_previews[preview].fields[field];
    }
    wxSliderButton* GetSlider(int preview, int field) const
    {
        return m_previews[preview].sliders[field];
    }

    void OnSceneChanged(wxCommandEvent& event);
    void OnTransEffectChanged(wxCommandEvent& event);

    // True when the action belongs to the one selected widget and it is a rectangular
    // hotspot.
    static bool IsHotspot();

private:
    struct Preview
    {
        panoInteractiveCanvas* canvas = nullptr;
        wxTextCtrl* fields[3] = {};
        wxSliderButton* sliders[3] = {};
        wxSizer* grid = nullptr;
        int view[3] = {}; // pan, tilt, FOV in whole degrees
        wxString viewOption;
        bool stillImage = false;
    };

    void Init();
    void CreateControls() override;
    wxSizer* CreatePreviewGrid(int preview);
    void InitCtrl();
    void InitScene();
    void InitScenePano();
    void ResizeDialog();
    void TranEffectChanged(const wxString& effect);
    // The scene's picture with the first selected widget drawn on it.
    void DrawWidgetToScene(CScene* scene, wxImage& picture);

    // Hands the picture to a preview and the scene's limits to its sliders.
    void ShowScene(Preview& preview, const CScene& scene, const wxImage& picture, bool fovLimits);
    void ShowView(Preview& preview, const int view[3]);
    void PlaceView(Preview& preview, const CScene& scene, bool fromBehavior);
    void EnablePreview(Preview& preview);
    int FieldValue(const Preview& preview, int field) const;

    wxArrayString m_arrSceneNames;
    wxString m_strSceneName;
    wxString m_strTransition;
    wxString m_strDuration;
    bool m_bFromBehavior = false;
    Preview m_previews[kPreviews];

    wxChoice* m_pScene = nullptr;
    wxChoice* m_pEffect = nullptr;
    wxTextCtrl* m_pDuration = nullptr;
    wxStaticText* m_pNote = nullptr;
    wxSizer* m_pNoteBox = nullptr;
    wxSizer* m_pWalkBox = nullptr;
    wxWindow* m_pGaps[2] = {};

    wxDECLARE_DYNAMIC_CLASS(CActSwitchToSceneDlg);
};
