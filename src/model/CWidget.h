#pragma once

#include "model/CThumbData.h"
#include "model/LatLPoint.h"
#include "model/STMultiLanguageItem.h"
#include "model/Tooltip.h"
#include "model/qmObject.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/image.h>

#include <memory>
#include <vector>

class wxDC;
class wxXmlNode;
class CBehavior;

// Declares, inside a widget class, the overrides that every kind of widget gives: its
// project element, its player node, its copy, its placement, its look and its files.
#define QM_DECLARE_WIDGET_OVERRIDES()                                                       \
    QM_DECLARE_OBJECT_OVERRIDES();                                                         \
    std::unique_ptr<CWidget> Clone() const override;                                       \
    void Initialize(const wxPoint& point) override;                                        \
    void Draw(wxDC& dc) override;                                                          \
    void Optimize(wxArrayString& files) override

// The rectangle's position relative to the anchor point of a window of `windowSize`;
// `anchor` in the player's numbering (row by row), outside 0..8 taken as 0.
wxRect wxAnchor(int anchor, wxSize windowSize, wxRect rect);

// Abstract base of every skin widget: identity, the rectangle at the canvas zoom and in
// project pixels, the anchor, the resize and perspective handles, hints, languages,
// child widgets and actions (both owned), and the pictures widgets draw with.
class CWidget : public qmObject
{
public:
    static constexpr int NUM_LANGUAGES = 6;
    using ChildList = std::vector<std::unique_ptr<CWidget>>;
    using BehaviorList = std::vector<std::unique_ptr<CBehavior>>;

    CWidget();
    ~CWidget() override;

    // A new widget like this one, placed at `point` under its class's next name.
    virtual std::unique_ptr<CWidget> Create(const wxPoint& point);
    // A new widget equal to this one, with its own children, actions and language items.
    virtual std::unique_ptr<CWidget> Clone() const = 0;
    // Places the widget at `point` keeping its size and gives it its class's next name.
    virtual void Initialize(const wxPoint& point) = 0;
    virtual void Draw(wxDC& dc) = 0;
    // Appends the resource files the widget uses.
    virtual void Optimize(wxArrayString& files) = 0;
    // After a move or resize on the canvas: new automatic anchor, selection notified.
    virtual void OnSize();
    virtual void MakeMultiBmp();

    // Identity.
    int GetType() const { return m_nType; }
    wxString GetWidgetTypeName() const;
    const wxString& GetWidgetName() const { return m_strName; }
    // Refuses (false, name unchanged) a name that could leave its folder as part of a
    // file name: one holding a path separator or "..". Names read from files skip this.
    bool SetWidgetName(const wxString& name);
    static bool IsValidName(const wxString& name);
    // The name as a single safe file-name part (separators and ".." replaced).
    static wxString MakeSafeFileName(const wxString& name);
    int GetIndex() const { return m_nIndex; }
    void SetIndex(int index) { m_nIndex = index; }
    int GetPriority() const { return m_nPriority; }
    void SetPriority(int priority) { m_nPriority = priority; }

    // Geometry.
    const wxRect& GetWidgetRect() const { return m_rect; }
    const wxRect& GetNormalWidgetRect() const { return m_rectNormal; }
    float GetZoomFactor() const { return m_fZoom; }
    void SetWidgetRect(const wxRect& rect);
    void SetNormalWidgetRect(const wxRect& rect);
    void SetZoomFactor(float zoom);
    void SetOffset(wxPoint delta);
    void SetPointList(std::vector<wxPoint> points, bool relative);
    wxRect ComputePolyRect(std::vector<wxPoint>& points) const;

    // Anchor in editor numbering (clockwise from top-left, centre 8).
    int GetAnch() const;
    void SetAutoAnch();
    static int AnchorToPlayer(int editorAnchor);

    // Resize handles 1..8 clockwise from top-left; 0 means none.
    wxPoint GetHandle(int n) const;
    // The top-left corner of handle `n` of `rect`; a number outside 1..8 gives handle 1.
    static wxPoint HandleAt(int n, const wxRect& rect);
    wxRect GetHandleRect(int n) const;
    int PointInHandle(wxPoint point) const;
    bool PointInWidget(wxPoint point) const;
    void DrawHandle(wxDC& dc);

