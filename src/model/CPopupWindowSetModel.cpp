/*
 * Owns the project's popup windows and keeps which of them are selected. Windows enter through
 * AddPopupWindow, which Read uses too, and leave through DelPopupWindow, which clears them from
 * both lists before deleting because the selection holds the same pointers. Write and Export go
 * through the windows in order, carry on after one that fails and report false at the end.
 */
#include "model/CPopupWindowSetModel.h"

#include "model/CGraphDrawModel.h"
#include "model/CPopupWindowModel.h"
#include "model/ProjectWidgetHost.h"
#include "publish/PublishHelpers.h"
#include "widgets/CPopupWindowCtrl.h"

#include <wx/log.h>
#include <wx/xml/xml.h>

void CPopupWindowArray::Remove(CPopupWindowModel* window)
{
    const int index = Index(window);
    if (index != wxNOT_FOUND)
        RemoveAt(index);
}

CPopupWindowSetModel::CPopupWindowSetModel() : m_nWidth(800), m_nHeight(600)
{
}

// The arrays hold plain pointers, so clearing them frees nothing and the windows have to be
// deleted by hand first.
CPopupWindowSetModel::~CPopupWindowSetModel()
{
    for (CPopupWindowModel* window : m_arrPopupWindows)
        delete window;
    m_arrPopupWindows.Clear();
    m_arrSelected.Clear();
}

CPopupWindowModel* CPopupWindowSetModel::FindPopupWindow(const wxString& name) const
{
    for (CPopupWindowModel* window : m_arrPopupWindows)
    {
        if (window->GetName() == name)
            return window;
    }
    return nullptr;
}

// The frame copies the window's settings at this moment, so they must be filled in before the
// call, as Read does. With `first`, the widgets A, B become frame, A, B; for an empty list both
// ways give the same result.
void CPopupWindowSetModel::AddPopupWindow(CPopupWindowModel* window, bool first)
{
    if (!window)
        return;
    auto* frame = new CPopupWindowCtrl();
    frame->SetWidgetName(window->GetName());
    frame->SetWidgetRect(
        wxRect(window->m_nX, window->m_nY, window->m_nWinWidth, window->m_nWinHeight));
    frame->m_clrBG = window->m_clrBg;
    frame->SetBGImage(window->m_strBgImage, true, false);
    frame->SetOpacity(window->m_nAlpha);
    frame->m_bInitialHide = window->m_bInitialHide;
    frame->m_nAnchor = window->m_nAnchor;
    auto& widgets = window->m_pGraphDrawModel->m_arrWidgets;
    widgets.insert(first ? widgets.begin() : widgets.end(), frame);
    m_arrPopupWindows.Add(window);
}

// Without a current host nothing happens and the window stays in the set.
void CPopupWindowSetModel::DelPopupWindow(CPopupWindowModel* window)
{
    ProjectWidgetHost* host = ProjectWidgetHost::Current();
    if (!host || !window)
        return;
    const CGraphDrawModel& widgets = *window->m_pGraphDrawModel;
    // Asked now because the widgets are reached through the window, which is gone when the flags
    // are updated.
    const bool heldViewer = widgets.HaveMapViewerCtrl() || widgets.HaveSceneViewerCtrl();
    m_arrPopupWindows.Remove(window);
    m_arrSelected.Remove(window);
    delete window;
    if (heldViewer)
        host->UpdateViewerFlags();
}

// A window outside the set, null included, is not selected; without `add` such a call just empties
// the selection.
void CPopupWindowSetModel::SetSelectPopupWindow(CPopupWindowModel* window, bool add)
{
    if (!add)
        m_arrSelected.Clear();
    if (m_arrPopupWindows.Index(window) != wxNOT_FOUND)
        m_arrSelected.Add(window);
}

CPopupWindowModel* CPopupWindowSetModel::GetSelectPopupWindow() const
{
    return m_arrSelected.IsEmpty() ? nullptr : m_arrSelected[0];
}

bool CPopupWindowSetModel::Read(const wxXmlNode* element)
{
    if (!element)
        return false;
    for (const wxXmlNode* child = element->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != L"PopupWindow")
            continue;
        // AddPopupWindow takes the window over, and comes after Read so that the frame gets the
        // values read.
        auto* window = new CPopupWindowModel();
        window->Read(child);
        AddPopupWindow(window, true);
    }
    if (!m_arrPopupWindows.IsEmpty())
        m_arrSelected.Add(m_arrPopupWindows[0]);
    return true;
}

bool CPopupWindowSetModel::Write(wxXmlNode* parent)
{
    if (!parent)
        return false;
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "PopupWindowSet");
    bool written = true;
    // Write stands before `written`, or the short-circuit would skip the windows after a failed
    // one.
    for (CPopupWindowModel* window : m_arrPopupWindows)
        written = window->Write(node) && written;
    parent->AddChild(node);
    return written;
}

bool CPopupWindowSetModel::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                                  wxString outputDir, const wxString& name, const wxString&,
                                  const wxSize& windowSize, SceneType sceneType)
{
    const int count = static_cast<int>(m_arrPopupWindows.size());
    bool exported = true;
    for (int k = 0; k < count; ++k)
    {
        CPopupWindowModel* window = m_arrPopupWindows[k];
        // With 3 windows the slices are 0 to 25, 25 to 50 and 50 to 75; the extra share in the
        // divisor leaves the last quarter unused.
        ProgressSlice slice(progress, 100 * k / (count + 1), 100 * (k + 1) / (count + 1));
        exported = window->Export(parent, slice.Get(), outputDir, name, window->GetName(),
                                  windowSize, sceneType) &&
                   exported;
    }
    return exported;
}
