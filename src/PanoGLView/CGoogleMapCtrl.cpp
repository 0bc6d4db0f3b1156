/*
 * Shows the online map page in a web view and keeps its markers and polygons in step with the
 * document's map layer. Calls to the page go through m_bridge, and m_bOK, set by OnPageLoaded,
 * tells when the page can take them. Widget changes go out through AddWidget, UpdateWidget and
 * DelWidget; the page's own changes come back by polling from three timers. SetCursor starts a
 * placement by setting m_wtType, and creating the widget sets it back to 0. Ids held by the
 * widgets tie them to the page's markers and polygons.
 */
#include "PanoGLView/CGoogleMapCtrl.h"

#include "PanoGLView/MapScriptRunner.h"
#include "PanoGLView/WebPane.h"
#include "editor/CCreateWidgetCmd.h"
#include "editor/QuillmereView.h"
#include "model/CGoogleMapModel.h"
#include "model/CGraphDrawModel.h"
#include "model/CWidget.h"
#include "model/NumberText.h"
#include "model/PictureLoader.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "prefs/Config.h"
#include "widgets/CGoogleMapViewerCtrl.h"
#include "widgets/CHotspotCtrl.h"
#include "widgets/CHotspotPolyCtrl.h"
#include "widgets/CRadarCtrl.h"

#include <wx/cmdproc.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/tokenzr.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
constexpr int kPollTimerId = 1001;
constexpr int kClickTimerId = 1003;
constexpr int kSelectTimerId = 1004;
constexpr int kDefaultMarkerSize = 20;
// Deeper than any map service zooms.
constexpr long kMaxZoomLevel = 30;
// The page posts mouse activity here: the toolkit hands a web view's mouse events to no
// handler of ours.
const char kMouseHandler[] = "qmMouse";

// A text as the value of an address's query: every byte but the unreserved ones escaped.
wxString QueryValue(const wxString& text)
{
    wxString out;
    // Escaping runs over UTF-8 bytes, so one letter can give several escapes: "é" becomes
    // "%C3%A9".
    const wxScopedCharBuffer utf8 = text.utf8_str();
    for (size_t i = 0; i < utf8.length(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(utf8.data()[i]);
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            out += static_cast<char>(c);
        else
            out += wxString::Format("%%%02X", c);
    }
    return out;
}

// Lets the bridge run its statements in the web pane. It borrows the pane, which must live as long
// as calls are made through it.
class WebViewRunner : public MapScriptRunner
{
public:
    explicit WebViewRunner(const WebPane* pane) : m_pPane(pane) {}
    bool Run(const wxString& statement, wxString& answer) override
    {
        return m_pPane->RunScript(statement, &answer);
    }

private:
    const WebPane* m_pPane;
};

void NotifyAll(Event_Type event)
{
    Singleton<QMSubject>::Get()->Notify(nullptr, event);
}

// The project folder followed by "/" and the relative path.
wxString ProjectPath(const QuillmereDoc* doc, const wxString& relative)
{
    // An empty project folder still gets the slash, so without a document "a.png" becomes
    // "/a.png". An empty relative path gives the folder itself, which MarkerSize does not take for
    // a picture.
    wxString dir = doc ? doc->GetProjectDir() : wxString();
    if (!dir.EndsWith("/"))
        dir += "/";
    return dir + relative;
}

wxSize MarkerSize(const wxString& path)
{
    // A picture that is missing or cannot be loaded counts as 20 by 20, so the page is given a
    // size for the marker in either case.
    if (wxFileExists(path))
    {
        wxImage image;
        if (PictureLoader::Load(path, image) == PictureLoader::Result::LOADED)
            return image.GetSize();
    }
    return wxSize(kDefaultMarkerSize, kDefaultMarkerSize);
}

// The default marker pictures of a kind (normal, over, down, relative to the project), an
// empty over or down picture replaced by the normal one; none when the normal one is not
// in the project.
std::vector<wxString> DefaultMarkerImages(const QuillmereDoc* doc, int firstEntry)
{
    // Relies on the normal, over and down pictures of a kind standing in three consecutive entries
    // of m_strUserPath, starting at firstEntry.
    const Config* config = Singleton<Config>::Get();
    const wxString& normal = config->m_strUserPath[firstEntry];
    if (normal.empty() || !wxFileExists(ProjectPath(doc, normal)))
        return {};
    const wxString& over = config->m_strUserPath[firstEntry + 1];
    const wxString& down = config->m_strUserPath[firstEntry + 2];
    return {normal, over.empty() ? normal : over, down.empty() ? normal : down};
}

wxString HexColour(const wxColour& colour)
{
    return wxString::Format("#%02X%02X%02X", colour.Red(), colour.Green(), colour.Blue());
}

wxString JsonString(const wxString& text)
{
    wxString out = "\"";
    for (wxUniChar c : text)
    {
        const unsigned int code = c.GetValue();
        if (code == '"' || code == '\\')
            out += wxString('\\') + c;
        else if (code == '\n')
            out += "\\n";
        else if (code < 0x20 || code == 0x2028 || code == 0x2029)
            out += wxString::Format("\\u%04x", code);
        else
            out += c;
    }
    return out + "\"";
}

CGoogleMapViewerCtrl* OnlineMapViewer(const QuillmereDoc* doc)
{
    // Null covers three cases: no document, no online map viewer in it, and a found widget of
    // another class. The document keeps the widget.
    int index = 0;
    CWidget* found = nullptr;
    if (!doc || !doc->GlobalHaveSpecifyTypeWidget(WIDGET_ONLINE_MAP_VIEWER, index, &found))
        return nullptr;
    return dynamic_cast<CGoogleMapViewerCtrl*>(found);
}

// The page's position and page data of a point hotspot.
void TakeRecord(CHotspotCtrl& hotspot, const IDLngLat& record)
{
    hotspot.m_dLng = record.lng;
    hotspot.m_dLat = record.lat;
    hotspot.m_strMarkerView = record.pageText;
    hotspot.m_dMarkerView1 = record.pageValue1;
    hotspot.m_dMarkerView2 = record.pageValue2;
    hotspot.m_dMarkerView3 = record.pageValue3;
}

// Point and radar markers are numbered separately, so the same id can occur in both kinds. A match
// must compare kind and id together.
struct MarkerKey
{
    wxString kind;
    int id = -1;
    double lng = 0, lat = 0;
};

// What identifies a point hotspot's or radar's marker; false for other widgets.
bool MarkerKeyOf(const CWidget* widget, MarkerKey& key)
{
    if (const auto* hotspot = dynamic_cast<const CHotspotCtrl*>(widget))
        key = {"point", hotspot->m_nMarkerId, hotspot->m_dLng, hotspot->m_dLat};
    else if (const auto* radar = dynamic_cast<const CRadarCtrl*>(widget))
        key = {"radar", radar->m_nMarkerId, radar->m_dLng, radar->m_dLat};
    else
        return false;
    return true;
}
} // namespace