    // Perspective corners 1..4: top-left, top-right, bottom-right, bottom-left.
    void InitPointPersp();
    wxRect GetHandleRectPersp(int corner);
    int PointInHandlePersp(wxPoint point);
    void SetPtPersp(wxPoint point, int corner);
    wxPoint GetPtPersp(int corner) const { return m_ptPersp[corner - 1]; }

    bool IsLocked() const { return m_bLocked; }
    void Lock();
    void UnLock();

    const ChildList& GetChildren() const { return m_arrChildren; }
    void AddChild(std::unique_ptr<CWidget> child);
    const BehaviorList& GetBehaviors() const { return m_arrBehavior; }
    BehaviorList& GetBehaviors() { return m_arrBehavior; }
    void AddBehavior(std::unique_ptr<CBehavior> behavior);

    // Pan and tilt of a rectangle on a scene's panorama image; `flat` when the widget's
    // owner is no scene.
    void CalBound(const wxString& parentName, const wxSize& imageSize, SceneType sceneType, int x,
                  int y, int& w, int& h, double& pan, double& tilt, bool& flat);

    // Shared parts of the project element.
    static wxXmlNode* BuildTooltip(const Tooltip& tooltip);
    static void ReadTooltip(const wxXmlNode* node, Tooltip& tooltip);
    static wxXmlNode* BuildTooltipFont(const Tooltip& tooltip);
    static void ReadTooltipFont(const wxXmlNode* node, Tooltip& tooltip);
    wxXmlNode* BuildMultiLanguage() const;
    void ReadMultiLanguage(const wxXmlNode* node);
    void InitMultiPath(STMultiLanguageItem& item, int language);
    // Names every language's pictures after the widget's name as it is now. A widget made
    // here gets its name only after its languages, so its pictures are named when drawn.
    void NameLanguagePictures();
    // Names the language pictures and makes their folders in the project folder, for
    // pictures about to be drawn: only drawing writes them, so reading or opening a
    // project writes nothing. False without a project or when the folders cannot be made.
    bool PrepareLanguagePictures();
    // What a language's pictures show: its own texts, and the widget's where it has none,
    // so a text not translated shows as it stands rather than not at all. A hint that is a
    // picture is left to the player, which shows it for any language without one.
    STMultiLanguageItem LanguageShown(size_t language) const;
    // Null without actions.
    wxXmlNode* BuildBehavior() const;
    void ReadBehavior(const wxXmlNode* node);
    static wxXmlNode* WritePoints(const wxPoint* points);
    void ReadPoints(const wxXmlNode* node);
    static wxXmlNode* ExportPoints(const wxPoint* points, SceneType sceneType, int width,
                                   int height);
    static void ParseString(const wxString& text, wxPoint* points);
    void WriteParentName(wxXmlNode* node) const;
    void ReadParentName(const wxXmlNode* node);
    // Reads one of the elements every widget stores first ("Index", "Name", "X", "Y",
    // "Width", "Height"); false for any other element.
    bool ReadPlacement(const wxXmlNode* child);
    // Copies a file of the application's resource folder into the project's main
    // window resource folder.
    bool CopyFile2Prj(const wxString& file);
    // Publishes the language pictures as one archive per language; returns the
    // "multilanguage" element for the player configuration.
    wxXmlNode* ExtractZipFiles(wxString outputFolder);

    // Scene items of list widgets.
    static void AppendDataSet(const ProjectContext::SceneRef& scene, CThumbDataList& items);
    static void LoadAllScene(CThumbDataList& items);

    // Recolouring of grey templates and the resource pictures.
    static wxColour ComputeColor(const wxColour& templ, const wxColour& shade,
                                 const wxColour& colour);
    // An invalid bitmap when the template is missing or not valid.
    static wxBitmap ComputeImage(wxColour colour, const wxImage* templ, const wxImage* shade);
    // A picture file read without toolkit dialogs; missing or unreadable gives an invalid
    // image and a log line.
    static wxImage LoadPicture(const wxString& path);
    // One of the program's resource pictures by file name, read on first use.
    static wxImage LoadResourcePicture(const wxString& name);
    void LoadScrollBarRes();
    void UnLoadScrollBarRes();
    void MakeScrollBarImage(wxColour colour);
    void SetScrollBarColour(wxColour colour);
    // A widget read without scroll-bar settings, or a copy never assigned, has no
    // recoloured pictures yet: makes them in the scroll-bar colour (black when unset).
    void EnsureScrollBarPictures();
    void DrawVertScrollBar(wxDC& dc, wxColour colour, bool bothBars);
    void DrawHorzScrollBar(wxDC& dc, wxColour colour, bool bothBars);
    void LoadHotspotRes();
    void UnLoadHotspotRes();
    void LoadRadarRes();
    void UnLoadRadarRes();

