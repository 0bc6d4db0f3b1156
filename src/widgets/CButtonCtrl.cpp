/*
 * Implements the button widget: its editing state, its drawn pictures, its project element and its
 * export to the player. DrawBmp renders a state from a project picture or a generated bevel; Draw
 * shows the result through a cache, which RebuildCache drops after a change. Write and Read carry
 * the same fields to and from XML. Export draws the state and hint pictures, packs them into the
 * tour's archives and names them in a QMButton element. Constructed buttons attach to the redraw
 * subject and detach when destroyed.
 */
#include "widgets/CButtonCtrl.h"

#include "model/FontStruct.h"
#include "model/ImageOps.h"
#include "model/ProjectContext.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "model/XmlNode.h"
#include "prefs/ArchiveUtilities.h"
#include "prefs/Config.h"
#include "prefs/wxConfigRemember.h"
#include "publish/CPublishProgressDialog.h"
#include "widgets/WidgetExport.h"

#include <wx/dcmemory.h>
#include <wx/docview.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cstdlib>

wxIMPLEMENT_DYNAMIC_CLASS(CButtonCtrl, wxDialog);

// Shared by the buttons of the program; Initialize(point) passes it to PlaceAndCount when a new
// one is placed.
int CButtonCtrl::m_nCount = 0;

namespace
{
// Indexed by the button type, so the order must follow the BUTTON_ values. The words go into
// projects and player files and are therefore not translated.
const char* const TYPE_KEYS[4] = {"Default", "Tab", "Toggle", "DayToNight"};
const wxString SELECTED_PREFIX = "images/togButton_";

wxXmlNode* NewElement(const wxString& name)
{
    return new wxXmlNode(wxXML_ELEMENT_NODE, name);
}

long ParseLong(const wxXmlNode* node)
{
    // A node without a usable number gives 0. The cast is needed because wxParseNode takes a
    // non-const node.
    long value = 0;
    wxParseNode(const_cast<wxXmlNode*>(node), value, 0);
    return value;
}

// The leading decimal number of the text, or -1 when it does not start with one.
int LeadingNumber(const wxString& text)
{
    // "2 px" gives 2 and "px" gives -1; strtol leaves `end` at the start when it finds no digits.
    const std::string bytes = text.utf8_string();
    char* end = nullptr;
    const long value = std::strtol(bytes.c_str(), &end, 10);
    return end == bytes.c_str() ? -1 : static_cast<int>(value);
}


Tooltip DefaultCaptionFont()
{
    Tooltip font;
    font.m_strFaceName = "Arial";
    font.m_nPointSize = 10;
    font.m_bBold = false;
    font.m_bItalic = false;
    font.m_clrText = *wxWHITE;
    // 1 is centred, as DrawBmp reads it.
    font.m_nAlign = 1;
    return font;
}

wxString FileNameOf(const wxString& path)
{
    return wxFileName(path).GetFullName();
}

// One picture into the staging folder, then into an archive under `entry`.
void StageAndPack(const wxString& source, const wxString& staged, const wxString& entry,
                  const wxString& archive)
{
    // The two maps run in different directions: ExtractZipFiles gets source to target,
    // AddFilesToZip gets entry name to file on disk. The extraction must come first, as it puts
    // the staged file in place.
    wxHashMapString copies;
    copies[source] = staged;
    if (ProjectContext* project = ProjectContext::Current())
        project->ExtractZipFiles(copies);
    wxHashMapString entries;
    entries[entry] = staged;
    ArchiveUtilities::AddFilesToZip(entries, archive, 0);
}

// Values per colour channel of the generated picture.
struct ChannelRows
{
    // One channel's values worked out once per picture: the flat colour, the darker frame and
    // eleven blended rows, six for the top and five for the bottom.
    unsigned char plain;
    unsigned char frame;
    unsigned char blend[11];
};

// (k, k') of rows 2..7, then H-7..H-3.
const double BLEND_K[11][2] = {{0.33, 0.67}, {0.36, 0.64}, {0.39, 0.61}, {0.42, 0.58},
                               {0.45, 0.55}, {0.48, 0.52}, {0.92, 0.08}, {0.87, 0.13},
                               {0.77, 0.23}, {0.65, 0.35}, {0.55, 0.45}};

// Mixes the channel with white. The two factors of a row add up to 1, so the result stays within a
// byte: v = 100 in the first row gives 33 + 170.85, cut to 203, and in the seventh 92 + 20.4, cut
// to 112.
ChannelRows ComputeChannel(unsigned char v)
{
    ChannelRows rows;
    rows.plain = v;
    rows.frame = static_cast<unsigned char>(static_cast<int>(v * 0.7));
    for (int i = 0; i < 11; ++i)
    {
        const double k2 = BLEND_K[i][1] * 255;
        rows.blend[i] = static_cast<unsigned char>(static_cast<int>(v * BLEND_K[i][0] + k2));
    }
    return rows;
}

// Marks a pixel outside the rounded shape. DrawBmp hands the same colour to its transparency
// steps, so these pixels must hold it exactly.
void SetMask(unsigned char* px)
{
    px[0] = g_clrMask.Red();
    px[1] = g_clrMask.Green();
    px[2] = g_clrMask.Blue();
}

void Dark(unsigned char* px, double f)
{
    for (int c = 0; c < 3; ++c)
        px[c] = static_cast<unsigned char>(static_cast<int>(px[c] * f));
}

void Light(unsigned char* px)
{
    // Mixes 30 percent white into the pixel, 76.5 being 0.3 * 255: 100 becomes 146.
    for (int c = 0; c < 3; ++c)
        px[c] = static_cast<unsigned char>(static_cast<int>(px[c] * 0.7 + 76.5));
}
} // namespace

CButtonCtrl::CButtonCtrl()
    : m_nButtonType(BUTTON_NORMAL), m_bImage(false), m_clrButton(0, 0, 0), m_nHintType(0),
      m_tipTextFont(DefaultCaptionFont()), m_tipSelTextFont(DefaultCaptionFont()),
      m_bSelColorMode(true), m_clrSel(106, 0, 0)
{
    SetUpKind(WIDGET_BUTTON, "Button", wxSize(50, 20));
    m_strText = "Button";
    // Both hints start from the configured tooltip; Create later replaces the normal one with the
    // global tooltip.
    const Tooltip& hint = Singleton<Config>::Get()->m_Tooltip;
    m_tooltip = hint;
    m_tooltipSel = hint;
    Singleton<QMRedrawSubject>::Get()->Attach(this);
}

