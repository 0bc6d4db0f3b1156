/*
 * Keeps the tour's scenes in order in an owning list, beside a second list that only points to the
 * selected ones. Deleting goes through both lists, so the selection keeps no pointer to a deleted
 * scene. Reading appends scenes from the project's XML, selects the first one and then tells the
 * observers; writing puts them back in list order. The export runs through the scenes one by one,
 * giving each a distinct file name and lending all of them the same picture memory.
 */
#include "model/CSceneSetModel.h"

#include "model/CScene.h"
#include "model/NamedItemSet.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "prefs/wxFileNameFromPathWithOutExt.h"
#include "publish/PictureBuffer.h"
#include "publish/PublishHelpers.h"

#include <wx/log.h>
#include <wx/xml/xml.h>

#include <set>

CSceneSetModel::~CSceneSetModel()
{
    NamedItemSet::DeleteAll(m_arrScenes, m_arrSelected);
}

void CSceneSetModel::AddScene(CScene* scene)
{
    m_arrScenes.push_back(scene);
}

void CSceneSetModel::DelScene(CScene* scene)
{
    NamedItemSet::Delete(m_arrScenes, m_arrSelected, scene);
}

void CSceneSetModel::MoveUp(CScene* scene)
{
    const int index = m_arrScenes.Index(scene);
    // Covers both the first scene and one the set does not hold, whose index is negative.
    if (index <= 0)
        return;
    m_arrScenes.Remove(scene);
    m_arrScenes.Insert(scene, index - 1);
}

void CSceneSetModel::MoveDown(CScene* scene)
{
    const int index = m_arrScenes.Index(scene);
    if (index < 0 || index + 1 >= static_cast<int>(m_arrScenes.size()))
        return;
    // After the removal the next scene has slid into `index`, so `index + 1` lies just behind it:
    // moving A in A B C leaves B C, and inserting at 1 gives B A C.
    m_arrScenes.Remove(scene);
    m_arrScenes.Insert(scene, index + 1);
}

void CSceneSetModel::MoveTo(CSceneArray& moved, CScene* target, int where)
{
    // The selection may name a scene twice; moving it twice would put two owning
    // entries in the set.
    CSceneArray scenes;
    for (CScene* scene : moved)
    {
        if (m_arrScenes.Contains(scene) && !scenes.Contains(scene))
            scenes.push_back(scene);
    }
    // Tested before anything is removed, because the target has to stay in the list as the fixed
    // point for the new position.
    if (!m_arrScenes.Contains(target) || scenes.Contains(target))
        return;

    TraceOrder("MoveTo start");
    for (CScene* scene : scenes)
        m_arrScenes.Remove(scene);
    // Looked up after the removals, which may have shifted the target. Moving A and D behind B in
    // A B C D leaves B C, so the position is 1 and the result is B A D C.
    size_t position = m_arrScenes.Index(target) + (where < 0 ? 0 : 1);
    for (CScene* scene : scenes)
        m_arrScenes.Insert(scene, position++);
    TraceOrder("MoveTo end");
}

void CSceneSetModel::TraceOrder(const wxString& title) const
{
    wxLogDebug("%s", title);
    for (const CScene* scene : m_arrScenes)
        wxLogDebug("%s", scene->GetName());
}

CScene* CSceneSetModel::SceneExists(const wxString& path) const
{
    return NamedItemSet::FindImported(m_arrScenes, path);
}

bool CSceneSetModel::SceneNameExists(const wxString& name) const
{
    return NamedItemSet::HasName(m_arrScenes, name);
}

CScene* CSceneSetModel::SceneNamed(const wxString& name) const
{
    for (CScene* scene : m_arrScenes)
    {
        if (scene->GetName() == name)
            return scene;
    }
    return nullptr;
}

void CSceneSetModel::SetSelectScene(CScene* scene, bool add)
{
    NamedItemSet::Select(m_arrScenes, m_arrSelected, scene, add);
}

