/*
 * Keeps one popup window's settings, stores them as XML and turns them into a player container
 * when the tour is published. Read and Write use the same element names, so a name changed in one
 * has to change in the other. Both of them, and Export too, hand the widgets to the graph draw
 * model, while copying and comparing touch the settings alone. Initialize and the constructor
 * share the static counter that numbers new names.
 */
#include "model/CPopupWindowModel.h"

#include "model/CGraphDrawModel.h"
#include "model/CWidget.h"
#include "model/ModelReading.h"
#include "model/ProjectContext.h"
#include "model/XmlNode.h"
#include "publish/PublishHelpers.h"
#include "widgets/WidgetExport.h"

#include <wx/cmdproc.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <memory>

int CPopupWindowModel::m_nCount = 0;

// The name uses the counter without raising it: after two calls of Initialize a newly built window
// is "PopupWindow2" until Initialize, Read or an assignment renames it.
CPopupWindowModel::CPopupWindowModel()
    : m_nWindowIndex(0),
      m_strName(wxString::Format("PopupWindow%d", m_nCount)),
      m_nX(0),
      m_nY(0),
      m_nWinWidth(400),
      m_nWinHeight(300),
      m_nAlpha(100),
      m_bInitialHide(true),
      m_nAnchor(0)
{
}

// Goes through the default constructor first because the assignment leaves out the window index,
// which would otherwise hold no defined value.
CPopupWindowModel::CPopupWindowModel(const CPopupWindowModel& other) : CPopupWindowModel()
{
    *this = other;
}

// The target keeps its own index, widgets and snapshot. A new setting has to be added here, in
// operator==, in Read and in Write, or it is lost on one of these paths.
CPopupWindowModel& CPopupWindowModel::operator=(const CPopupWindowModel& other)
{
    if (this == &other)
        return *this;
    m_strName = other.m_strName;
    m_nX = other.m_nX;
    m_nY = other.m_nY;
    m_nWinWidth = other.m_nWinWidth;
    m_nWinHeight = other.m_nWinHeight;
    m_clrBg = other.m_clrBg;
    m_strBgImage = other.m_strBgImage;
    m_bInitialHide = other.m_bInitialHide;
    m_nAnchor = other.m_nAnchor;
    m_nAlpha = other.m_nAlpha;
    return *this;
}

// The clone has the settings but not the widgets, since it is made by the copy constructor.
std::unique_ptr<CPopupWindowModel> CPopupWindowModel::Clone() const
{
    return std::make_unique<CPopupWindowModel>(*this);
}

// Two windows that differ only in widgets, index or snapshot count as equal.
bool CPopupWindowModel::operator==(const CPopupWindowModel& other) const
{
    return m_strName == other.m_strName && m_nX == other.m_nX && m_nY == other.m_nY &&
           m_nWinWidth == other.m_nWinWidth && m_nWinHeight == other.m_nWinHeight &&
           m_clrBg == other.m_clrBg && m_strBgImage == other.m_strBgImage &&
           m_bInitialHide == other.m_bInitialHide && m_nAnchor == other.m_nAnchor &&
           m_nAlpha == other.m_nAlpha;
}

// Raises the counter before using it, so the first window initialized is "PopupWindow1".
void CPopupWindowModel::Initialize()
{
    ++m_nCount;
    m_strName = wxString::Format("PopupWindow%d", m_nCount);
}

// Elements may come in any order. A missing one leaves its field as it was, and an unknown one is
// passed over.
bool CPopupWindowModel::Read(const wxXmlNode* element)
{
    if (!element)
        return false;
    for (wxXmlNode* child = element->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString& name = child->GetName();
        if (name == L"WindowIndex")
            ReadInt(child, m_nWindowIndex);
        else if (name == L"Name")
            wxParseNode(child, m_strName, wxString());
        else if (name == L"X")
            ReadInt(child, m_nX);
        else if (name == L"Y")
            ReadInt(child, m_nY);
        else if (name == L"Width")
            ReadInt(child, m_nWinWidth);
        else if (name == L"Height")
            ReadInt(child, m_nWinHeight);
        else if (name == L"BgColor")
            wxParseNode(child, m_clrBg, *wxWHITE);
        else if (name == L"BgImage")
            wxParseNode(child, m_strBgImage, wxString());
        else if (name == L"alpha")
            ReadInt(child, m_nAlpha);
        else if (name == L"IsInitialHide")
            wxParseNode(child, m_bInitialHide, true);
        else if (name == L"Anchor")
            ReadInt(child, m_nAnchor);
        else if (name == L"Component")
            m_pGraphDrawModel->Read(child);
    }
    return true;
}