// The page loads in the background, so nothing may be asked of it here: m_bOK stays false until
// OnPageLoaded runs. Without a web view the panel still exists, GetWebView gives null, and the
// poll timer runs all the same.
CGoogleMapCtrl::CGoogleMapCtrl(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                               long style)
    : wxPanel(parent, id, pos, size, style, "webkitctrl"),
      m_wtType(0),
      m_bOK(false),
      m_pParent(parent),
      m_bRaiseParent(true),
      m_pClickTimer(std::make_unique<wxTimer>(this, kClickTimerId)),
      m_pSelectTimer(std::make_unique<wxTimer>(this, kSelectTimerId)),
      m_bridge(nullptr)
{
    Singleton<QMSubject>::Get()->Attach(this);
    Bind(wxEVT_TIMER, &CGoogleMapCtrl::OnTimerChecked, this, kPollTimerId);
    Bind(wxEVT_TIMER, &CGoogleMapCtrl::OnTimer, this, kClickTimerId);
    Bind(wxEVT_TIMER, &CGoogleMapCtrl::OnTimerSelect, this, kSelectTimerId);
    WebPane::Handlers handlers;
    handlers.loaded = [this](const wxString& url) { OnLoaded(url); };
    handlers.failed = [](const wxString& url, const wxString& error) {
        wxLogWarning("online map page failed to load: %s %s", url, error);
    };
    handlers.message = [this](const wxString& message) { OnScriptMessage(message); };
    m_pWebPane = WebPane::Create(this, std::move(handlers));
    if (m_pWebPane)
    {
        SetSizer(new wxBoxSizer(wxVERTICAL));
        GetSizer()->Add(m_pWebPane->GetWindow(), 1, wxEXPAND);
        m_bridge.SetRunner(std::make_unique<WebViewRunner>(m_pWebPane.get()));
        // Registered before the page is loaded, so the handler is there when the page's scripts
        // start.
        if (!m_pWebPane->AddScriptMessageHandler(kMouseHandler))
            wxLogWarning("online map: no mouse messages from the page");
        const wxString page = GetPagePath();
        wxLogMessage("online map page: %s", page);
        // The tile address is escaped because a "&" or "#" in it would otherwise cut the value
        // short. This query is also why OnLoaded drops everything from the "?" before it compares
        // paths.
        m_pWebPane->LoadURL(wxFileSystem::FileNameToURL(wxFileName(page)) + "?tiles=" +
                            QueryValue(Singleton<Config>::Get()->MapTileAddress));
    }
    else
        wxLogWarning("online map: no web view on this system");

    // Ticks from now on, even before the page is loaded; CheckPolyCompleted returns at once unless
    // a polygon is being placed.
    m_pollTimer.SetOwner(this, kPollTimerId);
    m_pollTimer.Start(1000);
}

CGoogleMapCtrl::~CGoogleMapCtrl()
{
    // Detached and stopped before the members go, so neither a notification nor a timer tick can
    // reach a panel that is being destroyed.
    Singleton<QMSubject>::Get()->Detach(this);
    m_pClickTimer->Stop();
    m_pSelectTimer->Stop();
    m_pollTimer.Stop();
}

wxString CGoogleMapCtrl::GetPagePath()
{
    return Config::GetAppDir() + "resource/GoogleMap.html";
}

void CGoogleMapCtrl::SetScriptRunner(std::unique_ptr<MapScriptRunner> runner)
{
    m_bridge.SetRunner(std::move(runner));
}

wxString CGoogleMapCtrl::Call(const wxString& function, std::initializer_list<wxString> args)
{
    return m_bridge.Call(function, args);
}

CGraphDrawModel* CGoogleMapCtrl::MapLayer()
{
    // Looked up on every use and not kept, because the current document can change between two
    // ticks. The model owns the layer; callers must accept null.
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc || !doc->m_pGoogleMapModel)
        return nullptr;
    return doc->m_pGoogleMapModel->m_pGraphDrawModel.get();
}

QuillmereView* CGoogleMapCtrl::CurrentView()
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    return manager ? wxDynamicCast(manager->GetCurrentView(), QuillmereView) : nullptr;
}

wxWindow* CGoogleMapCtrl::GetWebView() const
{
    return m_pWebPane ? m_pWebPane->GetWindow() : nullptr;
}

void CGoogleMapCtrl::OnLoaded(const wxString& url)
{
    wxLogDebug("online map loaded: %s", url);
    // The web view first reports its empty page; only ours counts.
    if (wxFileSystem::URLToFileName(url.BeforeFirst('?')).GetFullPath() !=
        wxFileName(GetPagePath()).GetFullPath())
        return;
    OnPageLoaded();
}

void CGoogleMapCtrl::OnPageLoaded()
{
    if (m_bOK)
        return;
    // Set before the calls below, because they test it and would do nothing otherwise. A later
    // load of the same page returns above and does not add the markers a second time.
    m_bOK = true;
    SetMapSize(GetSize());
    InitCenterAndLayer();
    InitHotspotRadar();
    // Not inside the log call: its arguments are skipped when debug lines are off.
    const bool loaded = LoadMap();
    wxLogDebug("LoadMap: %d", loaded);
    // The selection poll begins only now, when the layer's markers have been handed to the page
    // and the widgets have their ids.
    m_pSelectTimer->Start(1000);
}

void CGoogleMapCtrl::OnScriptMessage(const wxString& message)
{
    if (message == "up")
        OnMouseReleased();
    else if (message == "enter")
        OnEnter();
    else if (message == "leave")
        OnLeave();
}

