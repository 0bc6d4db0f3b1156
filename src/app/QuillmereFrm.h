#pragma once

#include "Http/wxHttpUpLoadListener.h"
#include "model/Observer.h"

#include <wx/docview.h>
#include <wx/hashmap.h>
#include <wx/timer.h>

#include <memory>
#include <vector>

class wxAuiNotebook;
class wxAuiNotebookEvent;
class wxFoldPanel;
class wxFoldPanelBar;
class wxLocale;
class wxMenuBar;
class wxPanel;
class wxProcess;
class wxSashSplitterWindow;
class wxToolBar;
class AboutSplashWnd;
class CBaseView;
class CLoadingWinPanel;
class CMainWinPanel;
class CObjectListPanel;
class CPopupWinPanel;
class CPropertyActionPanel;
class CResourceListPanel;
class CSkinListPanel;
class CToolBarPanel;
class QuillmereView;
class wxHttpUploader;

WX_DECLARE_STRING_HASH_MAP(int, qmLanguageHashMap);

// The program's one top-level window: menus, tool bar, widget palette, side fold panels,
// the property fold bar and the notebook of the three editing windows, which stands in
// for a grey placeholder while no project is open.
class QuillmereFrm : public wxDocParentFrame, public QMObserver, public wxHttpUpLoadListener
{
public:
    // `splash`, when given, is the splash already on screen, which the frame takes as its
    // About box; else the frame makes its own.
    QuillmereFrm(wxDocManager* manager, const wxString& title, const wxPoint& pos,
                 const wxSize& size, long style, const wxString& name,
                 AboutSplashWnd* splash = nullptr);
    ~QuillmereFrm() override;

    void OnUpdate(Event_Type event) override;
    // Shows the message of a failed upload; success and cancel show nothing.
    void OnUpLoadResult(unsigned int state, unsigned int reserved) override;

    void Start();
    CBaseView* GetLoadingWindowCanvas() const;
    CBaseView* GetMainWindowCanvas() const;
    CBaseView* GetPopupWindowCanvas() const;
    // The main-window view brings the notebook in when it is made (false) and puts a
    // placeholder back when it closes (true).
    void ReplaceWindow(bool closing);

    void CreateGUIControls();
    void CreateToolBar();
    void CreateMenuBar();
    // Loads a picture of the resource folder; white becomes transparent with `mask`.
    // A missing picture is logged and leaves `bitmap` as it was.
    // The program's main frame, or null when there is none (as in most tests).
    static QuillmereFrm* Get();
    static void LoadBMP(const wxString& name, wxBitmap& bitmap, bool mask);

    // Interface languages: those whose catalogue is in the "Languages" folder.
    void InitLanguages();
    bool SelectedLanguage(const wxString& description);
    static wxString GetLanguagesDir();
    // The preview program beside the executable.
    static wxString GetPreviewProgram();

    // Handlers.
    void OnClose(wxCloseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMove(wxMoveEvent& event);
    void OnShowEvent(wxShowEvent& event);
    void OnFrameMax(wxMaximizeEvent& event);
    void OnFrameMin(wxIconizeEvent& event);
    void OnQuit(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnPreview(wxCommandEvent& event);
    void OnPublish(wxCommandEvent& event);
    void OnFacebook(wxCommandEvent& event);
    void OnOptimize(wxCommandEvent& event);
    void OnExportskin(wxCommandEvent& event);
    void OnPreferences(wxCommandEvent& event);
    void OnUpdateUI(wxUpdateUIEvent& event);
    void OnUpdateLayout(wxUpdateUIEvent& event);
    void OnPressCaption(wxCommandEvent& event);
    void OnChangeLanguage(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnSite(wxCommandEvent& event);
    void OnBugReport(wxCommandEvent& event);
    void OnPageChanged(wxAuiNotebookEvent& event);
    void OnPageChanging(wxAuiNotebookEvent& event);
    void OnTimer(wxTimerEvent& event);

    wxLocale* m_pLocale = nullptr;
    qmLanguageHashMap m_mapLanguages;
    wxMenuBar* m_pMenuBar = nullptr;
    wxToolBar* m_pToolBar = nullptr;
    wxSashSplitterWindow* m_pToolSplitter = nullptr;
    wxSashSplitterWindow* m_pSideSplitter = nullptr;
    wxSashSplitterWindow* m_pToolBarSplitter = nullptr;
    wxSashSplitterWindow* m_pEditorSplitter = nullptr;
    CToolBarPanel* m_pToolBarPanel = nullptr;
    CResourceListPanel* m_pResourceListPanel = nullptr;
    CObjectListPanel* m_pObjectListPanel = nullptr;
    CSkinListPanel* m_pSkinListPanel = nullptr;
    CPropertyActionPanel* m_pPropertyActionPanel = nullptr;
    wxAuiNotebook* m_pAuiNotebook = nullptr;
    CLoadingWinPanel* m_pLoadingWinPanel = nullptr;
    CMainWinPanel* m_pMainWinPanel = nullptr;
    CPopupWinPanel* m_pPopupWinPanel = nullptr;
    wxFoldPanelBar* m_pPropertyFoldBar = nullptr;
    wxFoldPanel* m_propertyFoldPanel = nullptr;
    AboutSplashWnd* m_pAboutWnd = nullptr;
    long m_nPreviewPid = -1;
    // Every preview program started; each tells us when it ends, so only a process of
    // our own that still runs is ever signalled.
    std::vector<wxProcess*> m_arrPreviewProcesses;
    wxTimer m_timer;
    wxTimer* m_pShownTimer = nullptr;
    // Nothing configures or starts it yet.
    std::unique_ptr<wxHttpUploader> m_uploader;

protected:
    bool TryBefore(wxEvent& event) override;

private:
    wxPanel* CreatePlaceholder();
    wxFoldPanelBar* CreateSideFoldBar(wxWindow* parent);
    // The canvas a view draws into, or null.
    CBaseView* CanvasOf(const QuillmereView* view) const;
    // Gives the popup canvas a grey picture of the main window behind it.
    void RefreshPopupBackdrop();
    // Stops the preview program of ours that still runs and removes the preview output.
    void CleanPreview();

    wxDECLARE_EVENT_TABLE();
};
