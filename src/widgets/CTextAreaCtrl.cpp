/*
 * Shows a scrollable box of text or pictures, edits it as project XML and publishes it for the
 * player. The content is rendered ahead of time: DrawTAData picks one item, SetText or SetImage
 * turns it into m_bmpContent and sets the overflow flags, and Draw then only composes that bitmap
 * with background, border and scroll bars. Because wrapping depends on the font, the wrap setting
 * and the rectangle, these must be in place before rendering, and a new size renders again. Export
 * hands each item to CTAData, which calls back into SetText for items that have only text.
 */
#include "widgets/CTextAreaCtrl.h"

#include "model/ImageOps.h"
#include "model/ModelReading.h"
#include "model/ProjectContext.h"
#include "model/XmlNode.h"
#include "publish/CPublishProgressDialog.h"
#include "widgets/ScrollBarExport.h"
#include "widgets/WidgetExport.h"
#include "widgets/WidgetReading.h"
#include "wxWidgetsEx/FontFaceMap.h"
#include "wxWidgetsEx/wxTextWrapperEx.h"

#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/xml/xml.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CTextAreaCtrl, wxDialog);

int CTextAreaCtrl::m_nCount = 0;

// These keys are written to the project and compared when publishing, so a changed spelling would
// no longer match projects already saved.
const wxString CTextAreaCtrl::SOURCE_NONE = "None";
const wxString CTextAreaCtrl::SOURCE_SCENE = "Scene";
const wxString CTextAreaCtrl::SOURCE_MAP = "Map";
const wxString CTextAreaCtrl::SOURCE_COMPONENT_HINT = "Component Hint";

namespace
{
// Room kept for a vertical scroll bar when the text is wider than the area.
const int SCROLL_BAR_RESERVE = 18;

// x of a block `inner` wide inside `outer` for the alignment flags; centre wins.
int AlignedX(unsigned int align, int outer, int inner)
{
    // With outer 100 and inner 60, centre gives 20, right gives 40 and left 0. A block wider than
    // the area gets a negative x when centred or right-aligned, so its left part is cut off.
    if (align & wxALIGN_CENTER_HORIZONTAL)
        return (outer - inner) / 2;
    if (align & wxALIGN_RIGHT)
        return outer - inner;
    return 0;
}
} // namespace

wxString CTextAreaCtrl::SourceToKey(const wxString& source)
{
    // Accepts the key itself or its translation in the current language, so the stored value does
    // not depend on the language. An unknown source comes back unchanged and then matches none of
    // the cases in the export.
    for (const wxString* key : {&SOURCE_NONE, &SOURCE_SCENE, &SOURCE_MAP, &SOURCE_COMPONENT_HINT})
        if (source == *key || source == wxGetTranslation(*key))
            return *key;
    return source;
}

CTextAreaCtrl::CTextAreaCtrl()
    : m_clrBackground(213, 223, 233, 255),
      m_clrBorder(0, 153, 255, 255),
      m_strFaceName("Arial"),
      m_nPointSize(10),
      m_clrText(*wxBLACK),
      m_bWrap(true),
      m_bBold(false),
      m_bItalic(false),
      m_nAlign(0),
      m_strDataSource(SOURCE_NONE),
      m_bInitialHide(false),
      m_bHorzOverflow(false),
      m_bVertOverflow(false)
{
    m_clrScrollBar = *wxBLACK;
    SetUpKind(WIDGET_TEXT_AREA, "TextArea", wxSize(100, 100));
}

CTextAreaCtrl::CTextAreaCtrl(const CTextAreaCtrl& other) : CTextAreaCtrl()
{
    // A copy kept as data shares the rendered content; only a pasted copy renders its own.
    Initialize(other, other.m_bPaste);
}

CTextAreaCtrl::~CTextAreaCtrl()
{
    // Also runs for copies that never called LoadScrollBarRes themselves.
    UnLoadScrollBarRes();
}

CTextAreaCtrl& CTextAreaCtrl::operator=(const CTextAreaCtrl& other)
{
    if (this != &other)
        Initialize(other, true);
    return *this;
}