// Every release restarts the click timer as a single shot, 100 ms after the last one. During a
// placement this also replaces the repeating 50 ms run that SetCursor started, so OnTimer has to
// re-arm the shot when it cannot act.
void CGoogleMapCtrl::OnMouseReleased()
{
    if (m_pParent && m_bRaiseParent)
        m_pParent->Raise();
    // Releases close together make one click step.
    if (m_bOK)
        m_pClickTimer->StartOnce(100);
}

void CGoogleMapCtrl::OnEnter()
{
    if (m_pParent && m_bRaiseParent)
        m_pParent->Raise();
    if (m_pWebPane)
        m_pWebPane->GetWindow()->SetFocus();
}

void CGoogleMapCtrl::OnLeave()
{
    if (m_pParent && m_bRaiseParent)
        m_pParent->Lower();
}

// While an action dialog is open, entering, leaving or clicking the map no longer changes the
// stacking of the parent window, so the map does not come up over the dialog.
void CGoogleMapCtrl::OnUpdate(Event_Type event)
{
    if (event == EVENT_ACTION_DIALOG_OPENING)
        m_bRaiseParent = false;
    else if (event == EVENT_ACTION_DIALOG_CLOSED)
        m_bRaiseParent = true;
}

void CGoogleMapCtrl::OnTimerChecked(wxTimerEvent&)
{
    // Hidden, it waits for the frame; in a call, the next tick asks.
    if (IsShown() && !m_bridge.IsBusy())
        CheckPolyCompleted();
}

// Runs the click step when the map is visible and no page call is in progress. If not, a repeating
// timer simply ticks again, while a single shot has stopped by the time this handler runs and is
// started again for 50 ms later.
void CGoogleMapCtrl::OnTimer(wxTimerEvent&)
{
    if (IsShown() && !m_bridge.IsBusy())
    {
        OnMouseClick();
        return;
    }
    // After a release the step is a single shot: one that falls inside another call, or
    // while the map is hidden, must come again, or the marker placed on the page never
    // becomes a widget.
    if (!m_pClickTimer->IsRunning())
        m_pClickTimer->StartOnce(50);
}

void CGoogleMapCtrl::OnTimerSelect(wxTimerEvent&)
{
    if (IsShown() && !m_bridge.IsBusy())
        GetSelectClick();
}

void CGoogleMapCtrl::SetMapSize(wxSize size)
{
    if (m_bOK)
        Call("setMapSize", {MapPageBridge::Int(size.x), MapPageBridge::Int(size.y)});
}

bool CGoogleMapCtrl::LoadMap()
{
    if (!m_bOK)
        return false;
    // Success is anything but an empty answer or "false"; the page need not say "true" as it must
    // for other calls.
    const wxString answer = Call("load");
    if (answer.empty())
        wxLogDebug("LoadMap have not reslut");
    else if (answer == "false")
        wxLogDebug("LoadMap return false");
    return !answer.empty() && answer != "false";
}

bool CGoogleMapCtrl::InitCenterAndLayer()
{
    if (!m_bOK)
        return false;
    const CGoogleMapViewerCtrl* viewer = OnlineMapViewer(QuillmereDoc::GetCurrent());
    if (!viewer)
    {
        wxLogDebug("CGoogleMapCtrl::InitCenterAndLayer pWidget is null");
        return false;
    }
    // The centre and the tool bar are sent on their own first and then again in the combined call;
    // the result reflects just that last one. An initial map type of 3 is passed as 1, every other
    // type as 0.
    SetCenterAndLayer(viewer->m_dLng, viewer->m_dLat, viewer->m_nLevel);
    ShowOrHideControlBar(viewer->m_bShowToolBar);
    return Call("initCenterAndLayer",
                {MapPageBridge::Real(viewer->m_dLng), MapPageBridge::Real(viewer->m_dLat),
                 MapPageBridge::Int(viewer->m_nLevel), MapPageBridge::Bool(viewer->m_bShowToolBar),
                 MapPageBridge::Int(viewer->m_nInitMapType == 3 ? 1 : 0)}) == "true";
}

void CGoogleMapCtrl::SetCenterAndLayer(double lng, double lat, int level)
{
    // Six decimals: a shorter form would round the centre that the centre step stores.
    if (m_bOK)
        Call("setCenterAndLayer",
             {MapPageBridge::Real(lng), MapPageBridge::Real(lat), MapPageBridge::Int(level)});
}

bool CGoogleMapCtrl::GetCenterAndLayer(double& a, double& b, long& level)
{
    if (!m_bOK)
        return false;
    const wxString answer = Call("GetCenterAndLayer");
    if (answer.empty())
    {
        wxLogDebug("reslut error  GetCenterAndLayer");
        return false;
    }
    // The '\0' switches off wxSplit's escape character, so a backslash in the answer is ordinary
    // text. "2.35,48.85,12" gives longitude, latitude and zoom in this order; any other number of
    // fields is refused.
    const wxArrayString fields = wxSplit(answer, ',', '\0');
    if (fields.size() != 3)
        return false;
    // Only a place on the globe and a zoom a map knows: the centre is rounded through an
    // integer, which a huge, infinite or NaN value would overflow.
    double lng = 0;
    double lat = 0;
    long number = 0;
    // The limits are written as !(x <= limit) because every comparison with NaN is false: this
    // form rejects NaN, while x > limit would let it through. The outputs are assigned after all
    // checks, so a failure leaves the caller's values alone.
    if (!ParseCDouble(fields[0], lng) || !ParseCDouble(fields[1], lat) ||
        !ParseCLong(fields[2], number) || !(std::fabs(lng) <= 180) || !(std::fabs(lat) <= 90) ||
        number < 0 || number > kMaxZoomLevel)
        return false;
    a = lng;
    b = lat;
    level = number;
    return true;
}

bool CGoogleMapCtrl::ShowOrHideControlBar(bool show)
{
    if (!m_bOK)
        return false;
    return Call(show ? "setShowPulg" : "setHidePulg") == "true";
}

int CGoogleMapCtrl::MakeVisibleInCenter(int id, const wxString& kind)
{
    if (!m_bOK)
        return 0;
    // The page's answer is not looked at: 1 means that the request was made, not that the marker
    // was found.
    Call("MakeVisibleInCenter", {MapPageBridge::Int(id), MapPageBridge::Text(kind)});
    return 1;
}

