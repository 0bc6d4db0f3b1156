// Names and widget kinds across the whole project.
#include "model/QuillmereDoc.h"

#include "model/CGoogleMapModel.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"

namespace
{
// Answers whether a name or a kind of widget is in use anywhere in the project, and carries a
// rename through it. The type and widget-name lookups go over the flat list from SearchLayers and
// stop at the first hit. GlobalHaveSpecifyName and GlobalReName walk the models themselves,
// because they also need a model's own name or a scene's map link. UpdateViewerFlags caches two of
// the type lookups as flags.
const wxString kOnlineMapViewerName = "Google/Bing Maps Viewer";

// Whether a scene, map or popup window other than `except` bears `name`, or a widget of
// its layer does.
bool ModelHasName(qmModel* model, const wxString& name, const qmModel* except)
{
    // Names clash regardless of case, so "Lobby" equals "lobby". `except` exempts only the model's
    // own name: its widgets are still searched.
    if (model != except && model->GetName().IsSameAs(name, false))
        return true;
    return model->m_pGraphDrawModel->HaveSpecifyNameWidget(name, 0, nullptr);
}
} // namespace

// The pointers are borrowed from the models, so use the list at once and do not keep it while
// scenes, maps or popup windows may be removed. Its order decides which layer answers first.
std::vector<CGraphDrawModel*> QuillmereDoc::SearchLayers() const
{
    std::vector<CGraphDrawModel*> layers;
    layers.push_back(m_pMainWindowModel->m_pGraphDrawModel.get());
    for (CScene* scene : m_pSceneSetModel->GetScenes())
        layers.push_back(scene->m_pGraphDrawModel.get());
    for (CMap* map : m_pMapSetModel->GetMaps())
        layers.push_back(map->m_pGraphDrawModel.get());
    layers.push_back(m_pGoogleMapModel->m_pGraphDrawModel.get());
    for (CPopupWindowModel* window : m_pPopupWindowSetModel->m_arrPopupWindows)
        layers.push_back(window->m_pGraphDrawModel.get());
    return layers;
}

bool QuillmereDoc::GlobalHaveSpecifyName(wxString name, qmModel* except) const
{
    // The main window, like the online map below, is searched for widgets only; its own name is
    // not compared.
    if (m_pMainWindowModel->m_pGraphDrawModel->HaveSpecifyNameWidget(name, 0, nullptr))
        return true;
    for (CScene* scene : m_pSceneSetModel->GetScenes())
    {
        if (ModelHasName(scene, name, except))
            return true;
    }
    for (CMap* map : m_pMapSetModel->GetMaps())
    {
        if (ModelHasName(map, name, except))
            return true;
    }
    if (m_pGoogleMapModel->m_pGraphDrawModel->HaveSpecifyNameWidget(name, 0, nullptr))
        return true;
    for (CPopupWindowModel* window : m_pPopupWindowSetModel->m_arrPopupWindows)
    {
        if (ModelHasName(window, name, except))
            return true;
    }
    return false;
}

bool QuillmereDoc::GlobalHaveSpecifyNameWidget(const wxString& name, int start,
                                               const CWidget* except) const
{
    for (const CGraphDrawModel* layer : SearchLayers())
    {
        if (layer->HaveSpecifyNameWidget(name, start, except))
            return true;
    }
    return false;
}

bool QuillmereDoc::GlobalHaveSpecifyTypeWidget(WidgetType type, int& index, CWidget** found) const
{
    for (const CGraphDrawModel* layer : SearchLayers())
    {
        // `index` is not reset between layers: one variable serves the whole walk.
        if (layer->HaveSpecifyTypeWidget(type, false, index, found))
            return true;
    }
    return false;
}

bool QuillmereDoc::GlobalHaveSpecifyTypeWidget(WidgetType type) const
{
    int index = 0;
    CWidget* found = nullptr;
    return GlobalHaveSpecifyTypeWidget(type, index, &found);
}

bool QuillmereDoc::SceneHaveSpecifyTypeWidget(WidgetType type) const
{
    // With no scene selected the answer is false.
    const CScene* scene = m_pSceneSetModel->GetSelectScene();
    return scene && scene->m_pGraphDrawModel->GlobalHaveSpecifyTypeWidget(type);
}

bool QuillmereDoc::HasGoogleMapViewer() const
{
    // The viewer is found by its name, not by its widget type.
    return GlobalHaveSpecifyName(kOnlineMapViewerName, nullptr);
}

void QuillmereDoc::UpdateViewerFlags()
{
    // The flags keep their old values during a read, so this has to be called again once the read
    // is over.
    if (m_bReading)
        return;
    m_bHasSceneViewer = GlobalHaveSpecifyTypeWidget(WIDGET_SCENE_VIEWER);
    m_bHasMapViewer = GlobalHaveSpecifyTypeWidget(WIDGET_MAP_VIEWER);
}

// The names come by value, so a caller may pass a string that the rename itself overwrites.
void QuillmereDoc::GlobalReName(wxString oldName, wxString newName, qmModel* model)
{
    m_pMainWindowModel->m_pGraphDrawModel->ReName(oldName, newName, model);
    for (CScene* scene : m_pSceneSetModel->GetScenes())
    {
        // A scene refers to its map by name, so the link must follow the rename or it would point
        // at nothing.
        if (scene->m_strMapIndex.IsSameAs(oldName, false))
            scene->m_strMapIndex = newName;
        scene->m_pGraphDrawModel->ReName(oldName, newName, model);
    }
    for (CMap* map : m_pMapSetModel->GetMaps())
        map->m_pGraphDrawModel->ReName(oldName, newName, model);
    m_pGoogleMapModel->m_pGraphDrawModel->ReName(oldName, newName, model);
    for (CPopupWindowModel* window : m_pPopupWindowSetModel->m_arrPopupWindows)
        window->m_pGraphDrawModel->ReName(oldName, newName, model);
}
