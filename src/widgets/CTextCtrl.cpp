/*
 * Draws a text widget for the editor and publishes it for the player. One renderer, DrawBmp, feeds
 * both paths: RenderCache keeps its masked result for Draw to paint, while Export asks for three
 * unmasked pictures, saves them as PNG files and names them in the player's XML. The cache depends
 * on text, font, wrapping, underline style and size; construction, copying, placing, resizing and
 * a successful Read render it again. RenderCache is private, so code that sets the public fields
 * directly needs a call such as OnSize to refresh it.
 */
#include "widgets/CTextCtrl.h"

#include "model/ImageOps.h"
#include "model/ModelReading.h"
#include "model/NumberText.h"
#include "model/ProjectContext.h"
#include "model/XmlNode.h"
#include "prefs/ArchiveUtilities.h"
#include "publish/CPublishProgressDialog.h"
#include "widgets/WidgetExport.h"
#include "widgets/WidgetReading.h"
#include "wxWidgetsEx/FontFaceMap.h"
#include "wxWidgetsEx/wxTextWrapperEx.h"

#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CTextCtrl, wxDialog);

// These words go into project files and also serve as translation keys, so changing one would make
// saved styles and translations stop matching.
const wxString CTextCtrl::UNDERLINE_ALWAYS = "Always Underline";
const wxString CTextCtrl::UNDERLINE_HOVER = "Hover Underline";
const wxString CTextCtrl::UNDERLINE_NEVER = "Never Underline";

namespace
{
// Draws the text (wrapped to `width` when `wrap`) into the rectangle starting at (x, 0);
// `width` and `height` receive the laid-out extent. False when nothing was drawn.
bool TextToBitmap(wxBitmap& target, const wxString& text, const wxFont& font, int& width,
                  int& height, bool wrap, const wxColour& colour, int alignment, int x)
{
    // Wrapping needs a positive width to break against; without wrapping the incoming width is
    // ignored, since measuring overwrites it.
    if ((wrap && width < 1) || text.empty() || !font.IsOk())
        return false;
    wxString shown = text;
    {
        // A memory DC needs a bitmap to measure on, so one of a single pixel serves; the target
        // stays untouched until the extent is known to be usable.
        wxBitmap scratch(1, 1);
        wxMemoryDC measure(scratch);
        measure.SetFont(font);
        if (wrap)
        {
            wxTextWrapperEx wrapper;
            // The same variable carries the limit in and the extent out, so the original limit is
            // gone after this call.
            shown = wrapper.Wrap(measure, text, width, height);
        }
        else
            measure.GetTextExtent(text, &width, &height);
    }
    if (width < 1 || height < 1)
        return false;
    wxMemoryDC dc(target);
    dc.SetFont(font);
    dc.SetTextForeground(colour);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // The rectangle is just the laid-out block, so the alignment only shifts shorter lines within
    // it; x places the block inside the widget.
    dc.DrawLabel(shown, wxRect(x, 0, width, height), alignment);
    return true;
}
} // namespace

wxString CTextCtrl::UnderlineToKey(const wxString& style)
{
    // Display text is recognised only in the current interface language. Any other word comes back
    // unchanged, matches no constant and makes IsUnderlined answer false.
    for (const wxString* key : {&UNDERLINE_ALWAYS, &UNDERLINE_HOVER, &UNDERLINE_NEVER})
        if (style == *key || style == wxGetTranslation(*key))
            return *key;
    return style;
}

CTextCtrl::CTextCtrl()
    : m_clrLink(0, 0, 0),
      m_clrVisited(255, 0, 0),
      m_clrActive(0, 0, 255),
      m_strOpacity("100"),
      m_strUnderlineStyle(UNDERLINE_ALWAYS),
      m_bWrap(true)
{
    m_strText = "Text";
    m_bResizable = true;
    m_tipFont.m_strFaceName = "Arial";
    m_tipFont.m_nPointSize = 10;
    m_tipFont.m_bBold = false;
    m_tipFont.m_bItalic = false;
    m_tipFont.m_clrText = *wxBLACK;
    m_tipFont.m_nAlign = 0;
    SetUpKind(WIDGET_TEXT, "Text", wxSize(100, 20));
    RenderCache();
}