bool CGoogleMapCtrl::SetLatLngImagesById(const marker& m)
{
    if (!m_bOK)
        return false;
    return Call("setLatLngImagesById",
                {MapPageBridge::Int(m.id), MapPageBridge::Real(m.lat), MapPageBridge::Real(m.lng),
                 MapPageBridge::Text(m.normalImage), MapPageBridge::Text(m.overImage),
                 MapPageBridge::Text(m.downImage), MapPageBridge::Int(m.width),
                 MapPageBridge::Int(m.height), MapPageBridge::Text(m.kind)}) == "true";
}

void CGoogleMapCtrl::SetHotspotStreetFlag(int id, bool flag)
{
    if (m_bOK)
        Call("ifCompleted", {MapPageBridge::Int(id), MapPageBridge::Int(flag ? 1 : 0)});
}

wxBitmap CGoogleMapCtrl::GetSnapshot()
{
    const wxString path = Config::GetAppDir() + "resource/googleimg.png";
    if (!wxFileExists(path))
        return wxNullBitmap;
    // Silences wxWidgets' own error report for a damaged picture; the caller just gets a null
    // bitmap, as it does for a missing file.
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(path, wxBITMAP_TYPE_ANY))
        return wxNullBitmap;
    return wxBitmap(image);
}

// Polygons.

bool CGoogleMapCtrl::SelectPolyByID(int id)
{
    if (!m_bOK)
        return false;
    return Call("selectPolygon", {MapPageBridge::Int(id)}) == "true";
}

void CGoogleMapCtrl::ChangePolyProperty(const property& p)
{
    if (!m_bOK)
        return;
    // The page takes one text of four fields, id, border, fill and opacity, such as
    // "4,#FF0000,#00FF00,0.5". HexColour drops a colour's alpha, so the opacity has to travel in
    // its own field.
    const wxString text = wxString::Format("%s,%s,%s,%s", FormatCInt(p.id),
                                           HexColour(p.borderColour), HexColour(p.fillColour),
                                           p.opacity);
    Call("changePolyProperty", {MapPageBridge::Text(text)});
}

bool CGoogleMapCtrl::SetPolyShapeText(CWidget* widget)
{
    if (!m_bOK)
        return false;
    // The caption and its font go over as one JSON text, in which the size is a string with its
    // unit ("12px") and the bold and italic flags are the strings "true" or "false". Only the id
    // is a bare number. A widget that is no polygon sends an empty text.
    wxString json;
    if (auto* polygon = dynamic_cast<CHotspotPolyCtrl*>(widget))
    {
        const Tooltip& font = polygon->m_tipCaptionFont;
        json = "{\"id\":" + FormatCInt(polygon->m_nMapId) +
               ",\"text\":" + JsonString(polygon->m_strText) +
               ",\"color\":" + JsonString(HexColour(font.m_clrText)) +
               ",\"size\":" + JsonString(FormatCInt(font.m_nPointSize) + "px") +
               ",\"isBold\":" + JsonString(font.m_bBold ? "true" : "false") +
               ",\"isItalic\":" + JsonString(font.m_bItalic ? "true" : "false") +
               ",\"position\":\"top\",\"fontFamily\":" + JsonString(font.m_strFaceName) + "}";
    }
    return Call("polyShapeText", {MapPageBridge::Text(json)}) == "true";
}

// True does not mean that a polygon was read: without a polygon placement, or on an empty answer,
// id and points stay as they were. A caller must start with a negative id and test it afterwards,
// as CheckPolyCompleted does.
bool CGoogleMapCtrl::UpdateGetPolyPoint(int& id, std::vector<LatLPoint>& points)
{
    if (!m_bOK)
        return false;
    if (m_wtType != WIDGET_POLYGON_HOTSPOT)
        return true;
    const wxString answer = Call("getPolyPoints", {MapPageBridge::Int(id)});
    if (!answer.empty())
        wxSplitStringVec(answer, id, points);
    return true;
}

bool CGoogleMapCtrl::wxSplitStringVec(const wxString& text, int& id,
                                      std::vector<LatLPoint>& points)
{
    if (text.empty())
        return false;
    // Reads the id and then the points, longitude first. "7|2.5,48.1|2.6" gives id 7 and the
    // points (2.5, 48.1) and (2.6, 48.1), the second borrowing its latitude. An id that is no
    // number leaves the caller's id unchanged.
    wxArrayString fields;
    if (!wxSplitString(text, "|", fields))
        return false;
    long number = 0;
    if (ParseLeadingCLong(fields[0], number))
        id = static_cast<int>(number);
    // One point carries over: a missing coordinate repeats the one before.
    LatLPoint point;
    for (size_t i = 1; i < fields.size(); ++i)
    {
        wxArrayString coordinates;
        if (!wxSplitString(fields[i], ",", coordinates))
            continue;
        double value = 0;
        if (ParseLeadingCDouble(coordinates[0], value))
            point.m_dLng = value;
        if (coordinates.size() > 1 && ParseLeadingCDouble(coordinates[1], value))
            point.m_dLat = value;
        points.push_back(point);
    }
    return true;
}

void CGoogleMapCtrl::CheckPolyCompleted()
{
    if (m_wtType != WIDGET_POLYGON_HOTSPOT)
        return;
    // The id stays -1 until the page has a finished polygon to report, so most ticks during the
    // drawing end at the test below.
    int id = -1;
    std::vector<LatLPoint> points;
    if (!UpdateGetPolyPoint(id, points) || id < 0)
        return;
    if (!CurrentView())
        return;
    auto* polygon = new CHotspotPolyCtrl;
    polygon->m_bOnOnlineMap = true;
    polygon->m_nMapId = id;
    polygon->m_vecLatLng = points;
    // This description, not the list of points, is what DrawPolygon later needs to put the polygon
    // back on the page, so it must be stored with the widget before the widget is created.
    m_strPolyPoints = Call("newgetPolypoints", {MapPageBridge::Int(id)});
    polygon->m_strObjectPoly = m_strPolyPoints;
    // CreateWidget deletes the prototype when it succeeds and leaves it to the caller when it
    // refuses. Resetting m_wtType afterwards keeps the next tick from creating the same polygon
    // again.
    if (!CreateWidget(polygon))
        delete polygon;
    m_wtType = 0;
}

