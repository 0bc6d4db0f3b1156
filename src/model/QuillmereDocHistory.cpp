// The modified flag, kept true to the data across every window's undo history.
#include "model/QuillmereDoc.h"

#include "model/CGoogleMapModel.h"
#include "model/CLoadingWindowModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"

#include <wx/cmdproc.h>

#include <algorithm>

// The list is built afresh on each call, so it follows popup windows, scenes and maps as they come
// and go. The models keep ownership of the pointers.
std::vector<wxCommandProcessor*> QuillmereDoc::Histories() const
{
    std::vector<wxCommandProcessor*> histories{m_pLoadingWindowModel->m_pCommandProcessor.get(),
                                               m_pMainWindowModel->m_pCommandProcessor.get()};
    for (CPopupWindowModel* window : m_pPopupWindowSetModel->m_arrPopupWindows)
        histories.push_back(window->m_pCommandProcessor.get());
    for (CScene* scene : m_pSceneSetModel->GetScenes())
        histories.push_back(scene->m_pCommandProcessor.get());
    for (CMap* map : m_pMapSetModel->GetMaps())
        histories.push_back(map->m_pCommandProcessor.get());
    histories.push_back(m_pGoogleMapModel->m_pCommandProcessor.get());
    return histories;
}

std::vector<QuillmereDoc::HistoryMark> QuillmereDoc::MarkHistories() const
{
    std::vector<HistoryMark> marks;
    for (const wxCommandProcessor* history : Histories())
        marks.push_back(
            HistoryMark{history, history->GetCurrentCommand(), history->GetCommands().GetCount()});
    return marks;
}

bool QuillmereDoc::HistoryMovedSinceMark() const
{
    for (const HistoryMark& now : MarkHistories())
    {
        // Marks are matched by address alone and their pointers are never dereferenced, so a mark
        // left by a deleted history does no harm.
        const auto before =
            std::find_if(m_arrHistoryMarks.begin(), m_arrHistoryMarks.end(),
                         [&now](const HistoryMark& mark) { return mark.pHistory == now.pHistory; });
        // Both values are needed: undoing the second of two commands leaves the count at 2 but
        // changes the current command.
        const bool moved = before == m_arrHistoryMarks.end()
                               ? now.nCount != 0
                               : before->pCurrent != now.pCurrent || before->nCount != now.nCount;
        if (moved)
            return true;
    }
    return false;
}

bool QuillmereDoc::HasUnsavedChanges() const
{
    const std::vector<wxCommandProcessor*> histories = Histories();
    return m_bChangedOutsideHistory ||
           std::any_of(histories.begin(), histories.end(),
                       [](const wxCommandProcessor* history) { return history->IsDirty(); });
}

bool QuillmereDoc::SavedCommandDropped() const
{
    for (const wxCommandProcessor* history : Histories())
    {
        const auto saved = std::find_if(
            m_arrSavedCommands.begin(), m_arrSavedCommands.end(),
            [history](const auto& entry) { return entry.first == history; });
        // A null entry is skipped, since no command was current at that save. Otherwise, saving at
        // B after A and B, undoing B and submitting C deletes B, so the lookup fails and the
        // result is true.
        if (saved != m_arrSavedCommands.end() && saved->second &&
            !history->GetCommands().Member(saved->second))
            return true;
    }
    return false;
}

// With true, a command just submitted (count 0 to 1) shows as movement, so its history carries the
// change and undo can clear it. A direct edit moves nothing and sets the outside flag.
void QuillmereDoc::Modify(bool modified)
{
    if (!modified)
    {
        m_arrSavedCommands.clear();
        for (wxCommandProcessor* history : Histories())
        {
            history->MarkAsSaved();
            m_arrSavedCommands.emplace_back(history, history->GetCurrentCommand());
        }
        // Must precede UpdateModified, which would otherwise find the old flag and report the
        // saved data as changed.
        m_bChangedOutsideHistory = false;
    }
    else if (!HistoryMovedSinceMark())
        m_bChangedOutsideHistory = true;
    UpdateModified();
}

void QuillmereDoc::UpdateModified()
{
    // Checked at each step, before a freed command's address can be taken again.
    if (SavedCommandDropped())
        m_bChangedOutsideHistory = true;
    // Retaken only after Modify has compared against the old marks; earlier, no movement would
    // ever be seen.
    m_arrHistoryMarks = MarkHistories();
    // The base class is named because the override would call back here without end.
    wxDocument::Modify(HasUnsavedChanges());
}
