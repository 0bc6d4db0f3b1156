#pragma once

#include "model/qmModel.h"

#include <wx/bitmap.h>

// One floor plan or other picture of the tour; its widget list holds the hotspots and
// radars placed on it. Pages change maps directly, without undo.
class CMap : public qmModel
{
public:
    CMap() = default;

    wxString GetName() const override { return m_strName; }
    // Refuses (false, name unchanged) a name holding a path separator or "..".
    bool SetMapName(const wxString& name);

    QM_DECLARE_OBJECT_OVERRIDES();

    // Takes the width and height from the map's picture, which the project file does not
    // store; a picture that cannot be read leaves them as they are.
    void TakePictureSize();

    bool m_bExport = false; // the set's export flag, copied in just before the export
    // The name of the map's picture, widget folder and archive in the tour, given by the
    // set so that two maps whose pictures share a name stay apart; empty: the picture's
    // own name. Not stored.
    wxString m_strExportName;
    int m_nIndex = 0;       // set count at import; stored, never renumbered
    wxString m_strImage;
    wxBitmap m_bmpThumb; // made by the map list, never stored
    int m_nTransition = 1; // 0 none, 1 fade, 2 blinds, 3 zoom in
    int m_nTransitionTimer = 2;

private:
    wxString m_strName;
};