bool CGoogleMapCtrl::CreateWidget(CWidget* prototype)
{
    QuillmereView* view = CurrentView();
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CGraphDrawModel* layer = MapLayer();
    if (!view || !doc || !layer || !m_bOK)
        return false;
    wxPoint at(0, 0);
    // The command is built from the prototype, which is deleted right after, so the widget to use
    // from here on is the command's own. Submit hands the command to the document's processor,
    // which owns it from then on and keeps it for undo.
    auto* command = new CCreateWidgetCmd(layer, prototype, at);
    delete prototype;
    doc->GetCommandProcessor()->Submit(command, true);
    doc->Modify(true);
    view->SetWidgetType(static_cast<WidgetType>(0));
    m_wtType = 0;
    return true;
}

// Keeping the page in step with the layer.

marker CGoogleMapCtrl::MarkerOf(CWidget* widget) const
{
    // Collects what the page needs to draw the widget's marker, with the picture paths made
    // absolute. Colour mode chooses another set of three pictures. The size of the normal picture
    // stands for the over and down pictures as well.
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    marker m;
    if (auto* hotspot = dynamic_cast<CHotspotCtrl*>(widget))
    {
        m.kind = "point";
        m.id = hotspot->m_nMarkerId;
        m.lat = hotspot->m_dLat;
        m.lng = hotspot->m_dLng;
        m.pageText = hotspot->m_strMarkerView;
        m.pageValue1 = hotspot->m_dMarkerView1;
        m.pageValue2 = hotspot->m_dMarkerView2;
        m.pageValue3 = hotspot->m_dMarkerView3;
        const bool colour = hotspot->m_bColorMode;
        m.normalImage = ProjectPath(
            doc, colour ? hotspot->m_strColorNormal : hotspot->GetMouseNormalImage());
        m.overImage =
            ProjectPath(doc, colour ? hotspot->m_strColorOver : hotspot->GetMouseOverImage());
        m.downImage =
            ProjectPath(doc, colour ? hotspot->m_strColorDown : hotspot->GetMouseDownImage());
    }
    else if (auto* radar = dynamic_cast<CRadarCtrl*>(widget))
    {
        m.kind = "radar";
        m.id = radar->m_nMarkerId;
        m.lat = radar->m_dLat;
        m.lng = radar->m_dLng;
        const bool colour = radar->m_bColorMode;
        m.normalImage =
            ProjectPath(doc, colour ? radar->m_strColorNormal : radar->GetMouseNormalImage());
        m.overImage = ProjectPath(doc, colour ? radar->m_strColorOver : radar->m_strOverImage);
        m.downImage = ProjectPath(doc, colour ? radar->m_strColorDown : radar->m_strDownImage);
    }
    const wxSize size = MarkerSize(m.normalImage);
    m.width = size.x;
    m.height = size.y;
    return m;
}

void CGoogleMapCtrl::DrawPolygon(const wxString& description)
{
    if (!description.empty())
        Call("drawPolygon", {MapPageBridge::Text(description)});
}

bool CGoogleMapCtrl::InitHotspotRadar()
{
    CGraphDrawModel* layer = MapLayer();
    if (!layer)
        return false;
    wxLogDebug("CGoogleMapCtrl::InitHotspotRadar widget count :%d", int(layer->m_arrWidgets.size()));
    // Markers are renumbered in layer order with one counter per kind: a hotspot, a radar and
    // another hotspot become point 0, radar 0 and point 1. The new number goes to the page as the
    // last argument, so both sides hold the same id.
    int nextPoint = 0;
    int nextRadar = 0;
    for (CWidget* widget : layer->m_arrWidgets)
    {
        const int type = widget->GetType();
        if (type == WIDGET_HOTSPOT || type == WIDGET_RADAR)
        {
            auto* hotspot = dynamic_cast<CHotspotCtrl*>(widget);
            auto* radar = dynamic_cast<CRadarCtrl*>(widget);
            if (hotspot)
                hotspot->m_nMarkerId = nextPoint++;
            else
                radar->m_nMarkerId = nextRadar++;
            const marker m = MarkerOf(widget);
            const bool street = hotspot && hotspot->m_bStreetView;
            // The page function takes the same arguments for both kinds, so a radar fills the
            // hotspot fields with "false" and zeros. A hotspot without page text also sends
            // "false".
            Call("addMarkerForOnload",
                 {MapPageBridge::Real(m.lat), MapPageBridge::Real(m.lng),
                  MapPageBridge::Text(m.normalImage), MapPageBridge::Text(m.overImage),
                  MapPageBridge::Text(m.downImage), MapPageBridge::Int(m.width),
                  MapPageBridge::Int(m.height), MapPageBridge::Text(m.kind),
                  MapPageBridge::Text(hotspot && !m.pageText.empty() ? m.pageText : "false"),
                  hotspot ? MapPageBridge::Real(m.pageValue1) : wxString("0.0"),
                  hotspot ? MapPageBridge::Real(m.pageValue2) : wxString("0.0"),
                  hotspot ? MapPageBridge::Real(m.pageValue3) : wxString("0.0"),
                  MapPageBridge::Bool(street), MapPageBridge::Int(m.id)});
            wxLogDebug("------InitHotspotRadar: widget name : %s, ID : %d",
                       widget->GetWidgetName(), m.id);
        }
        else if (auto* polygon = dynamic_cast<CHotspotPolyCtrl*>(widget))
        {
            polygon->m_bOnOnlineMap = true;
            m_strPolyPoints = polygon->m_strObjectPoly;
            DrawPolygon(m_strPolyPoints);
        }
    }
    return true;
}

