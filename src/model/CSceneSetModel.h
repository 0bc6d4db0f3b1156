#pragma once

#include "model/PtrArray.h"
#include "model/qmObject.h"

class CScene;

// Scenes in tour order. A selection may hold one scene more than once.
using CSceneArray = PtrArray<CScene>;

// The project's scenes, which it owns, and the selected scenes; the first selected scene
// is the current one.
class CSceneSetModel : public qmObject
{
public:
    CSceneSetModel() = default;
    ~CSceneSetModel() override;

    // The set takes ownership; the selection is left alone.
    void AddScene(CScene* scene);
    // Takes the scene out of the set and out of the whole selection, then deletes it.
    // A scene the set does not hold is left alone.
    void DelScene(CScene* scene);
    void MoveUp(CScene* scene);
    void MoveDown(CScene* scene);
    // Moves the scenes next to `target`: before it when `where` is negative, else after
    // it, in the order given. Nothing changes when `target` is not in the set or is one
    // of them; scenes the set does not hold are ignored.
    void MoveTo(CSceneArray& moved, CScene* target, int where);

    // The first scene named like the path's file name without extension, or whose image
    // has the path's file name; null when none.
    CScene* SceneExists(const wxString& path) const;
    bool SceneNameExists(const wxString& name) const;
    // The first scene bearing exactly `name` (letter case counts), as a radar names the
    // scene it is bound to; null when none.
    CScene* SceneNamed(const wxString& name) const;
    // Whether some scene's stored size has a side above 8000 pixels.
    bool SceneExistsBlock() const;

    void SetSelectScene(CScene* scene, bool add);
    CScene* GetSelectScene() const;

    const CSceneArray& GetScenes() const { return m_arrScenes; }
    const CSceneArray& GetSelection() const { return m_arrSelected; }

    QM_DECLARE_OBJECT_OVERRIDES();

    bool m_bExport = false; // HTML5 tour: set by the publisher before the export; not stored

private:
    void TraceOrder(const wxString& title) const;

    CSceneArray m_arrScenes;   // owned
    CSceneArray m_arrSelected; // not owned
};