CButtonCtrl::CButtonCtrl(const CButtonCtrl& other)
    : CWidget(), QMRedrawObserver(), m_nButtonType(BUTTON_NORMAL), m_bImage(false),
      m_clrButton(0, 0, 0), m_nHintType(0), m_tipTextFont(DefaultCaptionFont()),
      m_tipSelTextFont(DefaultCaptionFont()), m_bSelColorMode(true), m_clrSel(106, 0, 0)
{
    // The observer base is constructed afresh rather than copied, so the copy has to attach
    // itself.
    Singleton<QMRedrawSubject>::Get()->Attach(this);
    // A copy kept as data holds the picture names; only a pasted copy loads them.
    Initialize(other, other.m_bPaste);
}

CButtonCtrl::~CButtonCtrl()
{
    // Pairs with the Attach in both constructors; without it the subject would go on notifying a
    // destroyed button.
    Singleton<QMRedrawSubject>::Get()->Detach(this);
}

CButtonCtrl& CButtonCtrl::operator=(const CButtonCtrl& other)
{
    // Unlike the copy constructor, assignment asks for the normal picture to be loaded whatever
    // m_bPaste says.
    if (this != &other)
        Initialize(other, true);
    return *this;
}

void CButtonCtrl::Initialize(const CButtonCtrl& other, bool load)
{
    CopyKindAndPlace(other);
    // In a fresh copy m_bImage is still false at this point, so loading the picture does not
    // change the rectangle copied above.
    SetMouseNormal0Image(other.m_strNormalImage, load, true);
    m_strOverImage = other.m_strOverImage;
    m_strDownImage = other.m_strDownImage;
    m_tooltip = other.m_tooltip;
    m_strSelNormalImage = other.m_strSelNormalImage;
    m_strSelOverImage = other.m_strSelOverImage;
    m_strSelDownImage = other.m_strSelDownImage;
    m_nHintType = other.m_nHintType;
    m_tooltipSel = other.m_tooltipSel;
    m_nButtonType = other.m_nButtonType;
    m_bImage = other.m_bImage;
    m_clrButton = other.m_clrButton;
    m_nAlpha = other.m_nAlpha;
    m_nAnchor = other.m_nAnchor;
    m_strText = other.m_strText;
    m_tipTextFont = other.m_tipTextFont;
    m_tipSelTextFont = other.m_tipSelTextFont;
    m_strSelText = other.m_strSelText;
    m_clrSel = other.m_clrSel;
    m_bSelColorMode = other.m_bSelColorMode;
    m_strParentName = other.m_strParentName;
    m_arrTabTypeList = other.m_arrTabTypeList;
    m_strTabType = other.m_strTabType;
    // The cached picture was drawn from the old caption, colour and size.
    RebuildCache();
}

// Compares the button field by field. A new field that belongs to the button's saved state needs a
// line here as well as in Initialize, Write and Read. The parent name is copied by Initialize but
// does not take part.
bool CButtonCtrl::operator==(const CButtonCtrl& other) const
{
    return m_rectNormal == other.m_rectNormal && m_strName == other.m_strName &&
           m_bImage == other.m_bImage && m_clrButton == other.m_clrButton &&
           m_nButtonType == other.m_nButtonType && m_strNormalImage == other.m_strNormalImage &&
           m_strOverImage == other.m_strOverImage && m_strDownImage == other.m_strDownImage &&
           m_tooltip == other.m_tooltip && m_strSelNormalImage == other.m_strSelNormalImage &&
           m_strSelOverImage == other.m_strSelOverImage &&
           m_strSelDownImage == other.m_strSelDownImage && m_nHintType == other.m_nHintType &&
           m_tooltipSel == other.m_tooltipSel && m_nAlpha == other.m_nAlpha &&
           m_strText == other.m_strText && m_nAnchor == other.m_nAnchor &&
           m_tipTextFont == other.m_tipTextFont && m_tipSelTextFont == other.m_tipSelTextFont &&
           m_strSelText == other.m_strSelText && m_clrSel == other.m_clrSel &&
           m_bSelColorMode == other.m_bSelColorMode &&
           m_arrTabTypeList == other.m_arrTabTypeList && m_strTabType == other.m_strTabType;
}

std::unique_ptr<CWidget> CButtonCtrl::Clone() const
{
    // Goes through the copy constructor, so the clone loads its normal picture only when this
    // button is marked as pasted.
    return std::make_unique<CButtonCtrl>(*this);
}

// Makes a new button from this one as a template. The clone is placed first and gets the user's
// pictures afterwards, because setting the normal picture may resize the rectangle around the
// position just given.
std::unique_ptr<CWidget> CButtonCtrl::Create(const wxPoint& point)
{
    std::unique_ptr<CWidget> clone = Clone();
    // The cast holds because Clone creates a CButtonCtrl.
    auto* button = static_cast<CButtonCtrl*>(clone.get());
    button->Initialize(point);
    Config* config = Singleton<Config>::Get();
    button->m_tooltip = config->m_GlobalTooltip;
    button->SetMouseNormal0Image(config->m_strUserPath[USER_PATH_BUTTON_NORMAL], true, true);
    button->m_strOverImage = config->m_strUserPath[USER_PATH_BUTTON_OVER];
    button->m_strDownImage = config->m_strUserPath[USER_PATH_BUTTON_DOWN];
    return clone;
}

void CButtonCtrl::Initialize(const wxPoint& point)
{
    PlaceAndCount(point, m_nCount, "Button");
    RebuildCache();
}

void CButtonCtrl::SetMouseNormal0Image(const wxString& path, bool load, bool resize)
{
    // A repeated path returns before loading or resizing, so calling this with the name already
    // held has no effect.
    if (path == m_strNormalImage)
        return;
    m_strNormalImage = path;
    // Without loading, or with no project open, the name alone is kept.
    if (!load || !ProjectContext::Current())
        return;
    m_bmpNormal = ProjectContext::Current()->GetBitmap(path);
    // The button takes the picture's size only when it is drawn from pictures; a generated one
    // keeps its rectangle.
    if (m_bmpNormal.IsOk() && resize && m_bImage)
        SetNormalWidgetRect(wxRect(m_rectNormal.x, m_rectNormal.y, m_bmpNormal.GetWidth(),
                                   m_bmpNormal.GetHeight()));
}