void CTextAreaCtrl::Initialize(const CTextAreaCtrl& other, bool load)
{
    CopyKindAndPlace(other);
    m_clrBackground = other.m_clrBackground;
    m_clrBorder = other.m_clrBorder;
    m_clrScrollBar = other.m_clrScrollBar;
    m_bHorzOverflow = other.m_bHorzOverflow;
    m_bVertOverflow = other.m_bVertOverflow;
    m_strFaceName = other.m_strFaceName;
    m_nPointSize = other.m_nPointSize;
    m_clrText = other.m_clrText;
    m_nAlign = other.m_nAlign;
    m_bBold = other.m_bBold;
    m_bItalic = other.m_bItalic;
    m_bWrap = other.m_bWrap;
    m_strCurrentText = other.m_strCurrentText;
    // The bitmap is shared by reference counting. A copy made without load keeps showing it; with
    // load, DrawTAData replaces it as soon as some item has content.
    m_bmpContent = other.m_bmpContent;
    m_bInitialHide = other.m_bInitialHide;
    m_strDataSource = other.m_strDataSource;
    m_arrData = other.m_arrData;
    m_nAnchor = other.m_nAnchor;
    m_nAlpha = other.m_nAlpha;
    // Comes after the assignments because rendering reads the font, colours, wrapping, items and
    // rectangle copied above.
    DrawTAData(load);
    if (load)
    {
        // The scroll bar pictures are loaded before the colour is set, the same order as in Read
        // and in the placing Initialize.
        LoadScrollBarRes();
        SetScrollBarColour(other.m_clrScrollBar);
    }
}

bool CTextAreaCtrl::operator==(const CTextAreaCtrl& other) const
{
    // The rendered bitmap and the overflow flags are left out because they follow from the other
    // fields. The current text does count, and SetText changes it.
    return m_arrData == other.m_arrData && m_rectNormal == other.m_rectNormal &&
           m_strName == other.m_strName && m_clrBackground == other.m_clrBackground &&
           m_clrBorder == other.m_clrBorder && m_clrScrollBar == other.m_clrScrollBar &&
           m_strFaceName == other.m_strFaceName && m_nPointSize == other.m_nPointSize &&
           m_clrText == other.m_clrText && m_nAlign == other.m_nAlign &&
           m_bWrap == other.m_bWrap && m_bBold == other.m_bBold &&
           m_bItalic == other.m_bItalic && m_strCurrentText == other.m_strCurrentText &&
           m_bInitialHide == other.m_bInitialHide &&
           m_strDataSource == other.m_strDataSource && m_nAnchor == other.m_nAnchor &&
           m_nAlpha == other.m_nAlpha;
}

std::unique_ptr<CWidget> CTextAreaCtrl::Clone() const
{
    return std::make_unique<CTextAreaCtrl>(*this);
}

void CTextAreaCtrl::Initialize(const wxPoint& point)
{
    PlaceAndCount(point, m_nCount, "TextArea");
    LoadScrollBarRes();
    SetScrollBarColour(m_clrScrollBar);
}

void CTextAreaCtrl::Optimize(wxArrayString& files)
{
    // An item that has only text adds an empty path.
    for (const CTAData& item : m_arrData)
        files.Add(item.m_strImgPath);
}

void CTextAreaCtrl::OnSize()
{
    // Line breaks and overflow flags depend on the area's size, so the old bitmap cannot simply be
    // reused.
    DrawTAData(true);
}

wxFont CTextAreaCtrl::AreaFont() const
{
    return FontFaceMap::MakeFont(m_strFaceName, m_nPointSize, m_bBold, m_bItalic, false);
}

wxString CTextAreaCtrl::Layout(wxDC& dc, const wxString& text, int& width, int& height) const
{
    // With wrapping on, the incoming width is the limit given to the wrapper. With it off, the
    // incoming width is ignored and replaced by the natural extent of the text.
    if (m_bWrap)
    {
        wxTextWrapperEx wrapper;
        return wrapper.Wrap(dc, text, width, height);
    }
    dc.GetMultiLineTextExtent(text, &width, &height);
    return text;
}

void CTextAreaCtrl::DrawTAData(bool render)
{
    if (!render)
        return;
    // Only the first item with a text or a picture is shown in the editor. If there is none, the
    // earlier content bitmap stays.
    const auto shown = std::find_if(m_arrData.begin(), m_arrData.end(), [](const CTAData& item) {
        return !item.m_strTextValue.empty() || !item.m_strImgPath.empty();
    });
    if (shown == m_arrData.end())
        return;
    // The text wins here when an item has both, whereas CTAData::Export prefers the picture.
    m_bmpContent =
        shown->m_strTextValue.empty() ? SetImage(shown->m_strImgPath) : SetText(shown->m_strTextValue);
}

