/*
 * Keeps the look of a popup window and paints it on a canvas: a rectangle filled with m_clrBG, the
 * background picture over it and one opacity for both. Copying and assignment both go through
 * Initialize, which hands the picture's path to SetBGImage; Read does the same with the path that
 * Write stored. Draw asks the project for the picture by its path on each call, so it does not
 * depend on m_bmpBG having been loaded.
 */
#include "widgets/CPopupWindowCtrl.h"

#include "model/ImageOps.h"
#include "model/ModelReading.h"
#include "model/ProjectContext.h"
#include "model/XmlNode.h"
#include "widgets/WidgetExport.h"
#include "widgets/WidgetReading.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/xml/xml.h>

wxIMPLEMENT_DYNAMIC_CLASS(CPopupWindowCtrl, wxDialog);

CPopupWindowCtrl::CPopupWindowCtrl() : m_bInitialHide(true), m_nOpacity(100)
{
    SetUpKind(WIDGET_POPUP_WINDOW_FRAME, "PopupWindowCtrl", wxSize(400, 300));
    m_rectStored = m_rectNormal;
}

CPopupWindowCtrl::CPopupWindowCtrl(const CPopupWindowCtrl& other)
    : CWidget(), m_bInitialHide(true), m_nOpacity(100)
{
    // Without loading, the copy holds the picture's path but no bitmap; Draw still shows the
    // picture, since it fetches it itself.
    Initialize(other, other.m_bPaste);
}

CPopupWindowCtrl& CPopupWindowCtrl::operator=(const CPopupWindowCtrl& other)
{
    if (this != &other)
        Initialize(other, true);
    return *this;
}

void CPopupWindowCtrl::Initialize(const CPopupWindowCtrl& other, bool load)
{
    CopyKindAndPlace(other);
    // The stored rectangle starts afresh from the other window's normal rectangle, not from its
    // stored one.
    m_rectStored = other.m_rectNormal;
    m_clrBG = other.m_clrBG;
    SetBGImage(other.m_strBGImage, load);
    m_nOpacity = other.m_nOpacity;
    m_bInitialHide = other.m_bInitialHide;
}

bool CPopupWindowCtrl::operator==(const CPopupWindowCtrl& other) const
{
    // m_rectStored and m_bmpBG are not compared, so a copy made without loading its bitmap can
    // still equal its source.
    return m_rectNormal == other.m_rectNormal && m_clrBG == other.m_clrBG &&
           m_strBGImage == other.m_strBGImage && m_nOpacity == other.m_nOpacity &&
           m_bInitialHide == other.m_bInitialHide;
}

std::unique_ptr<CWidget> CPopupWindowCtrl::Clone() const
{
    return std::make_unique<CPopupWindowCtrl>(*this);
}

void CPopupWindowCtrl::Initialize(const wxPoint& point)
{
    SetWidgetRect(wxRect(point, m_rect.GetSize()));
}

void CPopupWindowCtrl::OnLeftUp(wxMouseEvent&)
{
}

void CPopupWindowCtrl::SetBGImage(const wxString& path, bool load, bool)
{
    if (path == m_strBGImage)
        return;
    m_strBGImage = path;
    if (load && ProjectContext::Current())
        m_bmpBG = ProjectContext::Current()->GetBitmap(path);
}

void CPopupWindowCtrl::SetOpacity(int opacity)
{
    if (opacity != m_nOpacity)
        m_nOpacity = opacity;
}

void CPopupWindowCtrl::Draw(wxDC& dc)
{
    const int x = m_rect.x, y = m_rect.y, w = m_rect.width, h = m_rect.height;
    if (w <= 0 || h <= 0)
        return;
    // Composed off screen, because the opacity has to apply to colour and picture together.
    wxBitmap bitmap(w, h);
    {
        wxMemoryDC memory(bitmap);
        memory.Clear();
        ProjectContext* project = ProjectContext::Current();
        const wxBitmap picture = project ? project->GetBitmap(m_strBGImage) : wxBitmap();
        memory.SetPen(wxPen(m_clrBG, 1, wxPENSTYLE_DOT));
        memory.SetBrush(wxBrush(m_clrBG, wxBRUSHSTYLE_SOLID));
        memory.DrawRectangle(0, 0, w, h);
        if (picture.IsOk())
            memory.DrawBitmap(picture, 0, 0, true);
        memory.SetBrush(wxNullBrush);
        memory.SetPen(wxNullPen);
        // The bitmap has to leave the memory DC before ChangeBitmapOpacity works on it.
        memory.SelectObject(wxNullBitmap);
    }
    // A fully transparent colour hides the picture as well: with alpha 0, an opacity of 80 becomes
    // 0.
    const bool clear = m_clrBG.IsOk() && m_clrBG.Alpha() == 0;
    ChangeBitmapOpacity(bitmap, clear ? 0 : m_nOpacity);
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, x, y, false);
    dc.DestroyClippingRegion();
}

void CPopupWindowCtrl::Optimize(wxArrayString&)
{
}

bool CPopupWindowCtrl::Export(wxXmlNode*, CPublishProgressDialog*, wxString, const wxString&,
                              const wxString&, const wxSize&, SceneType)
{
    return true;
}

bool CPopupWindowCtrl::Write(wxXmlNode* parent)
{
    wxXmlNode* node = NewProjectElement("PopupWindowCtrl", *this);
    node->AddChild(wxCreateNode("BgImage", m_strBGImage));
    parent->AddChild(node);
    return true;
}

bool CPopupWindowCtrl::Read(const wxXmlNode* node)
{
    const auto property = [this](wxXmlNode* child, const wxString& name) {
        if (name == L"BgImage")
        {
            const wxString path = child->GetNodeContent();
            // An empty element leaves the picture already set in place.
            if (!path.empty())
                SetBGImage(path, true);
        }
    };
    return ReadWidgetElement(*this, node, property, &m_rectStored);
}