// The node joins the parent even when the widgets could not be written; the result alone tells the
// caller.
bool CPopupWindowModel::Write(wxXmlNode* parent)
{
    if (!parent)
        return false;
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "PopupWindow");
    node->AddChild(wxCreateNode("WindowIndex", m_nWindowIndex));
    node->AddChild(wxCreateNode("Name", m_strName));
    node->AddChild(wxCreateNode("X", m_nX));
    node->AddChild(wxCreateNode("Y", m_nY));
    node->AddChild(wxCreateNode("Width", m_nWinWidth));
    node->AddChild(wxCreateNode("Height", m_nWinHeight));
    node->AddChild(wxCreateNode("BgColor", m_clrBg, false));
    node->AddChild(wxCreateNode("BgImage", m_strBgImage));
    node->AddChild(wxCreateNode("alpha", m_nAlpha));
    node->AddChild(wxCreateNode("IsInitialHide", m_bInitialHide));
    node->AddChild(wxCreateNode("Anchor", m_nAnchor));
    const bool written = m_pGraphDrawModel->Write(node);
    parent->AddChild(node);
    return written;
}

// Fills the container step by step and gives it to the parent at the very end, so an exception on
// the way leaves the parent without a half-built container.
bool CPopupWindowModel::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                               wxString outputDir, const wxString& name, const wxString& extra,
                               const wxSize&, SceneType sceneType)
{
    ProgressSlice own(progress, 0, 100);
    own.Update(10, _("Creating popupwindow configuration..."));
    ProjectContext* project = ProjectContext::Current();
    auto* container = new wxXmlNode(wxXML_ELEMENT_NODE, "QMUIContainer");
    // Frees the container if something below throws; the plain pointer is there for the building.
    std::unique_ptr<wxXmlNode> owner(container);
    container->AddChild(wxCreateNode("className", wxString("QMUIContainer")));
    container->AddChild(wxCreateNode("name", m_strName));
    container->AddChild(wxCreateNode("alpha", m_nAlpha));
    // With 12 widgets counted in the main window the popup window gets z order 12; without a
    // project it gets 0.
    container->AddChild(wxCreateNode("zOrder", project ? project->GetMainWindowWidgetCount() : 0));
    const int location = PlayerLocation(m_nAnchor);
    container->AddChild(wxCreateNode("location", location));
    // The stored rectangle goes out unchanged unless a project supplies the main window's size to
    // anchor it against.
    wxRect bounds(m_nX, m_nY, m_nWinWidth, m_nWinHeight);
    if (project)
        bounds = wxAnchor(location, project->GetMainWindowSize(), bounds);
    container->AddChild(wxCreateNode("bounds", bounds, true));
    // The model stores "hidden at start" and the player reads "shown at start", hence the
    // negation.
    container->AddChild(wxCreateNode("isInitShow", !m_bInitialHide));
    container->AddChild(wxCreateNode("bgColor", m_clrBg, true));
    own.Update(20, _("Copy popupwindow Images..."));
    // A project without a background image writes an empty path; without a project the element is
    // left out altogether.
    if (project && m_strBgImage.empty())
        container->AddChild(wxCreateNode("bgImgPath", wxString()));
    else if (project)
    {
        // The image "img/back.png" of "PopupWindow2" becomes "resources/PopupWindow2_back.png".
        // The window's name in front keeps apart images of the same file name used by differently
        // named windows.
        const wxFileName image(m_strBgImage);
        const wxString entry =
            "resources/" + m_strName + "_" + image.GetName() + "." + m_strBgImage.AfterLast('.');
        PackProjectFile(m_strBgImage, entry, outputDir, outputDir + "resources_" + name + ".zip");
        container->AddChild(wxCreateNode("bgImgPath", entry));
    }
    container->AddChild(wxCreateNode("alpha", m_nAlpha));
    own.Update(30, _("Exporting popupwindow widgets..."));
    // The widgets of a popup window are placed within it; the mark is the list's own
    // again afterwards.
    const int mark = m_pGraphDrawModel->m_nInPopup;
    m_pGraphDrawModel->m_nInPopup = 1;
    bool exported = false;
    try
    {
        // The widgets fill 31 to 98 of this window's progress and are laid out against the popup
        // window's own size, not the size the caller passes.
        ProgressSlice widgets(own.Get(), 31, 98);
        exported = m_pGraphDrawModel->Export(container, widgets.Get(), outputDir, name, extra,
                                             wxSize(m_nWinWidth, m_nWinHeight), sceneType);
    }
    catch (...)
    {
        // The normal path's reset below is skipped by an exception, so the mark is put back here
        // before the caller sees the failure.
        m_pGraphDrawModel->m_nInPopup = mark;
        throw;
    }
    m_pGraphDrawModel->m_nInPopup = mark;
    own.Update(99, wxEmptyString);
    parent->AddChild(owner.release());
    return exported;
}