wxString CButtonCtrl::BtTypeToKey(int type)
{
    // A type out of range is stored as "normal", which BtTypeToInt turns back into BUTTON_NORMAL.
    if (type < 0 || type > 3)
        return "normal";
    return TYPE_KEYS[type];
}

wxString CButtonCtrl::BtTypeToString(int type)
{
    // For display; stored and exported values use the untranslated key.
    return wxGetTranslation(BtTypeToKey(type));
}

// Reverses BtTypeToKey. "Tab" and "Toggle" are also accepted in small letters, and any unknown
// word, like "Default", gives BUTTON_NORMAL.
int CButtonCtrl::BtTypeToInt(const wxString& name)
{
    if (name == L"Tab" || name == L"tab")
        return BUTTON_TAB;
    if (name == L"Toggle" || name == L"toggle")
        return BUTTON_TOGGLE;
    if (name == L"DayToNight")
        return BUTTON_DAY_TO_NIGHT;
    return BUTTON_NORMAL;
}

void CButtonCtrl::RebuildCache()
{
    // Just drops the picture; the next GetCachedBitmap draws it again, so several changes in a row
    // cost one drawing.
    m_pBmpCache.reset();
}

const wxBitmap* CButtonCtrl::GetCachedBitmap() const
{
    // DrawBmp returns a new bitmap that the cache then owns. An invalid one is kept too, so a
    // picture that cannot be loaded is not tried again at every repaint until RebuildCache is
    // called.
    if (!m_pBmpCache)
        m_pBmpCache.reset(DrawBmp(m_strText, m_clrButton, m_tipTextFont, m_bImage, true,
                                  STATE_NORMAL));
    return m_pBmpCache.get();
}

void CButtonCtrl::Draw(wxDC& dc)
{
    // A project picture can be larger than the button, so drawing is held to its rectangle.
    dc.SetClippingRegion(m_rect);
    const wxBitmap* picture = GetCachedBitmap();
    if (picture && picture->IsOk())
        dc.DrawBitmap(*picture, m_rect.x, m_rect.y, true);
    dc.DestroyClippingRegion();
}

void CButtonCtrl::Optimize(wxArrayString& files)
{
    // Adds the eight picture names the button can refer to, empty ones included. A new picture
    // field has to be added here as well.
    files.Add(m_strNormalImage);
    files.Add(m_strOverImage);
    files.Add(m_strDownImage);
    files.Add(m_tooltip.m_strImage);
    files.Add(m_strSelNormalImage);
    files.Add(m_strSelOverImage);
    files.Add(m_strSelDownImage);
    files.Add(m_tooltipSel.m_strImage);
}

void CButtonCtrl::OnSize()
{
    CWidget::OnSize();
    // A generated picture is drawn at the rectangle's size, so a resize makes the cached one
    // useless.
    RebuildCache();
    Singleton<wxConfigRemember>::Get()->m_btnRemember = *this;
}

void CButtonCtrl::OnUpdate(Event_Type event)
{
    if (event != EVENT_REDRAW_BUTTONS)
        return;
    // The cache goes first so that the refresh below draws a new picture. Manager, view and frame
    // may each be missing, and then there is nothing to refresh.
    RebuildCache();
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    wxView* view = manager ? manager->GetCurrentView() : nullptr;
    if (view && view->GetFrame())
        view->GetFrame()->Refresh(true);
}

// Rendering.

unsigned char* CButtonCtrl::ComputeBtnImage(unsigned char* buffer, int width, int height,
                                            wxColour colour)
{
    // Fills a caller's buffer of width * height * 3 bytes with a rounded bevel. At height 20, rows
    // 0 and 19 are frame, rows 2 to 7 and 13 to 17 are blended, and rows 1, 8 to 12 and 18 are
    // plain, apart from their edge pixels.
    const int W = width, H = height;
    std::fill(buffer, buffer + static_cast<size_t>(W) * H * 3, 0);
    const ChannelRows channels[3] = {ComputeChannel(colour.Red()), ComputeChannel(colour.Green()),
                                     ComputeChannel(colour.Blue())};
    // Table entry of a blended row, or -1; the top rows win over the bottom ones.
    auto blendRow = [&](int y) {
        // On a low button the two ranges overlap. At height 12 the bottom range starts at row 5,
        // but rows 5 to 7 are found here first, so the bottom one keeps rows 8 and 9 with entries
        // 9 and 10.
        for (int i = 0; i < 6; ++i)
            if (y == 2 + i)
                return i;
        for (int i = 0; i < 5; ++i)
            if (y == H - 7 + i)
                return 6 + i;
        return -1;
    };
    for (int y = 0; y < H; ++y)
    {
        for (int x = 0; x < W; ++x)
        {
            unsigned char* px = buffer + 3 * (static_cast<size_t>(y) * W + x);
            const bool outerEdge = x == 0 || x == W - 1;
            const bool innerEdge = x == 1 || x == W - 2;
            enum { MASK, FRAME, PLAIN, BLEND } kind;
            int entry = -1;
            // The order of these tests matters: the rows at the border are settled before blendRow
            // is asked, so on a low button they keep their mask and frame pixels.
            if (y == 0 || y == H - 1)
                kind = (outerEdge || innerEdge) ? MASK : FRAME;
            else if (y == 1 && outerEdge)
                kind = MASK;
            else if (y == 1 && innerEdge)
                kind = FRAME;
            else if (y == H - 2)
                kind = outerEdge ? MASK : innerEdge ? FRAME : PLAIN;
            else if ((entry = blendRow(y)) >= 0)
            {
                // In the first and last blended rows the third pixel from either side stays plain
                // too, which rounds the corners of the blended area.
                const bool plainPair = (entry == 0 || entry == 10) && (x == 2 || x == W - 3);
                kind = outerEdge ? FRAME : (innerEdge || plainPair) ? PLAIN : BLEND;
            }
            else
                kind = outerEdge ? FRAME : PLAIN;

            if (kind == MASK)
            {
                // The mask is written as a whole colour, since it does not depend on the button's
                // channels.
                SetMask(px);
                continue;
            }
            for (int c = 0; c < 3; ++c)
            {
                const ChannelRows& rows = channels[c];
                px[c] = kind == FRAME ? rows.frame : kind == PLAIN ? rows.plain : rows.blend[entry];
            }
        }
    }
    return buffer;
}

