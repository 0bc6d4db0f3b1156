#pragma once

#include "model/qmObject.h"

// One movie of the tour: a sound, its loop flags and a time. It has no widgets and no
// undo history.
class CMovie : public qmObject
{
public:
    CMovie() = default;

    QM_DECLARE_OBJECT_OVERRIDES();
    // "FrameSet": one key frame per scene of the open project, ten time units apart.
    void BuildFrameSet(wxXmlNode* movie);
    static void BuildFrame(wxXmlNode* frames, SceneType type, int time, int pan, int tilt,
                           int fov);

    int m_nIndex = 0; // position in the set, renumbered when the set is written
    wxString m_strName;
    wxString m_strSound;
    bool m_bSoundLoop = true;
    bool m_bMovieLoop = true;
    int m_nTime = 0;
};