    wxString m_strParentName;
    wxSize m_sizeDefault;
    int m_nAnchor;
    wxColour m_clrScrollBar;
    wxFont m_fontCaption;
    int m_nAlpha;
    wxString m_strText;
    Tooltip m_tooltip;
    Tooltip m_tooltipSel;
    bool m_bResizable;
    bool m_bTransferHint;
    wxString m_strTransferTarget;
    bool m_bCanPersp;
    // Set on a widget only while the paste command clones it: the copy constructor then
    // loads the pictures the widget names, as a copy kept as data does not.
    bool m_bPaste;
    std::vector<wxPoint> m_vecPoints; // relative to the rectangle's top-left corner
    std::vector<LatLPoint> m_vecLatLng;
    std::vector<STMultiLanguageItem> m_vecLanguage; // english, france, spanish, german,
                                                    // italian, japanese

    // Recoloured scroll bar parts and arrows.
    wxBitmap m_bmpHsbBar, m_bmpHsbBtnNormal, m_bmpHsbBtnPressed, m_bmpHsbTrack;
    wxBitmap m_bmpHsbLeft, m_bmpHsbRight;
    wxBitmap m_bmpVsbBar, m_bmpVsbBtnNormal, m_bmpVsbBtnPressed, m_bmpVsbTrack;
    wxBitmap m_bmpVsbUp, m_bmpVsbDown;
    // Marker pictures; a missing file leaves an invalid image.
    wxImage m_imgHotspotNormal0, m_imgHotspotNormal1, m_imgHotspotDown0, m_imgHotspotDown1;
    wxImage m_imgHotspotOver0, m_imgHotspotOver1;
    wxImage m_imgRadarNormal0, m_imgRadarNormal1, m_imgRadarDown0, m_imgRadarDown1;
    wxImage m_imgRadarOver0, m_imgRadarOver1;
    // Scroll bar sources: a shape template ("0") and a shading layer ("1") per part.
    wxImage m_imgHsbBar0, m_imgHsbBar1, m_imgHsbBtnNormal0, m_imgHsbBtnNormal1;
    wxImage m_imgHsbBtnPressed0, m_imgHsbBtnPressed1, m_imgHsbTrack0, m_imgHsbTrack1;
    wxImage m_imgVsbBar0, m_imgVsbBar1, m_imgVsbBtnNormal0, m_imgVsbBtnNormal1;
    wxImage m_imgVsbBtnPressed0, m_imgVsbBtnPressed1, m_imgVsbTrack0, m_imgVsbTrack1;

protected:
    // Copies every property; children and actions are cloned, never shared.
    CWidget(const CWidget& other);
    CWidget& operator=(const CWidget& other);
    // Equality of the properties the base holds (for the widgets' own operator==).
    bool IsEqualBase(const CWidget& other) const;

    // What every widget's constructor starts from: its kind, first name and the default
    // size at the canvas zoom, placed at `origin`. The kind comes first: the automatic
    // anchor depends on it.
    void SetUpKind(int type, const wxString& name, const wxSize& defaultSize,
                   const wxPoint& origin = wxPoint(0, 0));
    // What every widget's copy starts from: default size, name, kind, zoom and the
    // rectangle, the zoom before the rectangle so the unzoomed one comes out the same.
    void CopyKindAndPlace(const CWidget& other);
    // Copies whether the widget may be drawn in perspective and the perspective corners.
    void CopyPerspective(const CWidget& other);
    // Moves the widget to `point` keeping its size and names it `prefix` followed by the
    // next value of `counter`.
    void PlaceAndCount(const wxPoint& point, int& counter, const wxString& prefix);

    int m_nType;
    wxString m_strName;
    int m_nIndex;
    int m_nPriority;
    wxRect m_rect;
    wxRect m_rectNormal;
    wxPoint m_ptPersp[4];
    float m_fZoom;
    bool m_bLocked;

private:
    void CopyFrom(const CWidget& other);

    ChildList m_arrChildren;
    BehaviorList m_arrBehavior;
};
