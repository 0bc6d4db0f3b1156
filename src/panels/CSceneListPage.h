#pragma once

#include "model/Observer.h"
#include "model/ProjectAndLanguageLink.h"
#include "model/Types.h"

#include <wx/panel.h>
#include <wx/treebase.h>

class wxCustomButton;
class wxImage;
class wxProgressDialogExt;
class wxStaticPicture;
class wxTreeEvent;
class wxUpdateUIEvent;
class CScene;
class QuillmereDoc;

namespace qm
{
class wxTreeListCtrl;
}

// The "Scene" list of the project: one row per scene in the scene set's order, the
// selected scene's thumbnail above, and buttons to import, delete, reorder and replace.
// The list's selection is the scene set's selection.
class CSceneListPage : public wxPanel, public QMObserver
{
public:
    enum
    {
        ID_PREVIEW = 5105,
        ID_ADD = 6399,
        ID_DELETE = 6400,
        ID_UP = 6401,
        ID_DOWN = 6402,
        ID_REPLACE = 6403,
        ID_RENAME = 6404,
        ID_LIST = 6405,
        ID_ADD_SPHERICAL = 6406, // the add menu: scene type = id - ID_ADD_SPHERICAL
        ID_ADD_STILL_IMAGE = 6409
    };

    CSceneListPage() = default;
    CSceneListPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    void OnUpdate(Event_Type event) override;

    void DoUpdateScene(const wxTreeItemId& item, CScene* scene);
    void RefreshScenes();
    // Appends a row for the scene (add) or finds its row; selects it alone unless
    // keepSelection. False when there is no row.
    bool DoAddScene(CScene* scene, bool add, bool keepSelection);
    void DoSelectScene();
    void ClearSelWidget();
    void DoDelScene();

    // Imports the pictures as scenes of the type, as the add menu does after its file
    // dialog.
    void ImportScenes(SceneType type, const wxArrayString& paths);
    void VerifySceneName(CScene* scene);
    void ShowPopupMenu(const wxPoint& point);

    qm::wxTreeListCtrl* GetList() const { return m_pList; }
    wxStaticPicture* GetPreview() const { return m_pPreview; }
    CScene* GetRowScene(const wxTreeItemId& item) const;

    void OnAddClick(wxCommandEvent& event);
    void OnAddScene(wxCommandEvent& event);
    void OnDelScene(wxCommandEvent& event);
    void OnMoveUp(wxCommandEvent& event);
    void OnMoveDown(wxCommandEvent& event);
    void OnRePlace(wxCommandEvent& event);
    void OnRename(wxCommandEvent& event);
    void OnSelChanged(wxTreeEvent& event);
    void OnActivated(wxTreeEvent& event);
    void OnEndLabelEdit(wxTreeEvent& event);
    void OnBeginDrag(wxTreeEvent& event);
    void OnEndDrag(wxTreeEvent& event);
    void OnUpdateUI(wxUpdateUIEvent& event);

protected:
    // Each step of the import's progress dialog goes through here.
    virtual void UpdateProgress(wxProgressDialogExt& progress, int value,
                                const wxString& message);

private:
    void Rebuild(QuillmereDoc& doc);
    // Up or Down: the selected rows move one place with their scenes.
    void MoveRows(bool up);
    void ShowPreview(const wxBitmap& bitmap);
    // Asks for a scene name until an acceptable one is given; false when cancelled.
    bool AskSceneName(const QuillmereDoc& doc, wxString& name);
    void SetLimits(const QuillmereDoc& doc, CScene& scene, const wxImage& image) const;

    qm::wxTreeListCtrl* m_pList = nullptr;
    wxStaticPicture* m_pPreview = nullptr;
    wxCustomButton* m_pAdd = nullptr;
    wxCustomButton* m_pDelete = nullptr;
    wxCustomButton* m_pUp = nullptr;
    wxCustomButton* m_pDown = nullptr;
    wxCustomButton* m_pReplace = nullptr;
    bool m_bHandleSelection = true; // false: the next selection change is absorbed
    bool m_bMovingRows = false;     // the moved scenes are selected again, not anew
    int m_nImageCount = 0;          // numbers generated picture names; never reset

    ProjectAndLanguageLink m_link{this}; // attached for as long as the page lives

    wxDECLARE_DYNAMIC_CLASS(CSceneListPage);
};