// Delegates to the default constructor so that members Initialize does not copy still get their
// starting values. The flag passed on has no effect, as Initialize leaves that parameter unnamed.
CTextCtrl::CTextCtrl(const CTextCtrl& other) : CTextCtrl()
{
    Initialize(other, other.m_bPaste);
}

CTextCtrl& CTextCtrl::operator=(const CTextCtrl& other)
{
    if (this != &other)
        Initialize(other, true);
    return *this;
}

// The cached bitmap is not taken over but rendered from the copied fields, so the call at the end
// must stay last.
void CTextCtrl::Initialize(const CTextCtrl& other, bool)
{
    CopyKindAndPlace(other);
    m_bResizable = other.m_bResizable;
    m_nAnchor = other.m_nAnchor;
    m_clrLink = other.m_clrLink;
    m_clrVisited = other.m_clrVisited;
    m_clrActive = other.m_clrActive;
    m_strOpacity = other.m_strOpacity;
    m_strText = other.m_strText;
    m_tipFont = other.m_tipFont;
    m_strUnderlineStyle = other.m_strUnderlineStyle;
    m_bWrap = other.m_bWrap;
    RenderCache();
}

// Opacity is compared as text, so "100" and "0100" count as different.
bool CTextCtrl::operator==(const CTextCtrl& other) const
{
    return m_rectNormal == other.m_rectNormal && m_strName == other.m_strName &&
           m_nAnchor == other.m_nAnchor && m_clrLink == other.m_clrLink &&
           m_clrVisited == other.m_clrVisited && m_clrActive == other.m_clrActive &&
           m_strOpacity == other.m_strOpacity && m_strText == other.m_strText &&
           m_tipFont == other.m_tipFont && m_bWrap == other.m_bWrap &&
           m_strUnderlineStyle == other.m_strUnderlineStyle;
}

std::unique_ptr<CWidget> CTextCtrl::Clone() const
{
    return std::make_unique<CTextCtrl>(*this);
}

// Moves the text, names it by its type and Index and shows the new name.
void CTextCtrl::Initialize(const wxPoint& point)
{
    PlaceAndCount(point, m_nIndex, GetWidgetTypeName());
    m_strText = m_strName;
    RenderCache();
}

void CTextCtrl::Optimize(wxArrayString&)
{
}

// The bitmap has the size of m_rect, so it is rendered again after the base class has handled the
// change.
void CTextCtrl::OnSize()
{
    CWidget::OnSize();
    RenderCache();
}

bool CTextCtrl::IsUnderlined(bool hovered) const
{
    return m_strUnderlineStyle == UNDERLINE_ALWAYS ||
           (hovered && m_strUnderlineStyle == UNDERLINE_HOVER);
}

// Uses the plain text colour and the state without the mouse even for a text with actions, whose
// published normal picture takes m_clrLink instead.
void CTextCtrl::RenderCache()
{
    m_pBmpCache = DrawBmp(m_tipFont.m_clrText, IsUnderlined(false), false);
}

int CTextCtrl::Align2System(int alignment)
{
    if (alignment == 1)
        return wxALIGN_CENTER_HORIZONTAL;
    if (alignment == 2)
        return wxALIGN_RIGHT;
    return 0;
}

// The smaller ratio wins, so the content fits both ways: 200 by 100 available for content of 400
// by 400 gives min(0.5, 0.25) = 0.25. Neither side of the content may be 0.
double CTextCtrl::GetBestsizeZoomFactor(const wxSize& available, const wxSize& content)
{
    return std::min(static_cast<double>(available.x) / content.x,
                    static_cast<double>(available.y) / content.y);
}

int CTextCtrl::GetOpacity() const
{
    long value = 0;
    return ParseCLong(m_strOpacity, value) ? static_cast<int>(value) : 0;
}

