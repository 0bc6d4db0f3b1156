/*
 * Keeps a Flash movie's path, background colour and place, draws it in the editor as a named
 * frame, stores it in the project and publishes it as a player node. The size follows the movie:
 * SetFlashFile, which Read also goes through, adjusts the rectangle and works with m_rcSaved as
 * the one to fall back on. Copies are made by CopyFrom, which assigns the path directly instead of
 * calling SetFlashFile, so the copied rectangle stays as it is.
 */
#include "widgets/CMediaFlashCtrl.h"

#include "model/ModelReading.h"
#include "model/ProjectContext.h"
#include "model/XmlNode.h"
#include "publish/CPublishProgressDialog.h"
#include "widgets/MediaExport.h"
#include "widgets/WidgetExport.h"
#include "widgets/WidgetReading.h"

#include <wx/filename.h>
#include <wx/xml/xml.h>

wxIMPLEMENT_DYNAMIC_CLASS(CMediaFlashCtrl, wxDialog);

int CMediaFlashCtrl::m_nCount = 0;

CMediaFlashCtrl::CMediaFlashCtrl()
{
    // m_rcSaved is taken after SetUpKind, so the fallback starts out equal to the widget's first
    // rectangle.
    SetUpKind(WIDGET_FLASH, "Flash", wxSize(100, 100));
    m_rcSaved = m_rectNormal;
    m_bResizable = false;
}

CMediaFlashCtrl::CMediaFlashCtrl(const CMediaFlashCtrl& other) : CMediaFlashCtrl()
{
    CopyFrom(other);
}

CMediaFlashCtrl& CMediaFlashCtrl::operator=(const CMediaFlashCtrl& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

void CMediaFlashCtrl::CopyFrom(const CMediaFlashCtrl& other)
{
    CopyKindAndPlace(other);
    // The copy falls back to the source's present rectangle, not to the one the source had saved
    // for itself.
    m_rcSaved = other.m_rectNormal;
    m_clrBg = other.m_clrBg;
    m_strFlashFile = other.m_strFlashFile;
    m_bResizable = other.m_bResizable;
    m_nAnchor = other.m_nAnchor;
    CopyPerspective(other);
}

bool CMediaFlashCtrl::operator==(const CMediaFlashCtrl& other) const
{
    // m_rcSaved is left out, so two widgets that differ only in the rectangle they would fall back
    // to count as equal.
    return m_rectNormal == other.m_rectNormal && m_strName == other.m_strName &&
           m_clrBg == other.m_clrBg && m_strFlashFile == other.m_strFlashFile &&
           m_nAnchor == other.m_nAnchor && m_bCanPersp == other.m_bCanPersp;
}

std::unique_ptr<CWidget> CMediaFlashCtrl::Clone() const
{
    return std::make_unique<CMediaFlashCtrl>(*this);
}

void CMediaFlashCtrl::Initialize(const wxPoint& point)
{
    PlaceAndCount(point, m_nCount, "Flash");
}

void CMediaFlashCtrl::SetFlashFile(const wxString& path)
{
    // TakeMovieSize runs only when SwitchMovie returns true; otherwise the rectangle is left as
    // SwitchMovie set it.
    if (SwitchMovie(*this, m_strFlashFile, path, m_rcSaved))
        TakeMovieSize(*this, path, m_rcSaved);
}

void CMediaFlashCtrl::Draw(wxDC& dc)
{
    DrawNamedFrame(dc, *this, m_clrBg);
}

void CMediaFlashCtrl::Optimize(wxArrayString& files)
{
    files.Add(m_strFlashFile);
}

bool CMediaFlashCtrl::Write(wxXmlNode* parent)
{
    // The parent is tested before the node is created, because only AddChild gives the node an
    // owner.
    if (!parent)
        return false;
    wxXmlNode* node = NewProjectElement("MediaFlash", *this);
    node->AddChild(wxCreateNode("BgColor", m_clrBg, true));
    node->AddChild(wxCreateNode("FlashFile", m_strFlashFile));
    AddPerspective(node, *this);
    AddActionsAndAnchor(node, *this);
    parent->AddChild(node);
    return true;
}

bool CMediaFlashCtrl::Read(const wxXmlNode* node)
{
    const auto property = [this](wxXmlNode* child, const wxString& name) {
        if (ReadPerspective(*this, child, name) || ReadActionsAndAnchor(*this, child, name))
            return;
        if (name == L"BgColor")
            ReadFillColour(child, m_clrBg);
        else if (name == L"FlashFile")
        {
            // An empty element is passed over: SetFlashFile with an empty path would give back the
            // saved rectangle.
            const wxString path = child->GetNodeContent();
            if (!path.empty())
                SetFlashFile(path);
        }
    };
    // A movie whose header cannot be read keeps the stored rectangle.
    return ReadWidgetElement(*this, node, property, &m_rcSaved);
}

bool CMediaFlashCtrl::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                             wxString ownerFolder, const wxString& passOn,
                             const wxString& ownerTag, const wxSize& ownerSize,
                             SceneType sceneType)
{
    CPublishProgressDialog slice(progress, 0, 100);
    slice.Update(10, true, wxString());
    // The unique_ptr owns the node while its children are added; the release at the end hands it
    // to the parent.
    std::unique_ptr<wxXmlNode> node(NewPlayerElement("QMSWFContainer"));
    slice.Update(20, true, wxString());
    AddPlayerHead(node.get(), *this);
    const bool onScene = ownerTag.Contains("Scene");
    if (!onScene)
        AddPlayerBounds(node.get(), *this);
    else
    {
        // The movie goes to the tour's own resources, three levels up.
        ownerFolder = TourFolderOf(ownerFolder) + "/";
        // When the helper yields angles, the bounds hold pan and tilt with the width and height
        // still in pixels; otherwise they hold the plain rectangle.
        double pan = 0, tilt = 0;
        if (PlainScenePanTilt(m_rectNormal, ownerSize, sceneType, pan, tilt))
            node->AddChild(wxCreateNode("bounds", pan, tilt,
                                        static_cast<double>(m_rectNormal.width),
                                        static_cast<double>(m_rectNormal.height)));
        else
            node->AddChild(wxCreateNode("bounds", m_rectNormal, true));
    }
    slice.Update(30, true, wxString());
    // The widget's name in front keeps movies with the same file name apart: widget "Flash1" with
    // "a/intro.swf" gives "Flash1_intro.swf". The path child and the copy must both use this name.
    const wxString file = MakeSafeFileName(m_strName) + "_" + wxFileName(m_strFlashFile).GetFullName();
    node->AddChild(wxCreateNode("location", PlayerLocation(m_nAnchor)));
    node->AddChild(wxCreateNode("isInitShow", true));
    node->AddChild(wxCreateNode("path", "resources/" + file));
    node->AddChild(wxCreateNode("bgColor", m_clrBg, true));
    node->AddChild(wxCreateNode("overAction", wxString()));
    ExportBehaviors(*this, node.get(), &slice, ownerFolder, passOn, ownerTag, ownerSize,
                    sceneType);
    node->AddChild(wxCreateNode("editedPoints", m_bCanPersp));
    node->AddChild(wxCreateNode("inScene", onScene));
    node->AddChild(ExportPoints(m_ptPersp, sceneType, ownerSize.x, ownerSize.y));
    if (ProjectContext::Current())
    {
        // On a scene ownerFolder is by now the tour's folder. Without a current project the node
        // is still written, but no movie is copied.
        CopyToResources(ownerFolder, m_strFlashFile, file);
    }
    parent->AddChild(node.release());
    return true;
}
