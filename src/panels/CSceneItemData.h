#pragma once

#include <wx/treebase.h>

class CScene;

// One row of the scene list: the scene it shows, which the scene set owns.
class CSceneItemData : public wxTreeItemData
{
public:
    explicit CSceneItemData(CScene* scene) : m_pScene(scene) {}

    CScene* GetScene() const { return m_pScene; }

private:
    CScene* m_pScene;
};
