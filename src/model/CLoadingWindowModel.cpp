/*
 * Holds the look of the loading window: its background, waiting image and one progress bar. The
 * bar is a widget at the front of the draw model's list, and XML is read into it and written from
 * it. The bar fields of this class are a mirror, filled by RefreshMirror at the end of Read.
 * Copying and comparing use the mirror and not the widget, so a change made on the bar counts
 * there only after RefreshMirror has run.
 */
#include "model/CLoadingWindowModel.h"

#include "model/CGraphDrawModel.h"
#include "model/Singleton.h"
#include "model/XmlNode.h"
#include "prefs/Config.h"

#include <wx/cmdproc.h>
#include <wx/xml/xml.h>

CLoadingWindowModel::CLoadingWindowModel()
    : m_strName("LoadingWindow"),
      m_nBarX(208),
      m_nBarY(387),
      m_nBarWidth(384),
      m_nBarHeight(8),
      m_nSWFWidth(0),
      m_nSWFHeight(0),
      m_nAnchor(5)
{
    // Style, percent display and colours start from the application settings; they go into the
    // mirror fields first and from there into the bar.
    const LoadingWindowSetting& defaults = Singleton<Config>::Get()->LoadingWindow;
    m_clrBg = defaults.BgColor;
    m_nBarStyle = ToBarStyle(defaults.Style);
    m_bShowPerLoaded = defaults.IsShowPreloaded;
    m_clrLoadingText = defaults.ProgressLoadingTextColor;
    m_clrTrack = defaults.ProgressBarBgColor;
    m_clrBar = defaults.ProgressBarColor;

    auto* bar = new CProgressBarCtrl();
    bar->SetBarStyle(m_nBarStyle);
    bar->m_bShowPercent = m_bShowPerLoaded;
    bar->m_clrLoadingText = m_clrLoadingText;
    bar->m_clrTrack = m_clrTrack;
    bar->m_clrBar = m_clrBar;
    bar->m_nAnchor = 0;
    // The list owns the bar from here on and frees it. It must stay the first entry, because
    // GetProgressBar looks nowhere else.
    m_pGraphDrawModel->m_arrWidgets.push_back(bar);
    m_pGraphDrawModel->m_arrSelected.push_back(bar);
}

// The base is built afresh, so the other window's widgets and undo history are not copied; only
// the fields are. The movie size starts at 0 because the assignment can leave it untouched.
CLoadingWindowModel::CLoadingWindowModel(const CLoadingWindowModel& other)
    : qmModel(), m_nSWFWidth(0), m_nSWFHeight(0)
{
    *this = other;
}

// Takes over the mirror fields only; the progress bar widget of this window is not changed.
CLoadingWindowModel& CLoadingWindowModel::operator=(const CLoadingWindowModel& other)
{
    if (this == &other)
        return *this;
    m_strName = other.m_strName;
    m_nBarX = other.m_nBarX;
    m_nBarY = other.m_nBarY;
    m_nBarWidth = other.m_nBarWidth;
    m_nBarHeight = other.m_nBarHeight;
    m_clrBg = other.m_clrBg;
    m_strWaitingImage = other.m_strWaitingImage;
    m_nBarStyle = other.m_nBarStyle;
    m_bShowPerLoaded = other.m_bShowPerLoaded;
    m_clrLoadingText = other.m_clrLoadingText;
    m_clrTrack = other.m_clrTrack;
    m_clrBar = other.m_clrBar;
    // A movie whose size was not taken yet keeps the size this window knows.
    if (other.m_strSWFFile.empty() || (other.m_nSWFWidth != 0 && other.m_nSWFHeight != 0))
    {
        // If the other window has a movie path with size 0 x 0, only the path is taken and a size
        // of 320 x 240 known here stays. With 640 x 480, or with an empty path, all three values
        // are copied.
        m_strSWFFile = other.m_strSWFFile;
        m_nSWFWidth = other.m_nSWFWidth;
        m_nSWFHeight = other.m_nSWFHeight;
    }
    else
        SetSWF(other.m_strSWFFile, true);
    m_nAnchor = other.m_nAnchor;
    return *this;
}

std::unique_ptr<CLoadingWindowModel> CLoadingWindowModel::Clone() const
{
    return std::make_unique<CLoadingWindowModel>(*this);
}