// Turns the picture made by ComputeBtnImage into its pressed form in the same buffer. It scales
// the pixels already there, so it must run after that method and once per picture.
unsigned char* CButtonCtrl::ComputeBtnDownImage(unsigned char* buffer, int width, int height)
{
    const int W = width, H = height;
    for (int y = 0; y < H; ++y)
    {
        for (int x = 0; x < W; ++x)
        {
            unsigned char* px = buffer + 3 * (static_cast<size_t>(y) * W + x);
            const bool outerEdge = x == 0 || x == W - 1;
            const bool innerEdge = x == 1 || x == W - 2;
            if (y == H - 1)
            {
                if (outerEdge || innerEdge)
                    SetMask(px);
                else
                    Light(px);
                continue;
            }
            if (y == H - 2)
            {
                if (outerEdge)
                    SetMask(px);
                else if (innerEdge)
                    Light(px);
                // The middle of this row keeps the colour it had; just its edge pixels change.
                continue;
            }
            if (y == 1)
            {
                if (outerEdge)
                {
                    SetMask(px);
                    continue;
                }
                // The second row is darker than the rest, which reads as a shadow under the upper
                // edge.
                Dark(px, 0.7);
            }
            else
                Dark(px, 0.9);
            // Darkening has just altered the mask pixels in the corners of the top row, so they
            // are set again; a changed value would no longer match the mask colour. The left
            // shadow column ends at about 63 percent, 0.9 and then 0.7. On the right edge 100
            // becomes 90 and then 139.
            if (y == 0 && (outerEdge || innerEdge))
                SetMask(px);
            else if (x == 1)
                Dark(px, 0.7);
            else if (x == W - 1)
                Light(px);
        }
    }
    return buffer;
}

// Draws one state with its caption and gives a new bitmap that the caller must delete. The result
// is not null, but it is invalid when the picture is missing or the rectangle is empty, so callers
// test IsOk.
wxBitmap* CButtonCtrl::DrawBmp(const wxString& text, const wxColour& colour, const Tooltip& font,
                               const bool& useImages, bool normalOnly, int state) const
{
    int W = m_rect.width;
    const int H = m_rect.height;
    int wt = 0, ht = 0;
    CalTextSize(text, font, wt, ht);

    wxBitmap bitmap;
    // A button set to use pictures but without a normal one falls through to the generated bevel.
    if (useImages && !m_strNormalImage.empty())
    {
        wxString path;
        // normalOnly makes any state use the normal picture, which is how Export fills in a
        // missing over picture.
        if (normalOnly || state == STATE_NORMAL)
            path = m_strNormalImage;
        else if (state == STATE_OVER)
            path = m_strOverImage;
        else if (state == STATE_DOWN)
            path = m_strDownImage;
        ProjectContext* project = ProjectContext::Current();
        bitmap = project ? project->GetBitmap(path) : wxBitmap();
        // The caption is aligned within the picture's width, while the height stays that of the
        // button's rectangle.
        if (bitmap.IsOk())
            W = bitmap.GetWidth();
    }
    else if (W > 0 && H > 0)
    {
        // wxImage takes over this buffer and releases it with free, so it must come from malloc
        // and must not be freed here.
        auto* buffer = static_cast<unsigned char*>(malloc(static_cast<size_t>(W) * H * 3));
        ComputeBtnImage(buffer, W, H, colour);
        // Normal and over look the same when generated; only the pressed state changes the pixels.
        if (state == STATE_DOWN)
            ComputeBtnDownImage(buffer, W, H);
        bitmap = wxBitmap(wxImage(W, H, buffer));
    }
    if (!bitmap.IsOk())
        return new wxBitmap();

    int x;
    // With a width of 50 and a text of 30, left gives 0, centre 10 and right 20. Text wider than
    // the picture starts at 0 and is cut at the right.
    switch (font.m_nAlign)
    {
    case 0: x = 0; break;
    case 1: x = std::max(0, (W - wt) / 2); break;
    case 2: x = std::max(0, W - wt); break;
    default: x = std::max(0, (m_rect.width - wt) / 2); break;
    }
    const int y = std::max(0, (H - ht) / 2);
    {
        // The block ends the drawing context before the opacity steps below change the bitmap,
        // which must no longer be selected into it.
        wxMemoryDC dc(bitmap);
        dc.SetFont(TooltipFont(font));
        dc.SetTextForeground(font.m_clrText);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.DrawText(text, x, y);
        dc.SetBrush(wxNullBrush);
        dc.SetPen(wxNullPen);
        dc.SelectObject(wxNullBitmap);
    }
    // A project picture gets its opacity without a mask; in a generated one the mask colour marks
    // the corners to be cut out.
    if (useImages)
        ChangeBitmapOpacityNew(bitmap, m_nAlpha);
    else
    {
        ChangeBgColor(bitmap, g_clrMask, 0);
        ChangeBitmapOpacity(bitmap, m_nAlpha, g_clrMask);
    }
    return new wxBitmap(bitmap);
}

void CButtonCtrl::DrawHintBmp(wxBitmap* bitmap, const wxString& text, const wxColour& background,
                              const Tooltip& hint)
{
    if (bitmap)
        DrawHintPicture(*bitmap, text, background, hint);
}

bool CButtonCtrl::SaveStatePicture(const wxString& path, const wxString& text, int state,
                                   bool normalOnly) const
{
    std::unique_ptr<wxBitmap> bitmap;
    // Relies on normal, over and down being consecutive values. A state outside the handled ones
    // leaves the pointer null and ends in false.
    if (state >= STATE_NORMAL && state <= STATE_DOWN)
        bitmap.reset(DrawBmp(text, m_clrButton, m_tipTextFont, m_bImage, normalOnly, state));
    else if (state == STATE_HINT || state == STATE_SEL_HINT)
    {
        const Tooltip& hint = state == STATE_HINT ? m_tooltip : m_tooltipSel;
        int wt = 0, ht = 0;
        CalTextSize(text, hint, wt, ht);
        bitmap = std::make_unique<wxBitmap>();
        // A hint without text has no size; its bitmap stays invalid, and the test below then
        // reports that no file was written.
        if (wt > 0 && ht > 0)
        {
            bitmap->Create(wt, ht);
            DrawHintBmp(bitmap.get(), text, hint.m_clrBackground, hint);
        }
    }
    if (!bitmap || !bitmap->IsOk())
        return false;
    return bitmap->SaveFile(path, wxBITMAP_TYPE_PNG);
}

