#pragma once

#include "model/CWidget.h"
#include "model/Observer.h"

#include <wx/arrstr.h>

#include <vector>

class wxMemoryDC;

// A row (or column) of cells, one for each shown scene: the scene's picture and, when
// names are visible, its name below. When the cells do not fit, scroll buttons at the
// ends ("Translucent") or a scroll bar ("Classic") appear. Its items follow the scene set.
class CThumbnailCtrl : public CWidget, public Observer
{
public:
    CThumbnailCtrl();
    CThumbnailCtrl(const CThumbnailCtrl& other);
    ~CThumbnailCtrl() override;
    CThumbnailCtrl& operator=(const CThumbnailCtrl& other);

    QM_DECLARE_WIDGET_OVERRIDES();
    void OnSize() override;

    void DynamicLang() override;
    void OnUpdate(Event_Type event) override;

    void Initialize(const CThumbnailCtrl& other, bool load);
    bool operator==(const CThumbnailCtrl& other) const;
    bool operator!=(const CThumbnailCtrl& other) const { return !(*this == other); }

    // Takes the frame size of a Flash movie of the project; an empty path restores the
    // rectangle the strip had before.
    void SetFlashFile(const wxString& path);
    // Brings the items into step with the scene set: one per scene, in set order.
    void LoadAllScene();
    // A new checked item for scene `index` of the set.
    void AppendDataSet(const ProjectContext::SceneRef& scene, size_t index);
    // Fills missing pictures of shown items from the scene at the same position.
    void GetSamplePic();
    // Copies the resource picture named like `path` into the project's main window folder.
    bool CopyFile(const wxString& path);

    // The largest 8:5 picture that fits the cell; -1 for a cell text that is no number.
    void ComputerCellImgSize(int& width, int& height) const;
    // Draws the cells into an area of `areaWidth` x `areaHeight` and says whether they run
    // past it; `saveNames` also writes the three name strips into the project.
    void DrawCell(wxMemoryDC& dc, int areaWidth, int areaHeight, bool& needScroll,
                  bool saveNames);
    // Renders the strip's look into its cache.
    void DrawThumbnail();
    void CalcImgSize(bool unused);
    static void MergerBmp(wxBitmap* first, wxBitmap* second, wxBitmap* result);
    static double GetBestsizeZoomFactor(const wxSize& size, const wxSize& reference);

    const CThumbDataList& GetDataSet() const { return m_dataSet; }
    void SetDataSet(const CThumbDataList& items) { m_dataSet = items; }
    const wxBitmap& GetCache() const { return m_bmpCache; }
    bool IsAttached() const { return m_bAttached; }
    bool IsNeedScroll() const { return m_bNeedScroll; }
    const wxString& GetFlashFile() const { return m_strFlashFile; }
    const std::vector<wxBitmap>& GetScaledBitmaps() const { return m_arrScaledBmps; }

    static int m_nCount;

    int m_nCellWidth;
    int m_nCellHeight;
    wxArrayString m_arrSceneNames;
    wxColour m_clrBorder;
    wxColour m_clrBg;
    wxColour m_clrScroll;
    bool m_bSingleLine;
    wxString m_strCellWidth;
    wxString m_strCellHeight;
    wxColour m_clrCell;
    wxColour m_clrSelectBg;
    wxColour m_clrOver;
    wxColour m_clrDown;
    bool m_bNameVisible;
    bool m_bShowAll;
    Tooltip m_fontRecord;
    bool m_bInitShow;
    bool m_bHorizon;
    wxString m_strStyle;
    wxString m_strLeftNormalImg, m_strLeftOverImg, m_strLeftSelectImg;
    wxString m_strRightNormalImg, m_strRightOverImg, m_strRightSelectImg;
    wxString m_strCellDistance;
    wxString m_strButtonDistance;
    wxString m_strTextNormalPng, m_strTextOverPng, m_strTextPressPng;

private:
    void AttachOnce();
    void ReadScrollbarLButton(const wxXmlNode* node);
    void ReadScrollbarRButton(const wxXmlNode* node);
    wxXmlNode* BuildScrollbarLButton() const;
    wxXmlNode* BuildScrollbarRButton() const;
    // Picture of a shown item and the items that get a cell, in list order.
    static bool HasPicture(const CThumbDataPtr& item);
    // Distance from one cell to the next along the strip; never below 1.
    int Step() const;
    // Where the last drawn cell ends along the strip, from the strip's start.
    int CellsEnd() const;
    void ExportItems(wxXmlNode* element, const wxString& outFolder, const wxString& tourName);
    void ExportScrollBar(wxXmlNode* element, const wxString& outFolder,
                         const wxString& tourName, const wxSize& left, const wxSize& right);

    wxRect m_rcSaved;
    wxString m_strFlashFile;
    CThumbDataList m_dataSet;
    bool m_bNeedScroll;
    std::vector<wxBitmap> m_arrScaledBmps;
    wxBitmap m_bmpCache;
    bool m_bAttached;

    wxDECLARE_DYNAMIC_CLASS(CThumbnailCtrl);
};
