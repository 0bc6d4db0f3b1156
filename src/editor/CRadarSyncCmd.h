#pragma once

#include "editor/CModifyWidgetProCmd.h"

#include <wx/string.h>

class CRadarCtrl;

// Replaces a radar's properties, and when that binds it to another scene, moves the
// scenes' radar marks with it: the scene it was bound to is free again, the new one is
// taken. Undo gives both scenes the marks they had.
class CRadarSyncCmd : public CModifyWidgetProCmd
{
public:
    CRadarSyncCmd(CRadarCtrl* radar, CRadarCtrl* changed);

    bool Do() override;
    bool Undo() override;

private:
    struct Mark
    {
        wxString strScene; // empty: none
        bool bBefore = false;
    };

    Mark m_old;
    Mark m_new;
};