// The result is never a null pointer: an area without size gives an invalid bitmap.
// DrawBmpForExport relies on this when it dereferences the result.
std::unique_ptr<wxBitmap> CTextCtrl::DrawBmp(wxColour colour, bool underline,
                                             bool forExport) const
{
    const int width = m_rect.width, height = m_rect.height;
    if (width < 1 || height < 1)
        return std::make_unique<wxBitmap>();
    auto bitmap = std::make_unique<wxBitmap>(NewMaskBitmap(width, height));
    if (!m_strText.empty())
    {
        // Measured and drawn in the face that is really used.
        Tooltip drawn = m_tipFont;
        // Measuring takes this record and MakeFont takes its fields, so both use the same face
        // while m_tipFont keeps the stored name.
        drawn.m_strFaceName = FontFaceMap::InstalledFace(m_tipFont.m_strFaceName);
        const wxFont font = FontFaceMap::MakeFont(drawn.m_strFaceName, drawn.m_nPointSize,
                                                  drawn.m_bBold, drawn.m_bItalic, underline);
        int textWidth = 0, textHeight = 0;
        CalTextSize(m_strText, drawn, textWidth, textHeight);
        int x = 0;
        // In a widget 100 wide, a text of 40 starts at 30 when centred and at 60 on the right. One
        // wider than the widget starts at 0, so its beginning stays visible.
        if (m_tipFont.m_nAlign == 1)
            x = std::max(0, (width - textWidth) / 2);
        else if (m_tipFont.m_nAlign == 2)
            x = std::max(0, width - textWidth);
        int w = width, h = 0;
        TextToBitmap(*bitmap, m_strText, font, w, h, m_bWrap, colour,
                     Align2System(m_tipFont.m_nAlign), x);
    }
    // Pictures for export keep the plain mask colour; their image marks it transparent.
    if (!forExport)
        ApplyMask(*bitmap);
    return bitmap;
}

void CTextCtrl::DrawBmpForExport(wxBitmap& target, wxColour colour, bool underline) const
{
    target = *DrawBmp(colour, underline, true);
}

void CTextCtrl::Draw(wxDC& dc)
{
    dc.SetClippingRegion(m_rect);
    if (m_pBmpCache && m_pBmpCache->IsOk())
    {
        wxBitmap shown = *m_pBmpCache;
        const int opacity = GetOpacity();
        // Opacity is applied at each paint and is not part of the cache, so changing it needs no
        // new rendering.
        if (opacity != 100)
            ChangeBitmapOpacityNew(shown, opacity);
        dc.DrawBitmap(shown, m_rect.x, m_rect.y, true);
    }
    dc.DestroyClippingRegion();
}

bool CTextCtrl::Read(const wxXmlNode* node)
{
    const auto property = [this](wxXmlNode* child, const wxString& name) {
        // The shared helper gets the first look at each child; a name that neither it nor the
        // chain below knows is ignored.
        if (ReadActionsAndAnchor(*this, child, name))
            return;
        if (name == L"normalcolor")
            m_clrLink = ReadColour(child);
        else if (name == L"Overcolor")
            m_clrVisited = ReadColour(child);
        else if (name == L"presscolor")
            m_clrActive = ReadColour(child);
        else if (name == L"UnderlineStyle")
            m_strUnderlineStyle = UnderlineToKey(child->GetNodeContent());
        else if (name == L"Text")
            m_strText = child->GetNodeContent();
        else if (name == L"HintFont")
            ReadTooltipFont(child, m_tipFont);
        else if (name == L"Wrap")
            wxParseNode(child, m_bWrap, true);
        else if (name == L"Opacity")
            m_strOpacity = child->GetNodeContent();
        else if (name == L"Align")
            m_tipFont.m_nAlign = ReadInt(child);
    };
    // A failed read returns before rendering and leaves the previous cache in place.
    if (!ReadWidgetElement(*this, node, property))
        return false;
    RenderCache();
    return true;
}