wxBitmap CTextAreaCtrl::SetImage(wxString path)
{
    ProjectContext* project = ProjectContext::Current();
    const wxBitmap picture = project ? project->GetBitmap(path) : wxBitmap();
    // A picture that cannot be loaded leaves the overflow flags as they were.
    if (!picture.IsOk())
        return wxBitmap();
    m_bHorzOverflow = picture.GetWidth() > m_rect.width;
    m_bVertOverflow = picture.GetHeight() > m_rect.height;
    return picture;
}

// Lays the text out in up to two passes, draws it on a bitmap of the resulting size and, when
// wrapped text fits the area, puts that on a framed bitmap of the area's size. The overflow flags
// are set on the way. An empty result means there was nothing to draw.
wxBitmap CTextAreaCtrl::SetText(wxString text)
{
    m_strCurrentText = text;
    if (text.empty())
        return wxBitmap();
    const wxFont font = AreaFont();
    const int areaWidth = m_rect.width, areaHeight = m_rect.height;

    // A memory DC needs a bitmap selected before it can measure text; one pixel is enough.
    wxBitmap scratch(1, 1);
    wxMemoryDC measure(scratch);
    if (font.IsOk())
        measure.SetFont(font);
    int w = 0, h = 0;
    measure.GetMultiLineTextExtent(text, &w, &h);
    // The first pass leaves room for a scroll bar when the unwrapped text is too wide: in an area
    // of 100, text 250 wide is laid out at 82, text 60 wide at 100.
    w = areaWidth < w ? areaWidth - SCROLL_BAR_RESERVE : areaWidth;
    Layout(measure, text, w, h);
    m_bHorzOverflow = areaWidth < w;
    // Text exactly as high as the area still fits.
    if (areaHeight < h)
        m_bVertOverflow = true;
    else
    {
        // No vertical bar is needed, so the text is laid out again over the full width, including
        // the 18 pixels held back before.
        m_bVertOverflow = false;
        w = areaWidth;
        Layout(measure, text, w, h);
    }
    measure.SelectObject(wxNullBitmap);
    // A bitmap needs at least one pixel each way. An area 10 wide with wider text starts from 10 -
    // 18 = -8, so such sizes can occur.
    if (w < 1 || h < 1)
        return wxBitmap();

    const bool filled = m_clrBackground.IsOk();
    wxBitmap block = NewMaskBitmap(w, h);
    {
        // The block ends the DC and so frees the bitmap, which must not be selected in a DC when
        // the mask is applied.
        wxMemoryDC dc(block);
        if (filled)
        {
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(m_clrBackground));
            dc.DrawRectangle(0, 0, w, h);
        }
        if (font.IsOk())
        {
            dc.SetFont(font);
            // Layout writes to its size arguments, so it gets copies and the bitmap's own w and h
            // stay as they are.
            int lw = w, lh = h;
            const wxString laid = Layout(dc, text, lw, lh);
            if (lw > 0 && lh > 0)
            {
                dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
                dc.SetTextForeground(m_clrText);
                dc.DrawLabel(laid, wxRect(0, 0, lw, lh), m_nAlign);
            }
        }
    }
    if (!filled)
        ApplyMask(block);
    // Overflowing or unwrapped text is returned at its own size, since a bitmap of the area's size
    // could cut it off. Draw supplies the frame for it.
    if (m_bVertOverflow || !m_bWrap)
        return block;

    wxBitmap framed = NewMaskBitmap(areaWidth, areaHeight);
    {
        wxMemoryDC dc(framed);
        dc.SetPen(wxPen(m_clrBorder, 1));
        dc.SetBrush(filled ? wxBrush(m_clrBackground) : *wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(0, 0, areaWidth, areaHeight);
        dc.DrawBitmap(block, AlignedX(m_nAlign, areaWidth, block.GetWidth()), 0, true);
    }
    if (!filled)
        ApplyMask(framed);
    return framed;
}

wxString CTextAreaCtrl::WrapText(wxString& text)
{
    if (!m_bWrap)
        return text;
    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    const wxFont font = AreaFont();
    if (font.IsOk())
        dc.SetFont(font);
    // The limit is the full width of the area, without the scroll bar reserve that SetText takes
    // off for wide text.
    int w = m_rect.width, h = 0;
    wxTextWrapperEx wrapper;
    return wrapper.Wrap(dc, text, w, h);
}