// The movie size is not compared, so a window equals the one it was just assigned from even where
// the size was not taken over.
bool CLoadingWindowModel::operator==(const CLoadingWindowModel& other) const
{
    return m_strName == other.m_strName && m_nBarX == other.m_nBarX &&
           m_nBarY == other.m_nBarY && m_nBarWidth == other.m_nBarWidth &&
           m_nBarHeight == other.m_nBarHeight && m_clrBg == other.m_clrBg &&
           m_strWaitingImage == other.m_strWaitingImage && m_nBarStyle == other.m_nBarStyle &&
           m_bShowPerLoaded == other.m_bShowPerLoaded &&
           m_clrLoadingText == other.m_clrLoadingText && m_clrTrack == other.m_clrTrack &&
           m_clrBar == other.m_clrBar && m_strSWFFile == other.m_strSWFFile &&
           m_nAnchor == other.m_nAnchor;
}

// Changes the path alone. The assignment operator relies on the size fields staying as they are.
void CLoadingWindowModel::SetSWF(const wxString& path, bool)
{
    if (path != m_strSWFFile)
        m_strSWFFile = path;
}

// Gives null if the list is empty or its first widget is of another class, so callers test the
// result. The list keeps ownership.
CProgressBarCtrl* CLoadingWindowModel::GetProgressBar() const
{
    const auto& widgets = m_pGraphDrawModel->m_arrWidgets;
    return widgets.empty() ? nullptr : dynamic_cast<CProgressBarCtrl*>(widgets.front());
}

// Copies in one direction, from the bar to the fields. The name, background and waiting image do
// not belong to the bar and are left alone.
void CLoadingWindowModel::RefreshMirror(const CProgressBarCtrl& bar)
{
    const wxRect& rect = bar.GetWidgetRect();
    m_nBarX = rect.x;
    m_nBarY = rect.y;
    m_nBarWidth = rect.width;
    m_nBarHeight = rect.height;
    m_nBarStyle = bar.GetBarStyle();
    m_bShowPerLoaded = bar.m_bShowPercent;
    m_clrLoadingText = bar.m_clrLoadingText;
    m_clrTrack = bar.m_clrTrack;
    m_clrBar = bar.m_clrBar;
    m_strSWFFile = bar.GetSWF();
    m_nSWFWidth = bar.GetMovieSize().GetWidth();
    m_nSWFHeight = bar.GetMovieSize().GetHeight();
    m_nAnchor = bar.GetAnch();
}

bool CLoadingWindowModel::Read(const wxXmlNode* element)
{
    if (!element)
        return false;
    // Undo steps recorded earlier belong to the values about to be replaced, so the history is
    // emptied before anything is read.
    m_pCommandProcessor->ClearCommands();
    CProgressBarCtrl* bar = GetProgressBar();
    // The existing bar is read in place and not replaced. A field whose element is missing keeps
    // its present value.
    for (wxXmlNode* child = element->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString& name = child->GetName();
        if (name == L"Name")
            wxParseNode(child, m_strName, wxString());
        else if (name == L"BgColor")
            wxParseNode(child, m_clrBg, *wxWHITE);
        else if (name == L"WaitingImage")
            wxParseNode(child, m_strWaitingImage, wxString());
        else if (name == L"ProgressBar" && bar)
            bar->Read(child);
    }
    // Standing after the loop, this brings the mirror in line with the bar even if no
    // "ProgressBar" element was found.
    if (bar)
        RefreshMirror(*bar);
    return true;
}

bool CLoadingWindowModel::Write(wxXmlNode* parent)
{
    if (!parent)
        return false;
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "LoadingWindow");
    node->AddChild(wxCreateNode("Name", m_strName));
    node->AddChild(wxCreateNode("BgColor", m_clrBg, false));
    node->AddChild(wxCreateNode("WaitingImage", m_strWaitingImage));
    bool written = true;
    // The bar stores its own values, not the mirror's. If it fails, the node is still attached to
    // the parent and the failure is returned.
    if (CProgressBarCtrl* bar = GetProgressBar())
        written = bar->Write(node);
    parent->AddChild(node);
    return written;
}

// Adds nothing to the output and reports success.
bool CLoadingWindowModel::Export(wxXmlNode*, CPublishProgressDialog*, wxString, const wxString&,
                                 const wxString&, const wxSize&, SceneType)
{
    return true;
}
