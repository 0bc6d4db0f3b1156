/*
 * Draws a panorama seen from inside: spherical and cylindrical pictures on a unit sphere of
 * texture tiles, six-face strips on a cube. createPanorama builds the textures, or keeps a copy of
 * the picture until drawPanorama gets a current context. The view lives in m_position and
 * m_viewMatrix, which setPosition and incrementPosition change together; drawing loads both, and
 * showSphere then works out which tiles the view touches. m_ready says that textures and tile
 * counts can be drawn, m_glReady that the context has its basic settings. Building and drawing
 * need makeCurrent to have succeeded first.
 */
#include "PanoGLView/panoCanvas.h"

#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/math.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>

#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>

namespace
{
// Column-major 4 x 4 matrices, as OpenGL keeps them.
using Matrix = std::array<float, 16>;

// Gives a times b, so a vertex is turned by b first and by a second. setPosition relies on this
// order: pan goes in as b, tilt as a.
Matrix Multiply(const Matrix& a, const Matrix& b)
{
    Matrix result{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
        {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a[k * 4 + row] * b[column * 4 + k];
            result[column * 4 + row] = sum;
        }
    return result;
}

// The rotation glRotate makes: `degrees` counter-clockwise about (x, y, z).
Matrix Rotation(double degrees, double x, double y, double z)
{
    const double length = std::sqrt(x * x + y * y + z * z);
    Matrix m{};
    m[15] = 1.0f;
    // An axis without length would divide by zero below, so it gives the identity.
    if (length == 0.0)
    {
        m[0] = m[5] = m[10] = 1.0f;
        return m;
    }
    x /= length;
    y /= length;
    z /= length;
    const double c = std::cos(wxDegToRad(degrees));
    const double s = std::sin(wxDegToRad(degrees));
    const double t = 1.0 - c;
    m[0] = float(x * x * t + c);
    m[1] = float(y * x * t + z * s);
    m[2] = float(x * z * t - y * s);
    m[4] = float(x * y * t - z * s);
    m[5] = float(y * y * t + c);
    m[6] = float(y * z * t + x * s);
    m[8] = float(x * z * t + y * s);
    m[9] = float(y * z * t - x * s);
    m[10] = float(z * z * t + c);
    return m;
}

Matrix ToMatrix(const float* values)
{
    Matrix m;
    std::copy(values, values + 16, m.begin());
    return m;
}

// Corrects by a single turn, so it suits input at most one turn out of range: 370 gives 10 and -10
// gives 350, but 800 gives 440. Exactly 360 stays 360.
double WrapPan(double pan)
{
    if (pan > 360.0)
        return pan - 360.0;
    if (pan < 0.0)
        return pan + 360.0;
    return pan;
}

// Edge of the square tiles a cube face (or a still picture) is cut into.
int CubeTileSize(int face)
{
    // The caller fits face / size tiles along an edge: a face of 300 gets size 128 and two tiles,
    // one of 2048 gets 512 and four. A face under 32 gets no tile at all, so code using the count
    // must allow for zero.
    if (face < 128)
        return 32;
    if (face < 256)
        return 64;
    if (face < 512)
        return 128;
    if (face < 1024)
        return 256;
    return 512;
}

// The zero ends the list. Double buffering is what SwapBuffers in renderPanorama needs. No depth
// buffer is asked for: seen from its centre, no part of a sphere or cube hides another.
const int kCanvasAttributes[] = {WX_GL_RGBA, WX_GL_DOUBLEBUFFER, 0};
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(panoCanvas, wxGLCanvas)
    EVT_PAINT(panoCanvas::OnPaint)
    EVT_SIZE(panoCanvas::OnSize)
    EVT_ERASE_BACKGROUND(panoCanvas::OnEraseBackground)
wxEND_EVENT_TABLE()
// clang-format on

panoCanvas::panoCanvas(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size)
    : wxGLCanvas(parent, id, kCanvasAttributes, pos, size, wxFULL_REPAINT_ON_RESIZE,
                 "panocanvas"),
      m_pContext(std::make_unique<wxGLContext>(this)),
      m_viewMatrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
      m_aspect(size.y > 0 ? double(size.x) / size.y : 1.0),
      m_clientWidth(0),
      m_clientHeight(0),
      m_sceneType(SCENE_SPHERICAL),
      m_ready(false),
      m_textureSize(256),
      m_tilesX(0),
      m_tilesY(0),
      m_tileWidth(0),
      m_tileHeight(0),
      m_meshSegments(128),
      m_segmentsX(0),
      m_segmentsY(0),
      m_tileAngleX(0),
      m_tileAngleY(0),
      m_segmentAngleX(0),
      m_segmentAngleY(0),
      m_panOrigin(0),
      m_tiltOrigin(0),
      m_texScaleX(0),
      m_texScaleY(0),
      m_wrapMode(GL_REPEAT),
      m_glReady(false),
      m_showProgress(false),
      m_imageRange(CPanRange(-180, 180), CAngleRange(-90, 90), CAngleRange(0, 180)),
      m_viewExtent(CPanRange(-25 * m_aspect, 25 * m_aspect), CAngleRange(-25, 25),
                   CAngleRange(0, 180)),
      m_zoom(1.0),
      m_bestFit(true),
      m_offset(0, 0),
      m_logicalOrigin(0, 0),
      m_building(false)
{
    m_position.fov = 50.0;
}

panoCanvas::~panoCanvas()
{
    // This has to happen in the destructor's body, while m_pContext still exists; the members are
    // destroyed only afterwards.
    if (m_ready)
        deletePanorama();
}

bool panoCanvas::makeCurrent()
{
    // A GTK window gets its X window only once it is on screen; until then no
    // context can be made current on it.
    return IsShownOnScreen() && SetCurrent(*m_pContext);
}

void panoCanvas::initGL()
{
    // Needs a current context. The tile edge becomes 256, or less where the driver allows less,
    // and createSphereTexture cuts the picture by it, so that function calls this before it reads
    // m_textureSize.
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    m_textureSize = std::min<int>(maxSize, 256);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glShadeModel(GL_FLAT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    m_glReady = true;
}

bool panoCanvas::IsGLVersionAvailable()
{
    const GLubyte* version = glGetString(GL_VERSION);
    // A null version becomes an empty text, in which no old number is found, so it counts as
    // available.
    return IsGLVersionAvailable(version ? reinterpret_cast<const char*>(version) : "");
}

bool panoCanvas::IsGLVersionAvailable(const char* version)
{
    // Only the leading number counts: "2.1 Mesa 22.3.6" is 2.1.
    std::string number;
    for (const char* c = version; *c && number.size() < 32 && (std::isdigit(*c) || *c == '.');
         ++c)
        number += *c;
    const auto has = [&number](const char* text) {
        return number.find(text) != std::string::npos;
    };
    // This looks for the text anywhere in the number, and "4.1.0" contains "1.0". The last three
    // tests keep such newer versions from being taken for old ones.
    if ((has("1.0") || has("1.1")) && !has("2.1") && !has("3.1") && !has("4.1"))
    {
        m_wrapMode = GL_REPEAT;
        wxMessageBox(_("The OpenGL version on your computer is lower than 1.2, please update "
                       "the video card driver."),
                     _("Lumidrax Quillmere"), wxOK | wxCENTRE);
        wxLogError("the OpenGL version is lower than 1.2.");
        return false;
    }
    // Cube tiles use this mode: it stops linear filtering at a tile's edge from mixing in texels
    // of the opposite edge. buildTextures calls the check for this setting and ignores the answer.
    m_wrapMode = GL_CLAMP_TO_EDGE;
    return true;
}

void panoCanvas::createPanorama(const wxImage* image, SceneType type, double, double, double,
                                const wxRect&)
{
    if (!image || !image->IsOk())
    {
        wxLogMessage("Img is not ready");
        return;
    }
    // A picture still waiting for a context is out of date now and must not be built over this
    // one. A picture that is not usable returned earlier and changes nothing.
    m_pendingImage.reset();
    m_sceneType = type;
    if (type == SCENE_SPHERICAL || type == SCENE_CYLINDRICAL || type == SCENE_CUBIC)
    {
        // Without a current context no texture can be made. The canvas then keeps its own copy,
        // because the caller's picture need not live until the paint that builds it.
        if (makeCurrent())
            buildTextures(*image);
        else
            m_pendingImage = std::make_unique<wxImage>(*image);
    }
    Refresh(true);
}

void panoCanvas::buildTextures(const wxImage& image)
{
    // The progress dialog lets paints through; they must not build or draw meanwhile.
    m_building = true;
    if (m_sceneType == SCENE_CUBIC)
    {
        IsGLVersionAvailable();
        createCubicTexture(&image);
    }
    else
        createSphereTexture(&image);
    m_building = false;
}

std::unique_ptr<wxProgressDialog> panoCanvas::MakeProgress(int tiles) const
{
    // Callers must test the result, as null means no progress is shown. The dialog closes when the
    // returned pointer goes out of scope at the end of the build.
    if (!m_showProgress || tiles <= 0)
        return nullptr;
    return std::make_unique<wxProgressDialog>(_("Lumidrax Quillmere"),
                                              _("Generating Panorama Image"), tiles, nullptr,
                                              wxPD_APP_MODAL | wxPD_AUTO_HIDE);
}

void panoCanvas::createSphereTexture(const wxImage* image)
{
    if (!image || !image->IsOk())
        return;
    if (!m_glReady)
        initGL();
    if (m_ready)
        deletePanorama();
    const int T = m_textureSize;
    const int W = image->GetWidth();
    const int H = image->GetHeight();
    // A tile holds at most T - 2 picture pixels each way, which leaves two texels for borders.
    // With T = 256, a width of 1000 needs ceil(1000 / 254) = 4 tiles of 250 pixels.
    m_tilesX = int(std::ceil(float(W) / float(T - 2)));
    m_tilesY = int(std::ceil(float(H) / float(T - 2)));
    m_tileWidth = W / m_tilesX;
    m_tileHeight = H / m_tilesY;
    const double fw = double(W) / m_tilesX;
    const double fh = double(H) / m_tilesY;
    const int tiles = m_tilesX * m_tilesY;
    m_textures.assign(tiles, 0);
    m_visibleTiles.assign(tiles, 0);
    glGenTextures(tiles, m_textures.data());
    // A picture covering the full turn joins its own other end, so its first and last columns
    // border on each other. A partial one repeats its edge pixel instead.
    const bool fullTurn = m_imageRange.pan.max - m_imageRange.pan.min == 360.0;

    const unsigned char* data = image->GetData();
    // The clamp keeps reads inside the picture, whatever rounding of the fractional tile widths or
    // a step past the last pixel asks for.
    const auto pixel = [&](int x, int y) {
        x = std::clamp(x, 0, W - 1);
        y = std::clamp(y, 0, H - 1);
        return data + (size_t(y) * W + x) * 3;
    };
    std::vector<unsigned char> texels(size_t(T) * T * 3, 0);
    const auto put = [&](int tx, int ty, const unsigned char* source) {
        std::memcpy(&texels[(size_t(ty) * T + tx) * 3], source, 3);
    };

    const std::unique_ptr<wxProgressDialog> progress = MakeProgress(tiles);
    const int w = m_tileWidth;
    const int h = m_tileHeight;
    for (int i = 0; i < m_tilesY; ++i)
    {
        for (int j = 0; j < m_tilesX; ++j)
        {
            const int index = i * m_tilesX + j;
            if (progress)
                progress->Update(index, wxEmptyString);
            const bool lastColumn = j == m_tilesX - 1;
            const bool lastRow = i == m_tilesY - 1;
            const int x0 = int(j * fw);
            const int y0 = int(i * fh);
            // Tiles other than the last take one extra pixel, the first of the next tile, as their
            // right or lower border. With 250 pixels a tile, tile 0 copies pixels 0 to 250. The
            // last column and row have no next tile and get this border separately below.
            const int spanX = w + (lastColumn ? 0 : 1);
            const int spanY = h + (lastRow ? 0 : 1);
            glBindTexture(GL_TEXTURE_2D, m_textures[index]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            // The buffer serves each tile in turn, and the parts a tile does not fill would
            // otherwise still hold the tile before it.
            std::fill(texels.begin(), texels.end(), 0);
            for (int y = 0; y < spanY; ++y)
                for (int x = 0; x < spanX; ++x)
                    put(x, y, pixel(x0 + x, y0 + y));
            // Borders repeat the neighbouring picture pixels, so the wrap blends.
            const int left = j > 0 ? int((j - 1) * fw + w - 1) : (fullTurn ? W - 1 : 0);
            // The left and top borders go into texel T - 1. Under GL_REPEAT, linear filtering at
            // coordinate 0 mixes texel 0 with texel T - 1, so the previous tile's last pixel has
            // to be there or a seam shows. For column 1 of the 1000 pixel picture that is pixel
            // 249.
            const int top = i > 0 ? int((i - 1) * fh + h - 1) : 0;
            const int right = fullTurn ? 0 : W - 1;
            for (int y = 0; y < spanY; ++y)
                put(T - 1, y, pixel(left, y0 + y));
            for (int x = 0; x < spanX; ++x)
                put(x, T - 1, pixel(x0 + x, top));
            if (lastColumn)
                for (int y = 0; y < spanY; ++y)
                    put(w, y, pixel(right, y0 + y));
            if (lastRow)
                for (int x = 0; x < spanX; ++x)
                    put(x, h, pixel(x0 + x, H - 1));
            // At a tile's corner the filter reads four texels at once, so the corner texels where
            // two borders meet need their own values.
            put(T - 1, T - 1, pixel(left, top));
            if (lastColumn)
                put(w, T - 1, pixel(right, top));
            if (lastRow)
                put(T - 1, h, pixel(left, H - 1));
            if (lastColumn && lastRow)
                put(w, h, pixel(right, H - 1));
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, T, T, 0, GL_RGB, GL_UNSIGNED_BYTE,
                         texels.data());
        }
    }

    // m_meshSegments is the count for all columns together: 128 over 4 columns gives 32 strips a
    // tile. Rows use half of that because tilt spans half the angle of pan in a full picture.
    // Rounding up keeps at least one segment in each tile, so the divisions below are never by
    // zero.
    m_segmentsX = int(std::ceil(float(m_meshSegments) / float(m_tilesX)));
    m_segmentsY = int(std::ceil(float(m_meshSegments) / float(2 * m_tilesY)));
    m_tileAngleX = wxDegToRad(m_imageRange.pan.max - m_imageRange.pan.min) / m_tilesX;
    m_tileAngleY = wxDegToRad(m_imageRange.tilt.max - m_imageRange.tilt.min) / m_tilesY;
    m_segmentAngleX = m_tileAngleX / m_segmentsX;
    m_segmentAngleY = m_tileAngleY / m_segmentsY;
    // Both origins are zero for a full picture, whose ranges begin at -90 and -180 degrees.
    m_tiltOrigin = wxDegToRad(m_imageRange.tilt.min) + M_PI / 2;
    m_panOrigin = wxDegToRad(m_imageRange.pan.min) + M_PI;
    // Only the picture part of a tile may be shown, not its borders: 250 of 256 texels gives
    // 0.9765625 as the largest coordinate.
    m_texScaleX = double(w) / T;
    m_texScaleY = double(h) / T;
    m_ready = true;
}

// Fills the texture that the caller has bound with the square block whose upper left pixel is (x,
// y). Nothing is clamped here, so the block must lie wholly inside the source.
void panoCanvas::loadTile(const wxImage& source, int x, int y, int size)
{
    const unsigned char* data = source.GetData();
    const int width = source.GetWidth();
    std::vector<unsigned char> texels(size_t(size) * size * 3);
    for (int row = 0; row < size; ++row)
        std::memcpy(&texels[size_t(row) * size * 3], data + (size_t(y + row) * width + x) * 3,
                    size_t(size) * 3);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, m_wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, m_wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, size, size, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 texels.data());
}

void panoCanvas::createCubicTexture(const wxImage* image)
{
    if (!image || !image->IsOk())
    {
        wxLogError(" create cubic texture fail.");
        return;
    }
    if (m_ready)
        deletePanorama();
    const int W = image->GetWidth();
    const int H = image->GetHeight();
    // A wide picture is read as a row of faces, otherwise as a column. The shorter side is the
    // face's edge: 3072 x 512 gives six faces of 512.
    const bool horizontal = W >= H && H < W;
    const int F = horizontal ? H : W;
    // Anything but six square faces in a row or a column shows nothing.
    if ((horizontal && 6 * H != W) || (!horizontal && 6 * W != H))
        return;
    const int T = CubeTileSize(F);
    m_textureSize = T;
    const int n = F / T;
    m_tilesX = m_tilesY = n;
    const int tiles = 6 * n * n;
    m_textures.assign(tiles, 0);
    if (tiles > 0)
        glGenTextures(tiles, m_textures.data());

    const std::unique_ptr<wxProgressDialog> progress = MakeProgress(tiles);
    int next = 0;
    for (int face = 0; face < 6 && n > 0; ++face)
    {
        const wxRect cut = horizontal ? wxRect(face * F, 0, F, F) : wxRect(0, face * F, F, F);
        wxImage square = image->GetSubImage(cut);
        if (!square.IsOk())
        {
            wxLogError("create cubic face fail.");
            return;
        }
        // Scaling makes the face an exact multiple of the tile size, as loadTile needs. A face of
        // 600 has T = 256 and n = 2, and so shrinks to 512.
        square.Rescale(n * T, n * T, wxIMAGE_QUALITY_NORMAL);
        if (!square.IsOk())
        {
            wxLogError("scale fail");
            return;
        }
        for (int row = 0; row < n; ++row)
            for (int column = 0; column < n; ++column)
            {
                if (progress)
                    progress->Update(next, wxEmptyString);
                // Textures are numbered by face, then row, then column. showCubic counts through
                // them in the same order, so the two loops must change together.
                glBindTexture(GL_TEXTURE_2D, m_textures[next++]);
                loadTile(square, column * T, row * T, T);
            }
    }
    m_ready = true;
}

// Callers check m_ready first. Clearing it along with the lists keeps drawPanorama from using
// texture names that are gone.
void panoCanvas::deletePanorama()
{
    // Without a current context the textures go with the context itself.
    if (makeCurrent() && !m_textures.empty())
        glDeleteTextures(GLsizei(m_textures.size()), m_textures.data());
    m_ready = false;
    m_textures.clear();
    m_visibleTiles.clear();
}

void panoCanvas::setPosition(const CPosition& position)
{
    m_position = position;
    // A vertex is turned by pan about the upright axis and then by tilt about the view's
    // horizontal one. The field of view is not part of this matrix; position() reads it from
    // m_position.
    const Matrix view = Multiply(Rotation(position.tilt, 1, 0, 0), Rotation(position.pan, 0, 1, 0));
    std::copy(view.begin(), view.end(), m_viewMatrix);
}

void panoCanvas::incrementPosition(CPosition change)
{
    m_position.pan = WrapPan(m_position.pan + change.pan);
    m_position.tilt += change.tilt;
    m_position.fov += change.fov;
    // Tilt turns about the view's own horizontal axis, the first row of the matrix.
    const Matrix current = ToMatrix(m_viewMatrix);
    // Turning about that row on the right of the matrix equals a tilt on its left, so the result
    // agrees with what setPosition would build from the summed angles. Rounding adds up over many
    // small steps until setPosition builds the matrix afresh.
    const Matrix view =
        Multiply(Multiply(current, Rotation(change.tilt, current[0], current[4], current[8])),
                 Rotation(change.pan, 0, 1, 0));
    std::copy(view.begin(), view.end(), m_viewMatrix);
}

CPosition panoCanvas::getPanTilt(int x, int y, const CPosition& change) const
{
    // The view plane lies at distance 1, and t is half its height. P carries half a turn to match
    // the 180 degree rotation in drawPanorama. The results are therefore picture angles: with pan
    // and tilt 0 the centre pixel gives pan 180 and tilt 90, and at a field of view of 50 the
    // middle of the bottom edge gives tilt 115.
    const double t = std::tan(wxDegToRad(change.fov + m_position.fov) / 2);
    const double P = wxDegToRad(180 + WrapPan(m_position.pan + change.pan));
    const double T = wxDegToRad(m_position.tilt + change.tilt);
    // Before the first size event the window centre stands for every pixel.
    const double ex = m_clientWidth > 0 ? (double(x) / m_clientWidth - 0.5) * 2 * t * m_aspect : 0;
    const double ey = m_clientHeight > 0 ? (double(y) / m_clientHeight - 0.5) * 2 * t : 0;
    const double X = std::cos(P) * ex - std::sin(T) * std::sin(P) * ey + std::cos(T) * std::sin(P);
    const double Z = std::sin(P) * ex + std::sin(T) * std::cos(P) * ey - std::cos(P) * std::cos(T);
    CPosition result;
    result.pan = wxRadToDeg(std::atan2(X, -Z));
    result.tilt = wxRadToDeg(std::atan2(std::cos(T) * ey + std::sin(T), std::sqrt(X * X + Z * Z))) + 90;
    result.fov = m_position.fov;
    return result;
}

CBoundaries panoCanvas::calculateViewBoundaries(const CPosition& change) const
{
    CBoundaries extent;
    const double tau = m_position.tilt + change.tilt;
    const double f = m_position.fov;
    // Below the horizon the bottom edge reaches its greatest tilt in the middle; above the horizon
    // it does so at the corners. The top edge mirrors this. A level view with a field of 50 spans
    // tilts 65 to 115.
    extent.tilt.max =
        getPanTilt(f / 2 + tau > 0 ? m_clientWidth / 2 : 0, m_clientHeight, change).tilt;
    extent.tilt.min = getPanTilt(tau - f / 2 < 0 ? m_clientWidth / 2 : 0, 0, change).tilt;
    // Once the view takes in the lowest point, it touches each pan direction and the corner
    // calculation below no longer applies. The bound stays just under 360, so that four tiles of
    // 90 degrees give 3 as the last index and not 4.
    if (f / 2 + tau > 90)
    {
        extent.tilt.max = 179.99999;
        extent.pan = CPanRange(0, 359.99999);
        return extent;
    }
    if (m_position.tilt - f / 2 < -90)
    {
        extent.tilt.min = 0;
        if (tau - f / 2 < -90)
        {
            extent.pan = CPanRange(0, 359.99999);
            return extent;
        }
    }
    // The corner nearer to a pole reaches furthest round, so it sets the left bound.
    double p = getPanTilt(0, tau > 0 ? m_clientHeight : 0, change).pan;
    if (p < 0)
        p += 360;
    double c = WrapPan(m_position.pan + change.pan);
    while (p > c)
        c += 360;
    // Mirrors the left bound about the centre. For a square, level window at pan 0 with a field of
    // 50, p is 155 and c becomes 360, giving 565 and, after wrapping, 205. The centre lacks the
    // half turn that p includes, but doubling makes that a whole turn, which the wrapping removes.
    double panMax = 2 * (c - p) + p;
    while (panMax >= 360)
        panMax -= 360;
    while (panMax < 0)
        panMax += 360;
    extent.pan = CPanRange(p, panMax);
    return extent;
}

void panoCanvas::position()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The planes at 0.01 and 10 enclose both shapes: the sphere has radius 1, and the cube's
    // corners lie about 1.73 away.
    gluPerspective(m_position.fov, m_aspect, 0.01, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMultMatrixf(m_viewMatrix);
}

void panoCanvas::showPanorama()
{
    if (m_sceneType == SCENE_SPHERICAL || m_sceneType == SCENE_CYLINDRICAL)
        showSphere();
    else if (m_sceneType == SCENE_CUBIC)
        showCubic();
}

void panoCanvas::showSphere()
{
    glCullFace(GL_BACK);
    m_viewExtent = calculateViewBoundaries(CPosition());
    std::fill(m_visibleTiles.begin(), m_visibleTiles.end(), 0);
    if (m_tileAngleX <= 0 || m_tileAngleY <= 0)
        return;

    double a = m_viewExtent.pan.max;
    const double b = m_viewExtent.pan.min;
    double c = 180 + m_imageRange.pan.min;
    // A minimum above the maximum means that the view crosses pan 360. With a full picture in 4
    // columns and a view from 330 to 20, c becomes 360 and a 380, so e is -1, corrected to 3, and
    // g is 0. Columns 3 and 0 are then drawn.
    if (b > a)
    {
        if (a > c && b > c)
            c += 360;
        a += 360;
    }
    const int turn = int(std::floor(2 * M_PI / m_tileAngleX));
    int e = int(std::floor(wxDegToRad(b - c) / m_tileAngleX));
    int g = int(std::floor(wxDegToRad(a - c) / m_tileAngleX));
    if (e < 0)
        e += turn;
    if (g < 0)
        g += turn;
    const double o = 90 + m_imageRange.tilt.min;
    // Rows are cut off at the picture's edges, since a view may reach beyond a picture of limited
    // tilt. If none is left, the loop does not run.
    const int firstRow =
        std::max(0, int(std::floor(wxDegToRad(m_viewExtent.tilt.min - o) / m_tileAngleY)));
    const int lastRow = std::min(int(std::floor(wxDegToRad(m_viewExtent.tilt.max - o) / m_tileAngleY)),
                                 m_tilesY - 1);
    for (int r = firstRow; r <= lastRow; ++r)
        for (int k = 0; k < m_tilesX; ++k)
        {
            // The first case is an unbroken run of columns, the second a run that passes the last
            // column and goes on from the first.
            const bool visible = (e <= k && k <= g) || (g < e && (k >= e || k <= g));
            if (visible)
                m_visibleTiles[size_t(r) * m_tilesX + k] = 1;
        }

    // Gives one point on the unit sphere. Band 0 is the tile's upper edge, while m counts from its
    // right edge to the left, which is why the horizontal texture coordinate falls as m grows.
    const auto vertex = [this](int r, int k, int band, int m) {
        const double phi = m_tiltOrigin - M_PI / 2 + r * m_tileAngleY + band * m_segmentAngleY;
        const double lambda =
            m_panOrigin - M_PI / 2 + (k + 1) * m_tileAngleX - m * m_segmentAngleX;
        glTexCoord2d(m_texScaleX * (1.0 - double(m) / m_segmentsX),
                     m_texScaleY * double(band) / m_segmentsY);
        glVertex3d(std::cos(phi) * std::cos(lambda), -std::sin(phi),
                   std::cos(phi) * std::sin(lambda));
    };
    for (int r = 0; r < m_tilesY; ++r)
        for (int k = 0; k < m_tilesX; ++k)
        {
            if (!m_visibleTiles[size_t(r) * m_tilesX + k])
                continue;
            glBindTexture(GL_TEXTURE_2D, m_textures[size_t(r) * m_tilesX + k]);
            for (int band = 0; band < m_segmentsY; ++band)
            {
                glBegin(GL_QUAD_STRIP);
                for (int m = 0; m <= m_segmentsX; ++m)
                {
                    // The lower point must come first. Together with the right-to-left order this
                    // makes the quads counter-clockwise as seen from the centre, so culling back
                    // faces leaves them visible.
                    vertex(r, k, band + 1, m);
                    vertex(r, k, band, m);
                }
                glEnd();
            }
        }
}

void panoCanvas::showCubic()
{
    // The corners below run clockwise as seen from inside, opposite to the sphere's strips, so
    // here the front faces are the ones to drop.
    glCullFace(GL_FRONT);
    const int n = m_tilesX;
    if (n <= 0 || m_textures.size() < size_t(6 * n * n))
        return;
    // The cube's edge is 2 long, from -1 to 1: with n = 2 each tile is 1 wide and column 1 runs
    // from 0 to 1.
    const double s = 2.0 / n;
    size_t next = 0;
    for (int face = 0; face < 6; ++face)
        for (int r = 0; r < n; ++r)
            for (int k = 0; k < n; ++k)
            {
                const double u = -1 + k * s, u2 = -1 + (k + 1) * s;
                const double v = 1 - r * s, v2 = 1 - (r + 1) * s;
                // Corners in the order of the texture's (0,0), (1,0), (1,1), (0,1).
                double corners[4][3];
                const double us[4] = {u, u2, u2, u};
                const double vs[4] = {v, v, v2, v2};
                for (int i = 0; i < 4; ++i)
                {
                    double* p = corners[i];
                    // Faces 0 to 3 go round to the right, at -z, +x, +z and -x; face 4 is the top
                    // and the last one the bottom. With pan and tilt 0 the view looks at face 2,
                    // because of the half turn in drawPanorama.
                    switch (face)
                    {
                    case 0: p[0] = us[i]; p[1] = vs[i]; p[2] = -1; break;
                    case 1: p[0] = 1; p[1] = vs[i]; p[2] = us[i]; break;
                    case 2: p[0] = -us[i]; p[1] = vs[i]; p[2] = 1; break;
                    case 3: p[0] = -1; p[1] = vs[i]; p[2] = -us[i]; break;
                    case 4: p[0] = us[i]; p[1] = 1; p[2] = vs[i]; break;
                    default: p[0] = us[i]; p[1] = -1; p[2] = -vs[i]; break;
                    }
                }
                static const double texture[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                glBindTexture(GL_TEXTURE_2D, m_textures[next++]);
                glBegin(GL_QUADS);
                for (int i = 0; i < 4; ++i)
                {
                    glTexCoord2d(texture[i][0], texture[i][1]);
                    glVertex3dv(corners[i]);
                }
                glEnd();
            }
}

void panoCanvas::showStill(wxDC&)
{
}

bool panoCanvas::drawPanorama()
{
    if (m_building || !makeCurrent())
        return false;
    if (m_pendingImage)
    {
        // Moved out first, so the waiting picture is gone from the member before the build and is
        // built only once.
        const std::unique_ptr<wxImage> image = std::move(m_pendingImage);
        buildTextures(*image);
    }
    if (!m_glReady)
        initGL();
    if (m_clientWidth > 0 && m_clientHeight > 0)
        glViewport(0, 0, m_clientWidth, m_clientHeight);
    position();
    // Comes after the view matrix and so turns the vertices before it does. It brings the middle
    // of a full spherical picture to pan 0, and getPanTilt counts on the same half turn.
    glRotatef(180, 0, 1, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (m_ready)
    {
        glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        glEnable(GL_TEXTURE_2D);
        showPanorama();
    }
    glDisable(GL_TEXTURE_2D);
    glFlush();
    // True even without a panorama, so that renderPanorama swaps in the cleared buffer.
    return true;
}

void panoCanvas::renderPanorama()
{
    if (drawPanorama())
        SwapBuffers();
}

void panoCanvas::OnPaint(wxPaintEvent&)
{
    // A paint handler has to create this object even when OpenGL does the drawing, because it
    // marks the window as repainted.
    wxPaintDC dc(this);
    if (m_sceneType == SCENE_STILL_IMAGE)
        showStill(dc);
    else
        renderPanorama();
}

void panoCanvas::OnSize(wxSizeEvent&)
{
    const wxSize client = GetClientSize();
    // A window without area has no aspect; keep the last one.
    if (client.x <= 0 || client.y <= 0)
        return;
    // If the context cannot be made current yet, the stored size is enough: drawPanorama sets the
    // viewport from it at each draw.
    if (makeCurrent())
        glViewport(0, 0, client.x, client.y);
    m_aspect = double(client.x) / client.y;
    m_clientWidth = client.x;
    m_clientHeight = client.y;
}

// Left empty so that the background is not cleared before a paint, which would flicker.
void panoCanvas::OnEraseBackground(wxEraseEvent&)
{
}