CScene* CSceneSetModel::GetSelectScene() const
{
    return NamedItemSet::FirstSelected(m_arrSelected);
}

// Adds to the scenes already held instead of replacing them, which is why their names go into the
// check first.
bool CSceneSetModel::Read(const wxXmlNode* node)
{
    // The names taken so far, so that a large project is checked in one pass.
    std::set<wxString> names;
    for (const CScene* scene : m_arrScenes)
        names.insert(scene->GetName());
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetName() != L"Scene")
            continue;
        auto* scene = new CScene;
        scene->Read(child);
        // Kept as stored: dropping a scene would lose the user's work.
        if (!names.insert(scene->GetName()).second)
            wxLogWarning("Scene name \"%s\" occurs more than once in the project.",
                         scene->GetName());
        AddScene(scene);
    }
    // Appended, so a scene that was already selected stays the current one.
    if (!m_arrScenes.empty())
        m_arrSelected.push_back(m_arrScenes.front());
    // Sent last, so that observers find the list and the selection complete. It is sent even when
    // no scene was read.
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SCENE_LIST_CHANGED);
    return true;
}

bool CSceneSetModel::Write(wxXmlNode* parent)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "SceneSet");
    for (CScene* scene : m_arrScenes)
        scene->Write(node);
    // The parent node takes over the new node and frees it with its own tree.
    parent->AddChild(node);
    return true;
}

bool CSceneSetModel::SceneExistsBlock() const
{
    for (const CScene* scene : m_arrScenes)
    {
        if (scene->m_nWidth > 8000 || scene->m_nHeight > 8000)
            return true;
    }
    return false;
}

bool CSceneSetModel::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                            wxString outputDir, const wxString& name, const wxString& extra,
                            const wxSize& windowSize, SceneType sceneType)
{
    // Each scene's files are named after its picture; a name taken by an earlier scene (in
    // any letter case, as pictures from different folders may share one) gets a number,
    // so nothing is overwritten.
    std::set<wxString> taken;
    const int count = static_cast<int>(m_arrScenes.size());
    bool ok = true;
    // Lives outside the loop so that its memory is used again from scene to scene, and it outlasts
    // each pointer lent below.
    PictureBuffer pictures;
    for (int k = 0; k < count; ++k)
    {
        CScene* scene = m_arrScenes[k];
        wxString base = wxFileNameFromPathWithOutExt(scene->m_strImage);
        // Such a name would not give the scene a folder of its own: an empty one or "." means the
        // output folder itself, ".." its parent.
        if (base.empty() || base == "." || base == "..")
            base = "scene";
        wxString unique = base;
        // Pictures "Hall.jpg", "hall.png" and "HALL.jpg" give "Hall", "hall_2" and "HALL_3". The
        // loop also steps over a number that another picture's own name has already taken.
        for (int n = 2; taken.count(unique.Lower()) > 0; ++n)
            unique = wxString::Format("%s_%d", base, n);
        taken.insert(unique.Lower());
        scene->m_bExport = m_bExport;
        scene->m_strExportName = unique;
        scene->m_pPictureBuffer = &pictures;
        // Taken back even when the export fails with an exception.
        struct Lent
        {
            CScene* m_pScene;
            ~Lent() { m_pScene->m_pPictureBuffer = nullptr; }
        } lent{scene};
        // Dividing by one more than the count keeps the last part of the bar free: four scenes get
        // 0-20, 20-40, 40-60 and 60-80 percent.
        ProgressSlice slice(progress, 100 * k / (count + 1), 100 * (k + 1) / (count + 1));
        // The call stands left of `&&`, so later scenes are still exported after one has failed,
        // while the result stays false.
        ok = scene->Export(parent, slice.Get(), outputDir, name, extra, windowSize, sceneType) &&
             ok;
        scene->m_strExportName.clear();
    }
    return ok;
}
