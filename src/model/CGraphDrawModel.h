#pragma once

#include "model/CWidgetArray.h"
#include "model/qmObject.h"

#include <vector>

class CWidget;
class qmModel;

// The ordered widgets of one window, scene or map: index 0 is drawn first. The list owns
// its widgets, keeps the editor's selection and clipboard for the window, and reads and
// writes the widgets as the "Component" element of its model.
class CGraphDrawModel : public qmObject
{
public:
    using CWidgetArray = ::CWidgetArray;

    CGraphDrawModel();
    ~CGraphDrawModel() override;
    CGraphDrawModel(const CGraphDrawModel&) = delete;
    CGraphDrawModel& operator=(const CGraphDrawModel&) = delete;

    QM_DECLARE_OBJECT_OVERRIDES();

    // The first widget of `type` in the selection or in the whole list, each widget before
    // its children; `index` is its position there, or -1 for a child.
    bool HaveSpecifyTypeWidget(WidgetType type, bool inSelection, int& index,
                               CWidget** found) const;
    bool GlobalHaveSpecifyTypeWidget(WidgetType type) const;
    // Whether a widget from `start` on bears `name`, without regard to case; `except`
    // and popup window frames are left out with their children.
    bool HaveSpecifyNameWidget(const wxString& name, int start, const CWidget* except) const;
    bool HaveMapViewerCtrl() const;
    bool HaveSceneViewerCtrl() const;
    // Whether the edit command `commandId` may act on the selection.
    bool HaveSelectWidget(int commandId) const;

    bool SelectMapViewerCtrl();
    bool SelectSceneViewerCtrl();

    // Renames a widget about to join the list while another widget of the project bears
    // its name.
    void EnsureNameValid(CWidget* widget);
    void Optimize(wxArrayString& files);
    // A scene, map or popup window called `oldName` is now `newName`: the references of
    // the top-level widgets and their actions follow. `model` is not consulted.
    void ReName(const wxString& oldName, const wxString& newName, qmModel* model);

    CWidgetArray m_arrWidgets;   // owned
    CWidgetArray m_arrSelected;  // in selection order; not owned
    // Copies made for pasting, owned by the layer; never a widget of the list, so no
    // command or model can free what the clipboard holds.
    CWidgetArray m_arrClipboard;
    // The live widgets the clipboard was copied from, compared with the list only and
    // never dereferenced: undoing a paste selects those still in the list.
    CWidgetArray m_arrCopySources;
    bool m_bCopied; // the clipboard was copied from widgets still in the list
    // Frees the clipboard's copies and forgets their sources.
    void ClearClipboard();
    bool m_bOnlineMap;
    int m_nInPopup; // scene or map editing entered from a popup window

private:
    void DeleteWidgets();
    bool HaveTopLevelType(int type) const;
    bool SelectFirstOfType(int type);
};