void CTextAreaCtrl::Draw(wxDC& dc)
{
    const int w = m_rect.width, h = m_rect.height;
    if (w < 1 || h < 1)
        return;
    dc.SetClippingRegion(m_rect);
    // Everything but the scroll bars is composed off screen, so the opacity applies once to the
    // finished picture instead of to each layer.
    wxBitmap look = NewMaskBitmap(w, h);
    {
        wxMemoryDC mdc(look);
        mdc.SetPen(wxPen(m_clrBorder, 1));
        mdc.SetBrush(m_clrBackground.IsOk() ? wxBrush(m_clrBackground) : *wxTRANSPARENT_BRUSH);
        mdc.DrawRectangle(0, 0, w, h);
        if (m_bmpContent.IsOk())
        {
            // Aligns the content beside the vertical bar, not under it: in a width of 100,
            // right-aligned content 60 wide starts at 100 - 18 - 60 = 22.
            const int reserve = m_bVertOverflow ? SCROLL_BAR_RESERVE : 0;
            mdc.DrawBitmap(m_bmpContent,
                           AlignedX(m_nAlign, w - reserve, m_bmpContent.GetWidth()), 0, true);
        }
        else
        {
            // With no content rendered, the widget's name is shown; the lower limit of 0 keeps the
            // start of a long name visible.
            mdc.SetFont(m_fontCaption);
            mdc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
            mdc.SetTextForeground(*wxBLACK);
            wxCoord tw = 0, th = 0;
            mdc.GetTextExtent(m_strName, &tw, &th);
            mdc.DrawText(m_strName, std::max(0, (w - tw) / 2), std::max(0, (h - th) / 2));
        }
        // The content may have covered the border, so it is drawn once more on top.
        mdc.SetPen(wxPen(m_clrBorder, 1));
        mdc.SetBrush(*wxTRANSPARENT_BRUSH);
        mdc.DrawRectangle(0, 0, w, h);
        mdc.SetPen(wxNullPen);
        mdc.SetBrush(wxNullBrush);
    }
    ChangeBitmapOpacity(look, m_nAlpha, g_clrMask);
    dc.DrawBitmap(look, m_rect.x, m_rect.y, true);
    // A copy made without loading has not called LoadScrollBarRes, so the pictures are requested
    // here, and only when a bar is due. The bars go straight to the target and are not affected by
    // m_nAlpha.
    if (m_bVertOverflow || m_bHorzOverflow)
        EnsureScrollBarPictures();
    if (m_bVertOverflow)
        DrawVertScrollBar(dc, m_clrScrollBar, m_bHorzOverflow);
    if (m_bHorzOverflow)
        DrawHorzScrollBar(dc, m_clrScrollBar, m_bVertOverflow);
    dc.DestroyClippingRegion();
}

void CTextAreaCtrl::ReadFont(const wxXmlNode* node)
{
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        const wxString& name = child->GetName();
        if (name == L"Name")
            m_strFaceName = child->GetNodeContent();
        else if (name == L"Size")
            m_nPointSize = ReadInt(child);
        else if (name == L"IsBold")
            m_bBold = ReadBool(child);
        else if (name == L"IsItalic")
            m_bItalic = ReadBool(child);
    }
}

wxXmlNode* CTextAreaCtrl::BuildFont() const
{
    // The caller owns the returned node until it is added to a parent.
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "Font");
    node->AddChild(wxCreateNode("Name", m_strFaceName));
    node->AddChild(wxCreateNode("Size", m_nPointSize));
    node->AddChild(wxCreateNode("IsBold", m_bBold));
    node->AddChild(wxCreateNode("IsItalic", m_bItalic));
    return node;
}

void CTextAreaCtrl::ReadDataSet(const wxXmlNode* node)
{
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        // Skips text and comment nodes between the items. Items are appended to m_arrData, which
        // is not cleared first.
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != L"TextAreaData")
            continue;
        CTAData item;
        item.Read(child);
        m_arrData.push_back(item);
    }
}

wxXmlNode* CTextAreaCtrl::BuildDataSet()
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "DataSet");
    for (CTAData& item : m_arrData)
        item.Write(node);
    return node;
}

bool CTextAreaCtrl::Read(const wxXmlNode* node)
{
    const auto property = [this](wxXmlNode* child, const wxString& name) {
        if (name == L"Font")
            ReadFont(child);
        else if (name == L"TextColor")
            m_clrText = ReadColour(child);
        else if (name == L"BorderColor")
            m_clrBorder = ReadColour(child);
        else if (name == L"BgColor")
            m_clrBackground = ReadColour(child);
        else if (name == L"Opacity")
            m_nAlpha = ReadInt(child);
        else if (name == L"ScrollBarColor")
        {
            LoadScrollBarRes();
            SetScrollBarColour(ReadColour(child));
        }
        else if (name == L"Wrap")
            m_bWrap = ReadBool(child);
        else if (name == L"Align")
            m_nAlign = static_cast<unsigned int>(ReadInt(child));
        else if (name == L"IsInitialHide")
            m_bInitialHide = ReadBool(child);
        else if (name == L"TextAreaDataSource")
            m_strDataSource = SourceToKey(child->GetNodeContent());
        else if (name == L"DataSet")
        {
            // Rendering happens at this point, with the font, colours, wrapping and alignment read
            // so far.
            ReadDataSet(child);
            DrawTAData(true);
        }
        else
            ReadActionsAndAnchor(*this, child, name);
    };
    return ReadWidgetElement(*this, node, property);
}

