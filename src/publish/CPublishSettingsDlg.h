#pragma once

#include <wx/dialog.h>

#include <functional>
#include <memory>
#include <vector>

class wxBitmapButton;
class wxCheckBox;
class wxFileDirPickerEvent;
class wxGrid;
class wxNotebook;
class wxPanel;
class wxRadioButton;
class wxTextCtrl;
class wxDirPicker;
class wxFilePicker;
class CLinkURLBehavior;
class CPublishSettingModel;
class CQMFile2ConfigFile;
struct MenuItem;

// The publish settings of the open project: formats, names and folders, page and player
// options, scene picture options, the next tour and the right-click menu. Validators
// move the values between the members and the controls; Save stores them, Publish
// stores them and publishes.
class CPublishSettingsDlg : public wxDialog
{
public:
    enum
    {
        ID_OUTPUT_DIR = 6009,
        ID_POPUP_PREFIX = 6010,
        ID_SCENE_FOLDER = 6011
    };

    CPublishSettingsDlg();
    CPublishSettingsDlg(wxWindow* parent, int id, const wxString& caption,
                        const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxSize(520, 550),
                        long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    ~CPublishSettingsDlg() override;

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();
    wxPanel* CreateFormatPnl(wxNotebook* book);
    wxPanel* CreateGeneralPnl(wxNotebook* book);
    wxPanel* CreateFlashVRPnl(wxNotebook* book);
    wxPanel* CreateHtml5Pnl(wxNotebook* book);

    // Loads the project's settings each time the dialog is shown.
    void InitDialog() override;
    // Stores the dialog into the project's settings; false without them, and false,
    // with a message and nothing stored, for a JPEG quality that is no whole number
    // from 0 to 100.
    bool SaveData2Model();

    void OnPublish(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnUpdatedBtn(wxFileDirPickerEvent& event);
    void OnUpdated(wxCommandEvent& event);
    void OnAutoSel(wxCommandEvent& event);
    void OnFlashVR(wxCommandEvent& event);
    void OnSingleFlashVR(wxCommandEvent& event);
    void OnHtml5(wxCommandEvent& event);
    void OnEnableFullSCR(wxCommandEvent& event);
    void OnNextTour(wxCommandEvent& event);
    void OnPubPageDefaultRadioButton(wxCommandEvent& event);
    void OnPubPageTempRadioButton(wxCommandEvent& event);
    void OnSliceBlock(wxCommandEvent& event);
    void OnSliceJpg(wxCommandEvent& event);
    void OnEnableMultiLng(wxCommandEvent& event);
    void OnMultiLanguage(wxCommandEvent& event);
    void OnDefaultRadioButton(wxCommandEvent& event);
    void OnCustomRadioButton(wxCommandEvent& event);

    // Shows a published folder in the desktop's file browser; tests replace it.
    static std::function<void(const wxString&)> sm_OpenFolder;
    // Runs one tour writer of a publish: alone through its folder check, or as one of two.
    // Gives 0 on success, -1 on failure or cancel; tests watch the writers through it.
    static std::function<int(CQMFile2ConfigFile& writer, bool alone)> sm_RunWriter;
    // The chooser page of an automatic publish; its markers stand for the two links.
    static const char* const sm_Auto;

    wxCheckBox* m_pAutoSel = nullptr;
    wxCheckBox* m_pFlashVR = nullptr;
    wxCheckBox* m_pSingleFlashVR = nullptr;
    wxCheckBox* m_pHtml5 = nullptr;
    wxTextCtrl* m_pFileName = nullptr;
    wxDirPicker* m_pOutputDir = nullptr;
    wxTextCtrl* m_pPopupPrefix = nullptr;
    wxTextCtrl* m_pSceneFolder = nullptr;
    wxCheckBox* m_pOpenFolder = nullptr;
    wxCheckBox* m_pFullScreen = nullptr;
    wxCheckBox* m_pNoFullScreenMap = nullptr;
    wxTextCtrl* m_pNextTourText = nullptr;
    wxFilePicker* m_pSoundPicker = nullptr;
    wxRadioButton* m_pPubPageDefault = nullptr;
    wxRadioButton* m_pPubPageTemplate = nullptr;
    wxFilePicker* m_pTemplatePicker = nullptr;
    wxGrid* m_pMenuGrid = nullptr;
    wxNotebook* m_pNotebook = nullptr;
    wxPanel* m_pFormatPnl = nullptr;
    wxPanel* m_pGeneralPnl = nullptr;
    wxPanel* m_pFlashVRPnl = nullptr;
    wxPanel* m_pHtml5Pnl = nullptr;

    wxCheckBox* m_pSliceDisplay = nullptr;
    wxRadioButton* m_pBlur = nullptr;
    wxRadioButton* m_pGray = nullptr;
    wxTextCtrl* m_pQuality = nullptr;
    wxBitmapButton* m_pJpegButton = nullptr;
    wxCheckBox* m_pMultiLng = nullptr;
    wxBitmapButton* m_pMultiLngButton = nullptr;
    wxRadioButton* m_pMouseDefault = nullptr;
    wxRadioButton* m_pMouseCustom = nullptr;
    wxFilePicker* m_pMousePicker = nullptr;
    wxCheckBox* m_pShowToolBar = nullptr;

private:
    void Init();
    // After a click on a format box: keeps one box ticked and shows the pages it asks for.
    void ApplyFormatRules(wxCheckBox* clicked);
    // Publish and Save need a tour name and an output folder, and, with `allFour`, a
    // popup prefix and a scene folder name; before loading every value counts as present.
    void ApplyButtonRule(bool allFour);
    void EnableSceneOptions(bool enable);
    void LoadFormats(const CPublishSettingModel& settings);
    CPublishSettingModel* Settings() const;

    // Values moved to and from the controls by their validators.
    bool m_bAuto = false;
    bool m_bFlashVRFormat = false;
    bool m_bSingleSwf = false;
    bool m_bHtml5Format = false;
    wxString m_strFileName;
    wxString m_strOutputDir;
    bool m_bFacebook = false;
    bool m_bAutoRun = false;
    bool m_bOpenFolder = false;
    bool m_bFullScreen = false;
    bool m_bNoFullScreenMap = false;
    std::unique_ptr<CLinkURLBehavior> m_pNextTour;
    wxString m_strNextTourURL;
    wxString m_strBgSound;
    bool m_bLoopSound = false;
    wxString m_strPopupPrefix;
    wxString m_strSceneFolder;
    wxString m_strTemplate;
    // The menu entries past the grid's rows, stored again as they were loaded.
    std::vector<MenuItem> m_moreMenuItems;
    // Passed through unchanged.
    bool m_bInitFullScreenState = false;
    bool m_bShowToolbar = false;
    bool m_bAutoPlayMovie = false;
    bool m_bSinglePublishMode = false;

    bool m_bSceneBlocks = false;
    bool m_bLoadedBlur = false; // "Slice Display" selects it again
    wxString m_strQuality;
    bool m_bSupMultiLng = false;
    bool m_bEncypImage = false;
    bool m_bShowSceneName = false;
    bool m_bShowMapName = false;
    bool m_bShowMapButton = false;
    bool m_bInitShowMap = false;
    bool m_bDownloadFirstScene = false;
    bool m_bDisableMouseZoom = false;
    wxString m_strMouseFlash;
    bool m_bShowHtml5ToolBar = false;

    bool m_bInitialised = false;

    wxDECLARE_DYNAMIC_CLASS(CPublishSettingsDlg);
    wxDECLARE_EVENT_TABLE();
};