void CGoogleMapCtrl::AddWidget(CWidget* widget)
{
    if (!QuillmereDoc::GetCurrent() || !m_bOK)
        return;
    if (auto* polygon = dynamic_cast<CHotspotPolyCtrl*>(widget))
    {
        // Put back by an undo or a paste: drawn again from its description.
        DrawPolygon(polygon->m_strObjectPoly);
        return;
    }
    auto* hotspot = dynamic_cast<CHotspotCtrl*>(widget);
    auto* radar = dynamic_cast<CRadarCtrl*>(widget);
    if (!hotspot && !radar)
        return;
    marker m = MarkerOf(widget);
    wxLogDebug("------AddWidget: widget name : %s, ID : %d", widget->GetWidgetName(), m.id);
    if (m.id < 0)
    {
        // Never had a marker (pasted from a scene, say): the page is told once, then the
        // marker is made as for any other widget.
        const wxString list = wxString::Format("[%d]", m.id);
        Call("RecoverMarkerIconByListId", {list, MapPageBridge::Text("point")});
        Call("RecoverMarkerIconByListId", {list, MapPageBridge::Text("radar")});
    }
    // The first field of the answer is the id the page gave to the new marker, and the widget must
    // take it over, or later updates and deletions would name another marker. An answer without a
    // number leaves the old id.
    const wxString answer =
        Call("addMarkerByLatLngAndIndex",
             {MapPageBridge::Real(m.lat), MapPageBridge::Real(m.lng),
              MapPageBridge::Text(m.normalImage), MapPageBridge::Text(m.overImage),
              MapPageBridge::Text(m.downImage), MapPageBridge::Int(m.width),
              MapPageBridge::Int(m.height), "3", MapPageBridge::Int(widget->GetId()),
              MapPageBridge::Text(m.kind)});
    wxArrayString fields;
    long id = 0;
    if (!wxSplitString(answer, ",", fields) || !ParseCLong(fields[0], id))
        return;
    if (hotspot)
        hotspot->m_nMarkerId = static_cast<int>(id);
    else
        radar->m_nMarkerId = static_cast<int>(id);
}

void CGoogleMapCtrl::DelWidget(CWidget* widget)
{
    // The page expects a list of ids for markers, so a single id 4 is sent as "[4]" along with its
    // kind; a polygon goes by its map id alone.
    if (auto* hotspot = dynamic_cast<CHotspotCtrl*>(widget))
        Call("deleteMarkerIconByListId", {wxString::Format("[%d]", hotspot->m_nMarkerId),
                                          MapPageBridge::Text("point")});
    else if (auto* radar = dynamic_cast<CRadarCtrl*>(widget))
        Call("deleteMarkerIconByListId", {wxString::Format("[%d]", radar->m_nMarkerId),
                                          MapPageBridge::Text("radar")});
    else if (auto* polygon = dynamic_cast<CHotspotPolyCtrl*>(widget))
        Call("deletePolyShape", {MapPageBridge::Int(polygon->m_nMapId)});
}

void CGoogleMapCtrl::UpdateWidget(CWidget* widget)
{
    wxLogDebug("CGoogleMapCtrl::UpdateWidget m_bOK = %d", int(m_bOK));
    if (!QuillmereDoc::GetCurrent())
        return;
    if (auto* hotspot = dynamic_cast<CHotspotCtrl*>(widget))
    {
        SetHotspotStreetFlag(hotspot->m_nMarkerId, hotspot->m_bStreetView);
        SetLatLngImagesById(MarkerOf(widget));
    }
    else if (dynamic_cast<CRadarCtrl*>(widget))
        SetLatLngImagesById(MarkerOf(widget));
    else if (auto* polygon = dynamic_cast<CHotspotPolyCtrl*>(widget))
    {
        property p;
        p.id = polygon->m_nMapId;
        p.borderColour = polygon->m_clrNormalBorder;
        p.fillColour = polygon->m_clrNormal;
        p.opacity = polygon->m_strNormalAlpha;
        ChangePolyProperty(p);
        SetPolyShapeText(polygon);
        // Read back last, after the new style and caption have been sent to the page.
        const wxString answer = Call("newgetPolypoints", {MapPageBridge::Int(polygon->m_nMapId)});
        // No answer (the page not loaded, say) keeps the description: it is all there is
        // to draw the polygon from.
        if (!answer.empty())
        {
            m_strPolyPoints = answer;
            polygon->m_strObjectPoly = answer;
        }
    }
}

// Placement and selection.

int CGoogleMapCtrl::SetCursor(int kind)
{
    wxLogDebug("CGoogleMapCtrl::SetCursor nIndex :%d", kind);
    static const int types[] = {WIDGET_HOTSPOT, WIDGET_RADAR, WIDGET_POLYGON_HOTSPOT};
    if (kind < 1 || kind > 3)
        return 0;
    // Kinds 1, 2 and 3 are a hotspot, a radar and a polygon, so kind 2 picks types[1], the radar.
    m_wtType = types[kind - 1];
    // Placement swaps the one-second selection poll for a click step every 50 ms, so a placed
    // marker soon becomes a widget. OnMouseClick swaps them back once it has created it.
    m_pSelectTimer->Stop();
    m_pClickTimer->Start(50);
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return 0;
    if (Call("setCursor", {MapPageBridge::Int(kind)}) != "true")
        return 0;
    if (kind == 3)
        return 1;
    const std::vector<wxString> images =
        DefaultMarkerImages(doc, kind == 1 ? USER_PATH_HOTSPOT_NORMAL : USER_PATH_RADAR_NORMAL);
    // Without a default picture in the project no icon is sent, and the placement still counts as
    // started. A polygon has returned above, as it has no marker picture.
    if (images.empty())
        return 1;
    const wxString normalPath = ProjectPath(doc, images[0]);
    const wxSize size = MarkerSize(normalPath);
    return Call("setInitIconImg",
                {MapPageBridge::Text(normalPath), MapPageBridge::Text(ProjectPath(doc, images[2])),
                 MapPageBridge::Text(ProjectPath(doc, images[1])), MapPageBridge::Int(size.x),
                 MapPageBridge::Int(size.y)}) == "true"
               ? 1
               : 0;
}

