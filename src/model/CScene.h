#pragma once

#include "model/qmModel.h"

#include <wx/arrstr.h>
#include <wx/bitmap.h>

class PictureBuffer;
class wxImage;

// One panorama of the tour: its picture and projection, the limits and starting point of
// the view, rotation, transition, map and sound; its widget list holds the hotspots and
// radars placed on it. Pages change scenes directly, without undo. For a still image the
// pan and tilt values are the view centre in pixels and the field of view a zoom in percent.
class CScene : public qmModel
{
public:
    // Defaults from the preferences' scene settings at this moment.
    CScene();

    wxString GetName() const override { return m_strName; }
    // Refuses (false, name unchanged) a name holding a path separator or "..".
    bool SetSceneName(const wxString& name);

    wxString GetSceneTypeAsString() const;
    // Exact, case-sensitive text; anything else gives a spherical scene.
    void SetSceneType(const wxString& text);

    // Width of a picture cut into 512-pixel tiles: the nearest multiple of 512 (a
    // remainder of 256 rounds down), never less than one tile.
    static int CalNewWidth(int width);

    // Writes `image` as JPEG to `path` with its first 100 bytes scrambled for the player.
    static bool EncryptImg(const wxImage& image, const wxString& path);

    // The players' name of the scene type: "Sphere", "Cylindrical", "Cube", "StillImage".
    wxString GetSceneTypeAsStringForExpo() const;
    // `out` is `source` scaled bilinearly to `size`; false when that gives no picture.
    static bool GetPreviewImg(const wxImage& source, bool, const wxSize& size, wxImage& out);
    // Saves `image` as 512-pixel JPEG tiles "0_level_row_col.jpg" of `quality` in `folder`
    // and gives the written paths; a tile that cannot be written is logged with `name`
    // and left out.
    static wxArrayString DivideImage(const wxImage& image, int quality, int& level,
                                     const wxString& folder, const wxString& name, bool);
    // DivideImage of each face of a cube strip, faces side by side or stacked, the face
    // number as the level.
    static wxArrayString DivideCubeImage(const wxImage& image, int quality,
                                         const wxString& folder, const wxString& name, bool);
    // The HTML5 player's pictures of the scene in sceneFolder + baseName + "/": a small
    // strip picture, and per device folder ("Pc", "Ipad", "Iphone") the six cube faces of
    // a spherical or cubic scene, or the picture itself. False, with a message naming the
    // picture in `error` and a log line, when the picture does not load, a cube strip
    // does not hold its six squares, or a conversion or a file fails.
    // A spherical picture is loaded into `pixels`, which keeps its memory for the next
    // scene.
    bool BuildSceneSethtml5(const wxString& sceneFolder, const wxString& baseName,
                            PictureBuffer& pixels, wxString& error);
    // Cuts the six squares of a cube strip (side by side when wider than high, else
    // stacked) and saves them as folder + name + "_<k>.jpg", quality 75, a square above
    // 1272 pixels rescaled to 1272. False when a square lies outside the strip or a file
    // cannot be written.
    static bool BlockImage(const wxImage& strip, const wxString& folder, const wxString& name);

    QM_DECLARE_OBJECT_OVERRIDES();

    int m_nIndex = 0; // set count at import; stored, never renumbered
    wxString m_strImage;
    wxBitmap m_bmpThumb; // made by the scene list, never stored
    int m_nRotateSpeed;
    SceneType m_nSceneType = SCENE_SPHERICAL;
    wxString m_strSound;
    bool m_bLoop = false;
    wxString m_strTransition;
    double m_dPanInit;
    double m_dPanMin = -180;
    double m_dPanMax = 180;
    double m_dTiltInit;
    double m_dTiltMin = -90;
    double m_dTiltMax = 90;
    double m_dFovInit;
    double m_dFovMin;
    double m_dFovMax;
    double m_dHorzlineAboveVertFov = 90;
    wxString m_strViewOption; // "BestFit" or "ActualSize" for a still image
    wxString m_strMapIndex = "Auto"; // "Auto", "Blank" or a map's name
    bool m_bPanFovType = true;
    int m_nPartialAngle = 360;
    int m_nTransitionTimer;
    bool m_bPlayBack = true;
    bool m_bRadarLinked = false;
    bool m_bExport = false; // HTML5 tour: the set's flag, copied in before the export
    // The base name of the scene's published files for the running export, distinct
    // within the tour; empty: the picture's own name.
    wxString m_strExportName;
    // The set's picture memory, lent for the running export; null: the scene's own.
    PictureBuffer* m_pPictureBuffer = nullptr;

private:
    wxString m_strName;
};