bool CButtonCtrl::SaveToBmp(const wxString& path, const wxString& text, int state) const
{
    // Passes false for normalOnly, so a picture button draws the state's own picture.
    return SaveStatePicture(path, text, state, false);
}

void CButtonCtrl::MakeMultiBmp()
{
    const wxString project = ProjectFolder();
    if (project.empty() || !PrepareLanguagePictures())
        return;
    wxArrayString written;
    // Bounded by both the language count and the list, whichever is shorter.
    for (size_t i = 0; i < std::min<size_t>(NUM_LANGUAGES, m_vecLanguage.size()); ++i)
    {
        // A local copy: the table below points at its strings, so it must live until the inner
        // loop ends.
        const STMultiLanguageItem item = LanguageShown(i);
        const std::pair<const wxString*, int> steps[] = {
            {&item.m_strNormalImg, STATE_NORMAL},  {&item.m_strOverImg, STATE_OVER},
            {&item.m_strPressImg, STATE_DOWN},     {&item.m_strHintImg, STATE_HINT},
            {&item.m_strSelNormalImg, STATE_NORMAL}, {&item.m_strSelOverImg, STATE_OVER},
            {&item.m_strSelPressImg, STATE_DOWN},  {&item.m_strSelHintImg, STATE_SEL_HINT}};
        for (const auto& step : steps)
        {
            const wxString& text = step.second == STATE_HINT       ? item.m_strHint
                                   : step.second == STATE_SEL_HINT ? item.m_strSelHint
                                                                   : item.m_strText;
            // The language entries hold paths relative to the project, hence the prefix. A picture
            // that cannot be made is left out of the logged list and the loop goes on.
            if (SaveToBmp(project + *step.first, text, step.second))
                written.Add(*step.first);
        }
    }
    wxLogDebug("%s", wxString('-', 81));
    for (const wxString& path : written)
        wxLogDebug("%s", path);
}

// Project element.

wxXmlNode* CButtonCtrl::BuildAppearance(const wxString& name, const wxString& normal,
                                        const wxString& over, const wxString& down,
                                        const Tooltip& hint) const
{
    // The new node belongs to whoever adds it to a parent.
    wxXmlNode* node = NewElement(name);
    node->AddChild(wxCreateNode("NormalImage", normal));
    node->AddChild(wxCreateNode("MouseOverImage", over));
    node->AddChild(wxCreateNode("MouseDownImage", down));
    node->AddChild(BuildTooltip(hint));
    return node;
}

bool CButtonCtrl::Write(wxXmlNode* parent)
{
    wxXmlNode* node = NewElement("Button");
    node->AddChild(wxCreateNode("Index", m_nIndex));
    node->AddChild(wxCreateNode("Name", m_strName));
    WriteParentName(node);
    node->AddChild(wxCreateNode("X", m_rectNormal.x));
    node->AddChild(wxCreateNode("Y", m_rectNormal.y));
    node->AddChild(wxCreateNode("Width", m_rectNormal.width));
    // Height must stay after X, Y and Width, because Read applies the rectangle when it meets the
    // height.
    node->AddChild(wxCreateNode("Height", m_rectNormal.height));
    node->AddChild(wxCreateNode("Type", BtTypeToKey(m_nButtonType)));
    node->AddChild(wxCreateNode("HintType", m_nHintType));
    node->AddChild(BuildAppearance("NormalAppearance", m_strNormalImage, m_strOverImage,
                                   m_strDownImage, m_tooltip));
    // The toggle and day-to-night elements are both written from the same selected fields. Read
    // puts either back into those fields, so the later one wins.
    node->AddChild(BuildAppearance("ToggleAppearance", m_strSelNormalImage, m_strSelOverImage,
                                   m_strSelDownImage, m_tooltipSel));
    wxXmlNode* tab = NewElement("TabAppearance");
    tab->AddChild(wxCreateNode("TabType", m_strTabType));
    for (const wxString& group : m_arrTabTypeList)
        tab->AddChild(wxCreateNode("TabTypeList", group));
    node->AddChild(tab);
    node->AddChild(BuildAppearance("D2NAppearance", m_strSelNormalImage, m_strSelOverImage,
                                   m_strSelDownImage, m_tooltipSel));
    // BuildBehavior may give null, and then no element is written.
    if (wxXmlNode* actions = BuildBehavior())
        node->AddChild(actions);
    node->AddChild(wxCreateNode("IsTransferHint", m_bTransferHint));
    node->AddChild(wxCreateNode("TransferTarget", m_strTransferTarget));
    node->AddChild(wxCreateNode("Anchor", m_nAnchor));
    // Stored inverted: "true" is a button drawn from its colour.
    node->AddChild(wxCreateNode("IsImage", !m_bImage));
    node->AddChild(wxCreateNode("Color", m_clrButton, true));
    node->AddChild(wxCreateNode("Transparence", m_nAlpha));
    node->AddChild(wxCreateNode("Text", m_strText));
    node->AddChild(BuildTooltipFont(m_tipTextFont));
    // The caption's alignment and the selected appearance's caption and colour, which
    // the font element does not carry.
    node->AddChild(wxCreateNode("TextAlign", m_tipTextFont.m_nAlign));
    node->AddChild(wxCreateNode("SelText", m_strSelText));
    wxXmlNode* selFont = BuildTooltipFont(m_tipSelTextFont);
    // Renamed so that Read can tell it from the caption's font, which comes from the same builder.
    selFont->SetName("SelHintFont");
    node->AddChild(selFont);
    node->AddChild(wxCreateNode("SelTextAlign", m_tipSelTextFont.m_nAlign));
    node->AddChild(wxCreateNode("SelColorMode", m_bSelColorMode));
    node->AddChild(wxCreateNode("SelColor", m_clrSel, true));
    node->AddChild(BuildMultiLanguage());
    parent->AddChild(node);
    return true;
}

void CButtonCtrl::ReadAppearance(const wxXmlNode* node, wxString& normal, wxString& over,
                                 wxString& down, Tooltip& hint, bool normalAppearance)
{
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString& name = child->GetName();
        const wxString text = child->GetNodeContent();
        if (name == L"NormalImage")
        {
            // The normal appearance goes through the setter so that its bitmap is loaded, without
            // resizing, since the size comes from the project. An empty name is ignored there,
            // while the selected appearance accepts one.
            if (!normalAppearance)
                normal = text;
            else if (!text.empty())
                SetMouseNormal0Image(text, true, false);
        }
        else if (name == L"MouseOverImage")
            over = text;
        else if (name == L"MouseDownImage")
            down = text;
        else if (name == L"Tooltip")
            ReadTooltip(child, hint);
    }
}

