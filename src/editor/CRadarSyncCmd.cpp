/*
 * Updates the radar marks of two scenes and then runs the property swap of CModifyWidgetProCmd, in
 * that order so that observers the swap notifies find the marks current. Scenes are looked up by
 * name on each run, so no scene pointer is held between Do and Undo.
 */
#include "editor/CRadarSyncCmd.h"

#include "editor/CommandSupport.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/QuillmereDoc.h"
#include "widgets/CRadarCtrl.h"

namespace
{
// The first scene of that exact name, as a radar's binding names it.
CScene* SceneNamed(const wxString& name)
{
    const QuillmereDoc* doc = CommandSupport::CurrentDoc();
    if (name.empty() || !doc || !doc->m_pSceneSetModel)
        return nullptr;
    return doc->m_pSceneSetModel->SceneNamed(name);
}
} // namespace

CRadarSyncCmd::CRadarSyncCmd(CRadarCtrl* radar, CRadarCtrl* changed)
    : CModifyWidgetProCmd(radar, changed)
{
    // With an unchanged binding both names stay empty, the lookups give null and no mark is
    // touched.
    if (radar->m_strLinkScene != changed->m_strLinkScene)
    {
        m_old.strScene = radar->m_strLinkScene;
        m_new.strScene = changed->m_strLinkScene;
    }
}

bool CRadarSyncCmd::Do()
{
    CScene* before = SceneNamed(m_old.strScene);
    CScene* after = SceneNamed(m_new.strScene);
    if (before)
    {
        // Saved on each Do, so Undo returns to the state just before the latest redo.
        m_old.bBefore = before->m_bRadarLinked;
        before->m_bRadarLinked = false;
    }
    if (after)
    {
        m_new.bBefore = after->m_bRadarLinked;
        after->m_bRadarLinked = true;
    }
    return CModifyWidgetProCmd::Do();
}

bool CRadarSyncCmd::Undo()
{
    if (CScene* after = SceneNamed(m_new.strScene))
        after->m_bRadarLinked = m_new.bBefore;
    if (CScene* before = SceneNamed(m_old.strScene))
        before->m_bRadarLinked = m_old.bBefore;
    return CModifyWidgetProCmd::Undo();
}