bool CTextCtrl::Write(wxXmlNode* parent)
{
    wxXmlNode* node = NewProjectElement("Text", *this);
    AddActionsAndAnchor(node, *this);
    node->AddChild(wxCreateNode("normalcolor", m_clrLink, true));
    node->AddChild(wxCreateNode("Overcolor", m_clrVisited, true));
    node->AddChild(wxCreateNode("presscolor", m_clrActive, true));
    node->AddChild(wxCreateNode("UnderlineStyle", m_strUnderlineStyle));
    node->AddChild(wxCreateNode("Text", m_strText));
    node->AddChild(BuildTooltipFont(m_tipFont));
    node->AddChild(wxCreateNode("Wrap", m_bWrap));
    node->AddChild(wxCreateNode("Opacity", m_strOpacity));
    // The alignment lives in the font record but is stored as an element of its own, which Read
    // puts back into the record.
    node->AddChild(wxCreateNode("Align", m_tipFont.m_nAlign));
    parent->AddChild(node);
    return true;
}

bool CTextCtrl::Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outFolder,
                       const wxString& tourName, const wxString& ownerName,
                       const wxSize& windowSize, SceneType sceneType)
{
    CPublishProgressDialog slice(progress, 0, 100);
    slice.Update(10, true, wxString());
    // The pointer owns the element until release hands it to the parent at the end.
    std::unique_ptr<wxXmlNode> element(NewPlayerElement("QMText"));
    slice.Update(20, true, wxString());
    element->AddChild(wxCreateNode("name", m_strName));
    element->AddChild(wxCreateNode("alpha", m_strOpacity));
    element->AddChild(wxCreateNode("zOrder", GetPriority()));
    element->AddChild(wxCreateNode("location", PlayerLocation(m_nAnchor)));
    AddPlayerBounds(element.get(), *this);

    const wxString name = MakeSafeFileName(m_strName);
    // The order normal, over, pressed also holds for the colours and underlines below, so index i
    // means the same state in all three.
    const wxString files[3] = {name + "_normal.png", name + "_Over.png", name + "_Down.png"};
    const ProjectContext* context = ProjectContext::Current();
    const wxString renderFolder = context ? context->GetMainWindowFolder() : wxString();
    if (!renderFolder.empty())
    {
        const wxString images = outFolder + "images/";
        EnsurePublishFolder(images);
        // The link colour is used only when the text has actions; otherwise the normal picture
        // keeps the text colour.
        const wxColour colours[3] = {GetBehaviors().empty() ? m_tipFont.m_clrText : m_clrLink,
                                     m_clrActive, m_clrVisited};
        // Pressing happens with the mouse on the text, so the pressed picture is underlined like
        // the hovered one.
        const bool underlined[3] = {IsUnderlined(false), IsUnderlined(true), IsUnderlined(true)};
        wxHashMapString copies, entries;
        for (int i = 0; i < 3; ++i)
        {
            wxBitmap picture;
            DrawBmpForExport(picture, colours[i], underlined[i]);
            if (picture.IsOk())
            {
                wxImage image = picture.ConvertToImage();
                // The export rendering has a plain ground in g_clrMask; declaring that colour as
                // the mask is what makes it transparent in the PNG.
                image.SetMaskColour(g_clrMask.Red(), g_clrMask.Green(), g_clrMask.Blue());
                image.SaveFile(renderFolder + files[i], wxBITMAP_TYPE_PNG);
            }
            // One map leads from the rendered file to its published place, the other from the name
            // inside the archive to that published file, so the copying has to come before
            // AddFilesToZip.
            copies[renderFolder + files[i]] = images + files[i];
            entries["images/" + files[i]] = images + files[i];
        }
        if (ProjectContext* project = ProjectContext::Current())
            project->ExtractZipFiles(copies);
        wxLogMessage("Text bmp strNameN: %s , dst path : %s\n", renderFolder + files[0],
                     images + files[0]);
        ArchiveUtilities::AddFilesToZip(
            entries, outFolder + "images_" + MakeSafeFileName(tourName) + ".zip", 0);
    }
    element->AddChild(wxCreateNode("normalImg", "images/" + files[0]));
    element->AddChild(wxCreateNode("overImg", "images/" + files[1]));
    element->AddChild(wxCreateNode("pressImg", "images/" + files[2]));
    ExportBehaviors(*this, element.get(), &slice, outFolder, tourName, ownerName, windowSize,
                    sceneType);
    parent->AddChild(element.release());
    return true;
}