bool CButtonCtrl::Read(const wxXmlNode* node)
{
    if (!node)
        return false;
    // Elements are applied in document order, and one that is absent leaves its field as it was.
    // Unknown names are skipped.
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString& name = child->GetName();
        if (name == L"Index")
            m_nIndex = static_cast<int>(ParseLong(child));
        else if (name == L"Name")
            m_strName = child->GetNodeContent();
        else if (name == L"ParentName")
            ReadParentName(child);
        else if (name == L"X")
            m_rectNormal.x = static_cast<int>(ParseLong(child));
        else if (name == L"Y")
            m_rectNormal.y = static_cast<int>(ParseLong(child));
        else if (name == L"Width")
            m_rectNormal.width = static_cast<int>(ParseLong(child));
        else if (name == L"Height")
        {
            m_rectNormal.height = static_cast<int>(ParseLong(child));
            // Moves the whole rectangle into place once its four values are in; this relies on the
            // order kept by Write.
            SetNormalWidgetRect(m_rectNormal);
        }
        else if (name == L"Type")
            m_nButtonType = BtTypeToInt(child->GetNodeContent());
        else if (name == L"HintType")
            m_nHintType = LeadingNumber(child->GetNodeContent());
        else if (name == L"Text")
            m_strText = child->GetNodeContent();
        else if (name == L"NormalAppearance")
        {
            // For the normal appearance ReadAppearance sets the picture itself and does not touch
            // this argument.
            wxString unused;
            ReadAppearance(child, unused, m_strOverImage, m_strDownImage, m_tooltip, true);
        }
        else if (name == L"ToggleAppearance" || name == L"D2NAppearance")
            ReadAppearance(child, m_strSelNormalImage, m_strSelOverImage, m_strSelDownImage,
                           m_tooltipSel, false);
        else if (name == L"TabAppearance")
        {
            for (wxXmlNode* tab = child->GetChildren(); tab; tab = tab->GetNext())
            {
                if (tab->GetName() == L"TabType")
                    m_strTabType = tab->GetNodeContent();
                else if (tab->GetName() == L"TabTypeList")
                    m_arrTabTypeList.Add(tab->GetNodeContent());
            }
        }
        else if (name == L"ActionType")
            ReadBehavior(child);
        else if (name == L"IsTransferHint")
            wxParseNode(child, m_bTransferHint, true);
        else if (name == L"TransferTarget")
            m_strTransferTarget = child->GetNodeContent();
        else if (name == L"Anchor")
            m_nAnchor = static_cast<int>(ParseLong(child));
        else if (name == L"Transparence")
            m_nAlpha = static_cast<int>(ParseLong(child));
        else if (name == L"IsImage")
        {
            // Undoes the inversion made by Write: "true" gives m_bImage = false. True is also the
            // fallback, so a value that cannot be parsed means a generated button.
            bool generated = true;
            wxParseNode(child, generated, true);
            m_bImage = !generated;
        }
        else if (name == L"Color")
            wxParseNode(child, m_clrButton, *wxWHITE);
        else if (name == L"HintFont")
            ReadTooltipFont(child, m_tipTextFont);
        else if (name == L"TextAlign")
            m_tipTextFont.m_nAlign = static_cast<int>(ParseLong(child));
        else if (name == L"SelText")
            m_strSelText = child->GetNodeContent();
        else if (name == L"SelHintFont")
            ReadTooltipFont(child, m_tipSelTextFont);
        else if (name == L"SelTextAlign")
            m_tipSelTextFont.m_nAlign = static_cast<int>(ParseLong(child));
        else if (name == L"SelColorMode")
            wxParseNode(child, m_bSelColorMode, true);
        else if (name == L"SelColor")
            wxParseNode(child, m_clrSel, m_clrSel);
        else if (name == const_strMultiLng_Dir)
            ReadMultiLanguage(child);
    }
    // The fields were set directly, so a picture drawn earlier may no longer match them.
    RebuildCache();
    return true;
}

// Player configuration.