bool CGoogleMapCtrl::GetAllSelectIDLngLat(wxArrayOfIDLngLat& out, const wxString& kind)
{
    // Appends to the list, so points and radars can be gathered with two calls. An empty answer
    // means that nothing is selected and is a success; false is left for a page that is not ready
    // or an answer that cannot be split.
    if (!m_bOK)
        return false;
    const wxString answer = Call("getSelectedMarkerLatLng", {MapPageBridge::Text(kind)});
    if (answer.empty())
        return true;
    wxArrayString fields;
    if (!wxSplitString(answer, "|", fields))
        return false;
    for (const wxString& field : fields)
    {
        wxArrayString tokens;
        if (!wxSplitString(field, ",", tokens))
            continue;
        // A record is id, latitude, longitude and two pixel offsets: "4,48.1,2.5,10,-3" is marker
        // 4 moved by 10 and -3. Four more fields carry a hotspot's page data. Latitude comes first
        // here, unlike in the polygon points.
        if (tokens.size() != 5 && tokens.size() != 9)
        {
            wxLogDebug("getSelectedMarkerLatLng: record of %d fields skipped", int(tokens.size()));
            continue;
        }
        IDLngLat record;
        long number = 0;
        double value = 0;
        if (ParseLeadingCLong(tokens[0], number))
            record.id = static_cast<int>(number);
        if (ParseLeadingCDouble(tokens[1], value))
            record.lat = value;
        if (ParseLeadingCDouble(tokens[2], value))
            record.lng = value;
        if (ParseLeadingCLong(tokens[3], number))
            record.dx = static_cast<int>(number);
        if (ParseLeadingCLong(tokens[4], number))
            record.dy = static_cast<int>(number);
        if (tokens.size() == 9)
        {
            record.pageText = tokens[5];
            if (ParseLeadingCDouble(tokens[6], value))
                record.pageValue1 = value;
            if (ParseLeadingCDouble(tokens[7], value))
                record.pageValue2 = value;
            if (ParseLeadingCDouble(tokens[8], value))
                record.pageValue3 = value;
        }
        record.kind = kind;
        out.push_back(record);
    }
    return true;
}

bool CGoogleMapCtrl::UpdateFromRecord(CWidget* widget, const IDLngLat& record)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    // Copies the page's position into the widget and tells whether anything differed. The
    // comparisons are exact, so an unmoved marker does not mark the document as modified on each
    // poll.
    bool modified = false;
    if (auto* hotspot = dynamic_cast<CHotspotCtrl*>(widget))
    {
        modified = hotspot->m_dLng != record.lng || hotspot->m_dLat != record.lat ||
                   hotspot->m_strMarkerView != record.pageText ||
                   hotspot->m_dMarkerView1 != record.pageValue1 ||
                   hotspot->m_dMarkerView2 != record.pageValue2 ||
                   hotspot->m_dMarkerView3 != record.pageValue3;
        if (modified)
            TakeRecord(*hotspot, record);
    }
    else if (auto* radar = dynamic_cast<CRadarCtrl*>(widget))
    {
        modified = radar->m_dLng != record.lng || radar->m_dLat != record.lat;
        if (modified)
        {
            radar->m_dLng = record.lng;
            radar->m_dLat = record.lat;
        }
    }
    else if (auto* polygon = dynamic_cast<CHotspotPolyCtrl*>(widget))
    {
        modified = polygon->m_dMapLng != record.lng || polygon->m_dMapLat != record.lat;
        if (modified)
        {
            polygon->m_dMapLng = record.lng;
            polygon->m_dMapLat = record.lat;
        }
        if (modified && doc)
            doc->Modify(true);
        return modified;
    }
    if (modified)
    {
        // The offsets are relative, so they are applied only together with a changed position;
        // applying them on every poll would make the widget drift. A polygon has returned before
        // this and keeps its rectangle.
        wxRect rect = widget->GetWidgetRect();
        rect.Offset(record.dx, record.dy);
        widget->SetWidgetRect(rect);
        if (doc)
            doc->Modify(true);
    }
    return modified;
}

void CGoogleMapCtrl::CentreStep()
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CGoogleMapViewerCtrl* viewer = OnlineMapViewer(doc);
    double lng = 0;
    double lat = 0;
    long level = 0;
    if (!viewer || !GetCenterAndLayer(lng, lat, level))
        return;
    // Cuts to six decimals towards zero: 2.3522219 becomes 2352221 and then 2.352221. The viewer
    // is compared with the cut value, so a map at rest does not mark the document as modified
    // again on each step.
    lng = static_cast<double>(static_cast<long long>(lng * 1000000)) * 0.000001;
    lat = static_cast<double>(static_cast<long long>(lat * 1000000)) * 0.000001;
    if (lng == viewer->m_dLng && lat == viewer->m_dLat && level == viewer->m_nLevel)
        return;
    viewer->m_dLng = lng;
    viewer->m_dLat = lat;
    viewer->m_nLevel = static_cast<int>(level);
    doc->Modify(true);
    NotifyAll(EVENT_ONLINE_MAP_EDITING);
}