bool CTextAreaCtrl::Write(wxXmlNode* parent)
{
    wxXmlNode* node = NewProjectElement("TextArea", *this);
    node->AddChild(BuildFont());
    node->AddChild(wxCreateNode("TextColor", m_clrText, false));
    node->AddChild(wxCreateNode("BorderColor", m_clrBorder, false));
    node->AddChild(wxCreateNode("BgColor", m_clrBackground, false));
    node->AddChild(wxCreateNode("Opacity", m_nAlpha));
    node->AddChild(wxCreateNode("ScrollBarColor", m_clrScrollBar, false));
    node->AddChild(wxCreateNode("Wrap", m_bWrap));
    node->AddChild(wxCreateNode("Align", static_cast<int>(m_nAlign)));
    node->AddChild(wxCreateNode("IsInitialHide", m_bInitialHide));
    node->AddChild(wxCreateNode("TextAreaDataSource", m_strDataSource));
    // DataSet must stay behind the font, colour, wrap and alignment elements, because Read renders
    // the content as soon as it meets it.
    node->AddChild(BuildDataSet());
    AddActionsAndAnchor(node, *this);
    parent->AddChild(node);
    return true;
}

bool CTextAreaCtrl::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                           wxString outFolder, const wxString& tourName,
                           const wxString& ownerName, const wxSize& windowSize,
                           SceneType sceneType)
{
    CPublishProgressDialog slice(progress, 0, 100);
    slice.Update(10, true, wxString());
    // The smart pointer owns the element until it is released to the parent at the end.
    std::unique_ptr<wxXmlNode> element(NewPlayerElement("QMTextArea"));
    slice.Update(20, true, wxString());
    AddPlayerIdentity(element.get(), *this);
    slice.Update(30, true, wxString());
    AddPlayerBounds(element.get(), *this);
    slice.Update(40, true, wxString());
    element->AddChild(wxCreateNode("align", static_cast<int>(m_nAlign)));
    slice.Update(50, true, wxString());
    element->AddChild(wxCreateNode("bgColor", m_clrBackground, true));
    slice.Update(60, true, wxString());
    element->AddChild(wxCreateNode("borderColor", m_clrBorder, true));
    slice.Update(70, true, wxString());
    // The player switches items by "listen" alone; the source type is always "None".
    element->AddChild(wxCreateNode("BoxDataSourceType", SOURCE_NONE));
    slice.Update(80, true, wxString());

    if (m_strDataSource == SOURCE_SCENE || m_strDataSource == SOURCE_MAP)
    {
        const bool scene = m_strDataSource == SOURCE_SCENE;
        // Only scene and map sources react to a change in another component, so other sources get
        // no listen element.
        element->AddChild(NewListenElement(scene ? "SceneViewer" : "MapViewer",
                                           scene ? "SCENE_CHANGE" : "MAP_CHANGE"));
    }
    // The index goes into the names of rendered text pictures, and the owner is passed because it
    // renders them and supplies the opacity.
    for (size_t i = 0; i < m_arrData.size(); ++i)
        m_arrData[i].Export(element.get(), m_strDataSource, nullptr, outFolder, tourName,
                            static_cast<int>(i), this);
    // Both directions are exported whatever the overflow flags say.
    ExportScrollBar(element.get(), progress, 0, outFolder, tourName, ownerName, windowSize,
                    sceneType);
    ExportScrollBar(element.get(), progress, 1, outFolder, tourName, ownerName, windowSize,
                    sceneType);
    parent->AddChild(element.release());
    return true;
}

void CTextAreaCtrl::ExportScrollBar(wxXmlNode* element, CPublishProgressDialog* progress,
                                    int direction, const wxString& outFolder,
                                    const wxString& tourName, const wxString& ownerName,
                                    const wxSize&, SceneType)
{
    // Direction 0 is turned into true and any other value into false; window size and scene type
    // are not used.
    ExportScrollBarElement(element, progress, *this, direction == 0, 100, wxString(), outFolder,
                           tourName, ownerName);
}