bool CButtonCtrl::Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outFolder,
                         const wxString& tourName, const wxString& ownerName,
                         const wxSize& windowSize, SceneType sceneType)
{
    CPublishProgressDialog slice(progress, 0, 100);
    slice.Update(10, true, wxString());
    // Held by the smart pointer until the end, where release gives it to the parent; an early exit
    // would free it.
    std::unique_ptr<wxXmlNode> element(NewPlayerElement("QMButton"));
    slice.Update(20, true, wxString());
    AddPlayerIdentity(element.get(), *this);
    AddPlayerBounds(element.get(), *this);
    slice.Update(30, true, wxString());

    // Names as they become file and archive entry names.
    const wxString name = MakeSafeFileName(m_strName);
    const wxString owner = MakeSafeFileName(ownerName);
    const wxString tour = MakeSafeFileName(tourName);
    const ProjectContext* context = ProjectContext::Current();
    // State pictures are drawn in the project's main window folder and copied into the tour from
    // there. Without a project the path is empty and nothing is drawn.
    const wxString render = context ? context->GetMainWindowFolder() : wxString();
    const wxString imagesFolder = outFolder + "images/";
    const wxString imagesArchive = outFolder + "images_" + tour + ".zip";
    const wxString resourcesFolder = outFolder + "resources/";
    const wxString resourcesArchive = outFolder + "resources_" + tour + ".zip";

    EnsurePublishFolder(imagesFolder);
    const wxString stateFiles[3] = {name + "_Normal.png", name + "_Over.png", name + "_Press.png"};
    // A picture button without an over picture uses its normal one for that state instead of an
    // empty path.
    const bool overFromNormal = m_bImage && !m_strNormalImage.empty() && m_strOverImage.empty();
    const bool pressFromNormal = overFromNormal && m_strDownImage.empty();
    if (!render.empty())
    {
        SaveStatePicture(render + stateFiles[0], m_strText, STATE_NORMAL, false);
        SaveStatePicture(render + stateFiles[1], m_strText, STATE_OVER, overFromNormal);
        SaveStatePicture(render + stateFiles[2], m_strText, STATE_DOWN, pressFromNormal);
    }
    wxHashMapString copies, entries;
    for (const wxString& file : stateFiles)
    {
        // Each picture takes two steps: from the project folder into images/, then from there into
        // the archive under the same relative name. The copy has to be finished before
        // AddFilesToZip reads it.
        copies[render + file] = imagesFolder + file;
        entries["images/" + file] = imagesFolder + file;
    }
    if (ProjectContext* project = ProjectContext::Current())
        project->ExtractZipFiles(copies);
    ArchiveUtilities::AddFilesToZip(entries, imagesArchive, 0);
    element->AddChild(wxCreateNode("normalText", "images/" + stateFiles[0]));
    element->AddChild(wxCreateNode("overText", "images/" + stateFiles[1]));
    element->AddChild(wxCreateNode("pressText", "images/" + stateFiles[2]));

    EnsurePublishFolder(resourcesFolder);
    // Each hint picture goes straight into the tour: the project's own picture where the
    // hint names one, else its text drawn; an empty hint has none and names none.
    const auto hintFile = [&](const Tooltip& hint, const wxString& drawn, int state) {
        // WriteHintPicture calls the inner function when the hint's text has to be drawn, and the
        // file name is all that is kept of its result.
        return FileNameOf(WriteHintPicture(hint, drawn, resourcesFolder, [&](const wxString& path) {
            return SaveToBmp(path, hint.m_strHint, state);
        }));
    };
    const wxString hintFiles[2] = {hintFile(m_tooltip, name + "_Hint.png", STATE_HINT),
                                   hintFile(m_tooltipSel, name + "_SelHint.png", STATE_SEL_HINT)};
    // Emptied before reuse, or the state pictures would go into the resources archive as well.
    entries.clear();
    for (const wxString& file : hintFiles)
    {
        if (!file.empty())
            entries["resources/" + file] = resourcesFolder + file;
    }
    ArchiveUtilities::AddFilesToZip(entries, resourcesArchive, 0);
    // An empty hint still gets its element, with an empty value instead of a path.
    const wxString hintKeys[2] = {"hint", "selhint"};
    for (int k = 0; k < 2; ++k)
        element->AddChild(wxCreateNode(
            hintKeys[k], hintFiles[k].empty() ? wxString() : "resources/" + hintFiles[k]));
    slice.Update(40, true, wxString());

    // The player reads the type by its stored name, whatever the interface language.
    element->AddChild(wxCreateNode("ButtonType", BtTypeToKey(m_nButtonType)));
    if (m_nButtonType == BUTTON_TAB)
    {
        element->AddChild(wxCreateNode("TabType", m_strTabType));
        for (const wxString& group : m_arrTabTypeList)
            element->AddChild(wxCreateNode("TabTypeList", group));
    }
    else if (m_nButtonType == BUTTON_TOGGLE || m_nButtonType == BUTTON_DAY_TO_NIGHT)
    {
        element->AddChild(wxCreateNode("action", wxString("switchToParityScene()")));
        // The selected look comes either from one colour and caption or from the three selected
        // pictures.
        if (m_bSelColorMode)
            ExportSelectedColour(element.get(), render, resourcesFolder, imagesArchive, owner,
                                 name);
        else
            ExportSelectedImages(element.get(), resourcesFolder, imagesArchive, owner, name);
        ExportToolTip(m_tooltipSel, element.get(), &slice, outFolder, tourName, ownerName,
                      windowSize, sceneType, true);
    }
    // Progress goes on from 40, or from 60 once the hint target is written, so the next step
    // reports 60 or 80.
    int base = 40;
    if (m_bTransferHint)
    {
        element->AddChild(wxCreateNode("hintTarget", m_strTransferTarget));
        slice.Update(60, true, wxString());
        base = 60;
    }
    element->AddChild(wxCreateNode("tabGroup", wxString("Default")));
    slice.Update(base + 20, true, wxString());
    wxLogInfo("%s", m_strName);

    ExportBehaviors(*this, element.get(), &slice, outFolder, tourName, ownerName, windowSize,
                    sceneType);
    // This is the widget's own ExtractZipFiles, which gives an XML node, not the project's method
    // of the same name used above.
    if (context && context->HasPublishSettings() && context->IsMultiLanguage())
        element->AddChild(ExtractZipFiles(outFolder));
    // Ownership passes to the parent here, after the element is complete.
    parent->AddChild(element.release());
    return true;
}

void CButtonCtrl::ExportSelectedColour(wxXmlNode* element, const wxString& renderFolder,
                                       const wxString& resourcesFolder,
                                       const wxString& imagesArchive, const wxString& ownerName,
                                       const wxString& name)
{
    const wxString kinds[3] = {"normal", "press", "over"};
    const wxString files[3] = {name + "_Toggle_Normal.png", name + "_Toggle_Press.png",
                               name + "_Toggle_Over.png"};
    // The picture is generated from the selected colour, with images off, and the one drawing
    // serves normal, press and over alike.
    std::unique_ptr<wxBitmap> picture(
        DrawBmp(m_strSelText, m_clrSel, m_tipSelTextFont, false, false, STATE_NORMAL));
    wxHashMapString copies, entries;
    for (int k = 0; k < 3; ++k)
    {
        if (!renderFolder.empty() && picture->IsOk())
            picture->SaveFile(renderFolder + files[k], wxBITMAP_TYPE_PNG);
        // Drawn under the project folder and moved into resources/ from there, as Export does with
        // its state pictures.
        copies[renderFolder + files[k]] = resourcesFolder + files[k];
    }
    if (ProjectContext* project = ProjectContext::Current())
        project->ExtractZipFiles(copies);
    wxString imageKeys[3], textKeys[3];
    for (int k = 0; k < 3; ++k)
    {
        // Each state gets two entry names for the same file. For owner "s1" and name "b1" the
        // normal state has images/togButton_normal_s1_b1_2.png as image and
        // images/togButton_normal_s1_b1.png as text. The order normal, press, over must match
        // `files` and the elements below.
        const wxString stem = SELECTED_PREFIX + kinds[k] + "_" + ownerName + "_" + name;
        const wxString extension = PathExtension(files[k]);
        imageKeys[k] = stem + "_2." + extension;
        textKeys[k] = stem + "." + extension;
        entries[imageKeys[k]] = resourcesFolder + files[k];
        entries[textKeys[k]] = resourcesFolder + files[k];
    }
    ArchiveUtilities::AddFilesToZip(entries, imagesArchive, 0);
    element->AddChild(wxCreateNode("selectNormalImg", imageKeys[0]));
    element->AddChild(wxCreateNode("selectPressImg", imageKeys[1]));
    element->AddChild(wxCreateNode("selectOverImg", imageKeys[2]));
    element->AddChild(wxCreateNode("selectNormalText", textKeys[0]));
    element->AddChild(wxCreateNode("selectPressText", textKeys[1]));
    element->AddChild(wxCreateNode("selectOverText", textKeys[2]));
}

