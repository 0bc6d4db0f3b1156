#pragma once

#include "PanoGLView/Boundaries.h"
#include "model/Types.h"

#include <wx/geometry.h>
#include <wx/glcanvas.h>

#include <memory>
#include <vector>

class wxDC;
class wxImage;
class wxProgressDialog;

// An OpenGL window that shows a spherical or cylindrical panorama on the inside of a
// sphere, or a strip of six cube faces on the inside of a cube, seen from the centre.
// A still image is only recorded here; the derived canvas draws it.
class panoCanvas : public wxGLCanvas
{
public:
    panoCanvas(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);
    ~panoCanvas() override;

    void initGL();
    // Reads the driver's version; an old driver is reported to the user.
    bool IsGLVersionAvailable();
    bool IsGLVersionAvailable(const char* version);

    void createPanorama(const wxImage* image, SceneType type, double, double, double,
                        const wxRect&);
    void createSphereTexture(const wxImage* image);
    void createCubicTexture(const wxImage* image);
    void deletePanorama();

    void setPosition(const CPosition& position);
    void incrementPosition(CPosition change);
    CPosition* getPosition() { return &m_position; }
    // The sphere direction (pan 0..360 from the picture's left edge, tilt 0 at the
    // zenith) under a window pixel, were the view moved by `change`.
    CPosition getPanTilt(int x, int y, const CPosition& change) const;
    CBoundaries calculateViewBoundaries(const CPosition& change) const;

    void position();
    void showPanorama();
    void showSphere();
    void showCubic();
    // Still images are drawn with a device context by the derived canvas.
    virtual void showStill(wxDC& dc);

protected:
    // False until GTK has given the window its X window.
    bool makeCurrent();
    // Builds the textures of the loaded type; the context is current.
    void buildTextures(const wxImage& image);
    // Draws into the back buffer; false when the window cannot be drawn yet.
    bool drawPanorama();
    void renderPanorama();

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    std::unique_ptr<wxGLContext> m_pContext;

    CPosition m_position;
    float m_viewMatrix[16];
    double m_aspect;
    int m_clientWidth;
    int m_clientHeight;
    SceneType m_sceneType;

    std::vector<GLuint> m_textures;
    bool m_ready;
    int m_textureSize;
    int m_tilesX, m_tilesY;
    int m_tileWidth, m_tileHeight;
    std::vector<unsigned char> m_visibleTiles;
    int m_meshSegments;
    int m_segmentsX, m_segmentsY;
    double m_tileAngleX, m_tileAngleY;
    double m_segmentAngleX, m_segmentAngleY;
    double m_panOrigin, m_tiltOrigin;
    double m_texScaleX, m_texScaleY;
    GLenum m_wrapMode;
    bool m_glReady;
    bool m_showProgress;

    CBoundaries m_imageRange;
    CBoundaries m_viewExtent;

    std::unique_ptr<wxImage> m_stillImage;
    double m_zoom;
    bool m_bestFit;
    wxRealPoint m_offset;
    wxRealPoint m_logicalOrigin;

private:
    std::unique_ptr<wxProgressDialog> MakeProgress(int tiles) const;
    void loadTile(const wxImage& source, int x, int y, int size);

    // A picture given before the window was on screen, built at the first paint.
    std::unique_ptr<wxImage> m_pendingImage;
    bool m_building;

    wxDECLARE_EVENT_TABLE();
};
