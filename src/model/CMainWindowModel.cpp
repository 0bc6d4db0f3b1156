/*
 * Keeps the settings of the tour's main window and moves them between memory, the project file and
 * the published tour. The widgets sit in the graph model, and Read, Write and Export hand the
 * widget part over to it. Copying and comparing cover the window's own settings and size alone.
 * The size held here is the leading one, which ShareSize pushes into the loading and popup models.
 */
#include "model/CMainWindowModel.h"

#include "model/CGraphDrawModel.h"
#include "model/CLoadingWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CWidget.h"
#include "model/ModelReading.h"
#include "model/XmlNode.h"

#include <wx/cmdproc.h>
#include <wx/intl.h>
#include <wx/xml/xml.h>

CMainWindowModel::CMainWindowModel()
    : m_strName("MainWindow"),
      m_strTitle(_("Virtual Tour Created By Lumidrax")),
      m_clrBg(*wxWHITE),
      m_bWidthUsePercent(true),
      m_bHeightUsePercent(true),
      m_nWidthPercent(100),
      m_nHeightPercent(100),
      m_bPegOrRate(true)
{
}

// Delegating to the default constructor builds a new base instead of copying the other window's,
// so the two never share a graph model or a command processor; the assignment then brings the
// settings over.
CMainWindowModel::CMainWindowModel(const CMainWindowModel& other) : CMainWindowModel()
{
    *this = other;
}

// The target keeps its own widgets and undo commands. A new setting has to be added here and in
// operator==, Read and Write as well, or copies lose it and changes to it go unnoticed.
CMainWindowModel& CMainWindowModel::operator=(const CMainWindowModel& other)
{
    if (this == &other)
        return *this;
    m_strName = other.m_strName;
    m_strTitle = other.m_strTitle;
    m_nWidth = other.m_nWidth;
    m_nHeight = other.m_nHeight;
    m_clrBg = other.m_clrBg;
    m_strBgImage = other.m_strBgImage;
    m_bWidthUsePercent = other.m_bWidthUsePercent;
    m_bHeightUsePercent = other.m_bHeightUsePercent;
    m_nWidthPercent = other.m_nWidthPercent;
    m_nHeightPercent = other.m_nHeightPercent;
    m_bPegOrRate = other.m_bPegOrRate;
    return *this;
}

std::unique_ptr<CMainWindowModel> CMainWindowModel::Clone() const
{
    return std::make_unique<CMainWindowModel>(*this);
}

// Widgets are not compared: a clone equals its source although it has none of the source's
// widgets.
bool CMainWindowModel::operator==(const CMainWindowModel& other) const
{
    return m_strName == other.m_strName && m_strTitle == other.m_strTitle &&
           m_nWidth == other.m_nWidth && m_nHeight == other.m_nHeight &&
           m_clrBg == other.m_clrBg && m_strBgImage == other.m_strBgImage &&
           m_bWidthUsePercent == other.m_bWidthUsePercent &&
           m_bHeightUsePercent == other.m_bHeightUsePercent &&
           m_nWidthPercent == other.m_nWidthPercent &&
           m_nHeightPercent == other.m_nHeightPercent && m_bPegOrRate == other.m_bPegOrRate;
}

bool CMainWindowModel::GetSceneViewerCtrlRect(wxRect& rect) const
{
    int index = 0;
    CWidget* viewer = nullptr;
    if (m_pGraphDrawModel->HaveSpecifyTypeWidget(WIDGET_SCENE_VIEWER, false, index, &viewer))
    {
        rect = viewer->GetNormalWidgetRect();
        return true;
    }
    // The rectangle is filled in either way, so a caller that only needs some area can ignore the
    // result.
    rect = wxRect(0, 0, 400, 300);
    return false;
}

// The sizes are plain copies, not links: after a change to this window the other two models keep
// the old size until this runs again.
void CMainWindowModel::ShareSize(CLoadingWindowModel& loading, CPopupWindowSetModel& popups) const
{
    loading.m_nWidth = m_nWidth;
    loading.m_nHeight = m_nHeight;
    popups.m_nWidth = m_nWidth;
    popups.m_nHeight = m_nHeight;
}

// Elements may come in any order, and unknown ones are passed over. A setting whose element is
// absent keeps the value it had, which in a new model is the constructor's default.
bool CMainWindowModel::Read(const wxXmlNode* element)
{
    if (!element)
        return false;
    // Commands recorded earlier belong to the state that is being replaced; undoing one after the
    // read would act on settings it was not made for.
    m_pCommandProcessor->ClearCommands();
    for (wxXmlNode* child = element->GetChildren(); child; child = child->GetNext())
    {
        // Text and comment nodes between the elements are no settings.
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString& name = child->GetName();
        // "Name" is not read: the window keeps its own.
        if (name == L"Title")
            wxParseNode(child, m_strTitle, wxString());
        else if (name == L"Width")
            ReadInt(child, m_nWidth);
        else if (name == L"Height")
            ReadInt(child, m_nHeight);
        else if (name == L"WidthPercent")
            ReadInt(child, m_nWidthPercent);
        else if (name == L"HeightPercent")
            ReadInt(child, m_nHeightPercent);
        else if (name == L"BgColor")
            wxParseNode(child, m_clrBg, *wxWHITE);
        else if (name == L"BgImage")
            wxParseNode(child, m_strBgImage, wxString());
        else if (name == L"IsWidthUsePercent")
            wxParseNode(child, m_bWidthUsePercent, true);
        else if (name == L"IsHeightUsePercent")
            wxParseNode(child, m_bHeightUsePercent, true);
        else if (name == L"PegOrRate")
            wxParseNode(child, m_bPegOrRate, true);
        else if (name == L"Component")
            m_pGraphDrawModel->Read(child);
    }
    return true;
}

bool CMainWindowModel::Write(wxXmlNode* parent)
{
    if (!parent)
        return false;
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "MainWindow");
    node->AddChild(wxCreateNode("Name", m_strName));
    node->AddChild(wxCreateNode("Title", m_strTitle));
    node->AddChild(wxCreateNode("Width", m_nWidth));
    node->AddChild(wxCreateNode("Height", m_nHeight));
    node->AddChild(wxCreateNode("BgColor", m_clrBg, false));
    node->AddChild(wxCreateNode("BgImage", m_strBgImage));
    node->AddChild(wxCreateNode("IsWidthUsePercent", m_bWidthUsePercent));
    node->AddChild(wxCreateNode("IsHeightUsePercent", m_bHeightUsePercent));
    node->AddChild(wxCreateNode("WidthPercent", m_nWidthPercent));
    node->AddChild(wxCreateNode("HeightPercent", m_nHeightPercent));
    node->AddChild(wxCreateNode("PegOrRate", m_bPegOrRate));
    // The node is attached even when the widget list reports a failure, so the caller has to go by
    // the returned value and not by the presence of the element.
    const bool written = m_pGraphDrawModel->Write(node);
    parent->AddChild(node);
    return written;
}

// Only the widgets go out through here; the title, the background and the scaling settings are not
// written by this method.
bool CMainWindowModel::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                              wxString outputDir, const wxString& name, const wxString& extra,
                              const wxSize& windowSize, SceneType sceneType)
{
    return m_pGraphDrawModel->Export(parent, progress, outputDir, name, extra, windowSize,
                                     sceneType);
}