void CButtonCtrl::ExportSelectedImages(wxXmlNode* element, const wxString& resourcesFolder,
                                       const wxString& imagesArchive, const wxString& ownerName,
                                       const wxString& name)
{
    // Ties each state to its picture and its two element names, so the loop can treat the three
    // alike.
    const struct
    {
        const char* kind;
        const wxString* image;
        const char* imageKey;
        const char* textKey;
    } kinds[3] = {{"normal", &m_strSelNormalImage, "selectNormalImg", "selectNormalText"},
                  {"press", &m_strSelDownImage, "selectPressImg", "selectPressText"},
                  {"over", &m_strSelOverImage, "selectOverImg", "selectOverText"}};
    const bool haveProject = ProjectContext::Current() != nullptr;
    for (const auto& kind : kinds)
    {
        const wxString& image = *kind.image;
        // A state without a picture writes an empty text element and no image element.
        if (image.empty())
        {
            element->AddChild(wxCreateNode(kind.textKey, wxString()));
            continue;
        }
        const wxString staged = resourcesFolder + FileNameOf(image);
        const wxString stem = SELECTED_PREFIX + kind.kind + "_" + ownerName + "_" + name;
        const wxString extension = PathExtension(image);
        if (haveProject)
        {
            wxHashMapString copies;
            copies[image] = staged;
            if (ProjectContext* project = ProjectContext::Current())
                project->ExtractZipFiles(copies);
        }
        const wxString imageEntry = stem + "_2." + extension;
        wxHashMapString entries;
        entries[imageEntry] = staged;
        // Must be packed before the caption is drawn, because the caption is saved over the same
        // staged file.
        ArchiveUtilities::AddFilesToZip(entries, imagesArchive, 0);
        element->AddChild(wxCreateNode(kind.imageKey, imageEntry));

        // The caption alone on a transparent picture, laid over the image by the player.
        int wt = 0, ht = 0;
        CalTextSize(m_strSelText, m_tipSelTextFont, wt, ht);
        if (wt > 0 && ht > 0)
        {
            wxBitmap caption(wt, ht);
            {
                // The context has to let go of the bitmap before its opacity is changed, hence the
                // block.
                wxMemoryDC dc(caption);
                dc.SetFont(TooltipFont(m_tipSelTextFont));
                dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
                dc.SetTextForeground(m_tipSelTextFont.m_clrText);
                dc.SetPen(*wxTRANSPARENT_PEN);
                dc.SetBrush(wxBrush(g_clrMask, wxBRUSHSTYLE_SOLID));
                // One pixel larger on each side, so the whole bitmap is covered with the mask
                // colour that ChangeBitmapOpacity is given below.
                dc.DrawRectangle(-1, -1, wt + 2, ht + 2);
                dc.DrawText(m_strSelText, 0, 0);
                dc.SelectObject(wxNullBitmap);
            }
            ChangeBitmapOpacity(caption, 100, g_clrMask);
            caption.SaveFile(staged, wxBITMAP_TYPE_PNG);
        }
        const wxString textEntry = stem + "." + extension;
        // Cleared so that the image entry is not packed a second time with the caption's pixels.
        entries.clear();
        entries[textEntry] = staged;
        ArchiveUtilities::AddFilesToZip(entries, imagesArchive, 0);
        element->AddChild(wxCreateNode(kind.textKey, textEntry));
        // The archive has its copy by now, and the staged file was only a stopover.
        wxRemoveFile(staged);
    }
}

void CButtonCtrl::ExportToolTip(const Tooltip& hint, wxXmlNode* element, CPublishProgressDialog*,
                                const wxString& outFolder, const wxString& tourName,
                                const wxString& ownerName, const wxSize&, SceneType,
                                bool selected)
{
    // The same method serves both hints; `selected` changes the element names and the archive
    // entry.
    const wxString key = selected ? "selectHint" : "hint";
    if (!hint.m_strImage.empty())
    {
        if (ProjectContext::Current())
        {
            const wxString resourcesFolder = outFolder + "resources/";
            const wxString staged = resourcesFolder + FileNameOf(hint.m_strImage);
            // For owner "s1", button "b1" and a PNG this gives resources/s1_toggleBtn_b1.png when
            // selected and resources/s1_b1.png otherwise, so the two hints do not overwrite each
            // other.
            const wxString entry = "resources/" + MakeSafeFileName(ownerName) + "_" +
                                   (selected ? "toggleBtn_" : "") + MakeSafeFileName(m_strName) +
                                   "." + PathExtension(hint.m_strImage);
            StageAndPack(hint.m_strImage, staged, entry,
                         outFolder + "resources_" + MakeSafeFileName(tourName) + ".zip");
            wxXmlNode* child = NewElement(key);
            child->AddChild(wxCreateNode("hintValue", entry));
            // Removed after StageAndPack has put it into the archive; the player element names the
            // entry, not this file.
            wxRemoveFile(staged);
            element->AddChild(child);
        }
    }
    else if (!hint.m_strHint.empty())
    {
        wxXmlNode* child = NewElement(key);
        // A text hint carries its font and colours in the element, so the player can draw it
        // without a picture.
        FontStruct(hint.m_strFaceName, hint.m_nPointSize, hint.m_bBold, hint.m_bItalic,
                   hint.m_clrText, hint.m_clrBackground, hint.m_clrBorder, true, 0)
            .Export(child, true);
        child->AddChild(wxCreateNode("hintValue", hint.m_strHint));
        element->AddChild(child);
    }
    // Both times are written even when the hint has neither picture nor text. They are scaled by
    // 1000, so 2 becomes 2000.
    element->AddChild(wxCreateNode(selected ? "selectHintTriggerTime" : "hintTriggerTime",
                                   1000 * hint.Time1));
    element->AddChild(wxCreateNode(selected ? "selectHintDisplayTime" : "hintDisplayTime",
                                   1000 * hint.Time2));
}
