#pragma once

#include "widgets/CSceneListCtrl.h"

// An open list of the tour's scenes inside the widget's rectangle, with scroll bars when
// the rows do not fit.
class CListBoxCtrl : public CSceneListCtrl
{
public:
    CListBoxCtrl();
    CListBoxCtrl(const CListBoxCtrl& other);
    CListBoxCtrl& operator=(const CListBoxCtrl& other);

    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outFolder,
                const wxString& tourName, const wxString& ownerName, const wxSize& windowSize,
                SceneType sceneType) override;
    std::unique_ptr<CWidget> Clone() const override;
    void Initialize(const wxPoint& point) override;
    void Draw(wxDC& dc) override;

    void Initialize(const CListBoxCtrl& other, bool load);
    bool operator==(const CListBoxCtrl& other) const;
    bool operator!=(const CListBoxCtrl& other) const { return !(*this == other); }

    // Shares the caller's item records and measures the rows again.
    void SetDataSet(const CThumbDataList& items);
    // Grows `width` and `height` (set by the caller) to the shown rows and sets the
    // overflow flags; the results are at least the displayed size.
    void GetBigBmpHeight(int& width, int& height);
    // All shown rows on a `colour` background; `bmp` must be as large as the measurement.
    void DrawBigBmp(wxBitmap& bmp, const wxColour& colour);
    void DrawItemBmp(const wxString& text, wxBitmap& bmp, const wxColour& colour);
    // Height of one row: the text "ListBox" in the item font.
    int GetRowHeight() const;

    bool IsHorzOverflow() const { return m_bHorzOverflow; }
    bool IsVertOverflow() const { return m_bVertOverflow; }

protected:
    void SettleVisibleRows(bool found) override;
    void RenderItemPictures(wxBitmap& normal, wxBitmap& selected) override;

private:
    // Items of this main type or above are placeholders: not measured, left empty.
    static constexpr int PLACEHOLDER_TYPE = 1000;

    bool m_bHorzOverflow;
    bool m_bVertOverflow;

    wxDECLARE_DYNAMIC_CLASS(CListBoxCtrl);
};
