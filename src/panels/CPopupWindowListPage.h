#pragma once

#include "model/Observer.h"
#include "model/ProjectAndLanguageLink.h"

#include <wx/colour.h>
#include <wx/panel.h>
#include <wx/treebase.h>

class wxCustomButton;
class wxKeyEvent;
class wxStaticPicture;
class wxTreeEvent;
class wxUpdateUIEvent;
class CPopupWindowModel;
class QuillmereDoc;

namespace qm
{
class wxTreeListCtrl;
}

// The "Popupwindow" list of the project: one row per popup window in the set's order, the
// selected window's picture above, and buttons to create and delete windows. Selecting a
// row starts editing that window.
class CPopupWindowListPage : public wxPanel, public QMObserver
{
public:
    enum
    {
        ID_PREVIEW = 5105,
        ID_ADD = 6599,
        ID_DELETE = 6600,
        ID_LIST = 6601
    };

    CPopupWindowListPage() = default;
    CPopupWindowListPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                         const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize,
                         long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    void OnUpdate(Event_Type event) override;

    // Asks for a new window and creates it; true when one was created.
    bool AddPopupWindow();
    // Shows a window that the caller has already put into the set, and starts editing it.
    void AddPopupWindow(CPopupWindowModel* window);
    bool DoAddPopupWin(CPopupWindowModel* window);
    void DoSelectPopupWin(CPopupWindowModel* window);
    void DoSelectPopupWin();
    void DoDelPopupWin();
    void RefreshPopupWins();
    void SnapshotPopupWin();

    qm::wxTreeListCtrl* GetList() const { return m_pList; }
    wxStaticPicture* GetPreview() const { return m_pPreview; }
    CPopupWindowModel* GetRowWindow(const wxTreeItemId& item) const;

    // What the create command offers next: the last values accepted, for the program's run.
    static wxColour s_clrBG;
    static int s_nWidth;
    static int s_nHeight;
    static int s_nX;
    static int s_nY;

private:
    void OnAddClick(wxCommandEvent& event);
    void OnDelClick(wxCommandEvent& event);
    void OnDel(wxKeyEvent& event);
    void OnUpdateUI(wxUpdateUIEvent& event);
    void OnSelChanging(wxTreeEvent& event);
    void OnSelChanged(wxTreeEvent& event);
    void OnBeginLabelEdit(wxTreeEvent& event);
    void OnEndLabelEdit(wxTreeEvent& event);

    void Rebuild(const QuillmereDoc& doc);
    wxTreeItemId RowOf(const CPopupWindowModel* window) const;
    // Selects the row alone without starting to edit its window.
    void SelectQuietly(const wxTreeItemId& row);

    qm::wxTreeListCtrl* m_pList = nullptr;
    wxStaticPicture* m_pPreview = nullptr;
    wxCustomButton* m_pAdd = nullptr;
    wxCustomButton* m_pDelete = nullptr;
    bool m_bHandleSelection = true; // false: the next selection change is absorbed

    ProjectAndLanguageLink m_link{this}; // attached for as long as the page lives

    wxDECLARE_DYNAMIC_CLASS(CPopupWindowListPage);
};