void CGoogleMapCtrl::OnMouseClick()
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    QuillmereView* view = CurrentView();
    CGraphDrawModel* layer = MapLayer();
    if (!doc || !view || !layer || !m_bOK)
        return;
    wxLogDebug("CGoogleMapCtrl::OnMouseClick m_wtType = %d", m_wtType);
    wxArrayOfIDLngLat records;
    // A placement asks the page only about the kind being placed, so the first record belongs to
    // that kind; with no placement under way both kinds are read.
    const bool points = m_wtType == WIDGET_HOTSPOT || m_wtType == 0;
    const bool radars = m_wtType == WIDGET_RADAR || m_wtType == 0;
    if (points && !GetAllSelectIDLngLat(records, "point"))
    {
        wxLogWarning("CGoogleMapCtrl::OnMouseClick-GetAllSelectIDLngLat point return false");
        return;
    }
    if (radars && !GetAllSelectIDLngLat(records, "radar"))
    {
        wxLogWarning("CGoogleMapCtrl::OnMouseClick-GetAllSelectIDLngLat radar return false");
        return;
    }
    if ((m_wtType == WIDGET_HOTSPOT || m_wtType == WIDGET_RADAR) && !records.empty())
    {
        // The first record is the marker just placed; it keeps the page's id, which the
        // page made unique.
        const IDLngLat& placed = records.front();
        CWidget* prototype = nullptr;
        if (m_wtType == WIDGET_HOTSPOT)
        {
            auto* hotspot = new CHotspotCtrl;
            // The page drew the new marker with the default marker pictures (SetCursor):
            // the hotspot takes them, so the tour shows the marker the author placed.
            const std::vector<wxString> images = DefaultMarkerImages(doc, USER_PATH_HOTSPOT_NORMAL);
            if (!images.empty())
            {
                hotspot->SetMouseNormalImage(images[0], true, true);
                hotspot->SetMouseOverImage(images[1], true, true);
                hotspot->SetMouseDownImage(images[2], true, true);
                hotspot->SetNormalWidgetRect(
                    wxRect(wxPoint(), MarkerSize(ProjectPath(doc, images[0]))));
            }
            hotspot->m_bOnlineMap = true;
            hotspot->m_nMarkerId = placed.id;
            TakeRecord(*hotspot, placed);
            prototype = hotspot;
        }
        else
        {
            auto* radar = new CRadarCtrl;
            radar->m_bOnlineMap = true;
            radar->m_nMarkerId = placed.id;
            radar->m_dLng = placed.lng;
            radar->m_dLat = placed.lat;
            prototype = radar;
        }
        wxPoint at(placed.dx, placed.dy);
        auto* command = new CCreateWidgetCmd(layer, prototype, at);
        delete prototype;
        // Logged before Submit, because the processor takes the command over there and deletes it
        // if it fails.
        wxLogDebug("------OnMouseClick: widget name : %s, ID : %d",
                   command->GetWidget()->GetWidgetName(), placed.id);
        doc->GetCommandProcessor()->Submit(command, true);
        doc->Modify(true);
        view->SetWidgetType(static_cast<WidgetType>(0));
        m_wtType = 0;
        // The placement is over: the fast click step ends and the slow selection poll, stopped by
        // SetCursor, takes over again.
        m_pClickTimer->Stop();
        m_pSelectTimer->Start(1000);
    }
    // The selection is rebuilt from the page's records, so a click that leaves no marker selected
    // also empties it here. It comes after the Submit above, so the loop reads the layer as the
    // command left it.
    layer->m_arrSelected.clear();
    for (const IDLngLat& record : records)
    {
        for (CWidget* widget : layer->m_arrWidgets)
        {
            MarkerKey key;
            const auto* polygon = dynamic_cast<const CHotspotPolyCtrl*>(widget);
            const bool match = (MarkerKeyOf(widget, key) && key.kind == record.kind &&
                                key.id == record.id) ||
                               (polygon && polygon->m_nMapId == record.id);
            if (match)
            {
                layer->m_arrSelected.push_back(widget);
                UpdateFromRecord(widget, record);
            }
        }
    }
    NotifyAll(EVENT_SELECTION_CHANGED);
    NotifyAll(EVENT_WIDGET_CHANGED);
    CentreStep();
}

// The slow counterpart of OnMouseClick: it follows only the first selected record and notifies
// only when the selection or the position has changed. An answer without records leaves the
// current selection alone, whereas OnMouseClick would clear it.
void CGoogleMapCtrl::GetSelectClick()
{
    CGraphDrawModel* layer = MapLayer();
    if (!QuillmereDoc::GetCurrent() || !CurrentView() || !layer || !m_bOK)
        return;
    wxArrayOfIDLngLat records;
    if (!GetAllSelectIDLngLat(records, "point"))
    {
        wxLogWarning("CGoogleMapCtrl::OnMouseClick-GetAllSelectIDLngLat point return false");
        return;
    }
    if (!GetAllSelectIDLngLat(records, "radar"))
    {
        wxLogWarning("CGoogleMapCtrl::OnMouseClick-GetAllSelectIDLngLat radar return false");
        return;
    }
    if (!records.empty())
    {
        const IDLngLat& r = records.front();
        CWidget* first = layer->m_arrSelected.empty() ? nullptr : layer->m_arrSelected.front();
        for (CWidget* widget : layer->m_arrWidgets)
        {
            MarkerKey key;
            MarkerKey selected;
            if (MarkerKeyOf(widget, key))
            {
                if (key.kind != r.kind || key.id != r.id)
                    continue;
                // Nothing changed while the first selected is this marker where it was.
                if (first && MarkerKeyOf(first, selected) && selected.kind == r.kind &&
                    selected.id == r.id && key.lng == r.lng && key.lat == r.lat)
                    continue;
            }
            else if (auto* polygon = dynamic_cast<CHotspotPolyCtrl*>(widget))
            {
                if (polygon->m_nMapId == r.id)
                {
                    layer->m_arrSelected.push_back(widget);
                    UpdateFromRecord(widget, r);
                }
                continue;
            }
            else
                continue;
            // Replaces the whole selection with this one marker before the position is copied, so
            // observers notified below find both up to date.
            layer->m_arrSelected.assign(1, widget);
            UpdateFromRecord(widget, r);
            NotifyAll(EVENT_SELECTION_CHANGED);
            NotifyAll(EVENT_WIDGET_CHANGED);
        }
    }
    CentreStep();
}

bool wxSplitString(const wxString& text, const wxString& separators, wxArrayString& out)
{
    if (text.empty())
        return false;
    // With separators such as "," or "|" the tokenizer keeps empty fields in the middle and drops
    // them at the end: "1,,2" gives three fields and "1,2," gives two. True guarantees at least
    // one new field, which callers rely on when they read index 0. Fields are added to the list
    // without clearing it.
    wxStringTokenizer tokens(text, separators);
    if (!tokens.HasMoreTokens())
        return false;
    while (tokens.HasMoreTokens())
        out.Add(tokens.GetNextToken());
    return true;
}

bool SaveBmp(int width, int height, unsigned char* data, const char* path)
{
    wxFFile file(path, "wb");
    if (!file.IsOpened())
        return false;
    // A BMP row is padded to a multiple of four bytes: 5 pixels take 15 bytes and (15 + 3) & ~3
    // makes 16. The data is written as it stands, so the caller must supply height rows already
    // padded this way, bottom row first and in blue, green, red order.
    const uint32_t rowSize = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t imageSize = rowSize * static_cast<uint32_t>(height);
    std::array<unsigned char, 54> header{};
    // Writes the lowest byte first, as BMP requires, whatever the byte order of the machine.
    auto put32 = [&header](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = static_cast<unsigned char>(value >> (8 * i));
    };
    header[0] = 'B';
    header[1] = 'M';
    // The pixels start after 54 bytes, a 14-byte file header and a 40-byte info header. A 5 by 2
    // picture has 32 bytes of pixels and a file size of 86.
    put32(2, 54 + imageSize);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    header[26] = 1;
    header[28] = 24;
    // Closing is part of the result, because buffered data may reach the disk only then and a full
    // disk would show up there.
    return file.Write(header.data(), header.size()) == header.size() &&
           file.Write(data, imageSize) == imageSize && file.Close();
}
