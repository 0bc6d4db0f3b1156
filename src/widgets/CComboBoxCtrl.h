#pragma once

#include "widgets/CSceneListCtrl.h"

#include <vector>

// A drop-down list of the tour's scenes. The canvas shows it closed, with its own name
// and the drop button; the published tour opens the list.
class CComboBoxCtrl : public CSceneListCtrl
{
public:
    CComboBoxCtrl();
    CComboBoxCtrl(const CComboBoxCtrl& other);
    CComboBoxCtrl& operator=(const CComboBoxCtrl& other);

    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outFolder,
                const wxString& tourName, const wxString& ownerName, const wxSize& windowSize,
                SceneType sceneType) override;
    std::unique_ptr<CWidget> Clone() const override;
    void Initialize(const wxPoint& point) override;
    void Draw(wxDC& dc) override;

    void Initialize(const CComboBoxCtrl& other, bool load);
    bool operator==(const CComboBoxCtrl& other) const;
    bool operator!=(const CComboBoxCtrl& other) const { return !(*this == other); }

    // One row, or the closed box when `withBorder`, `width` wide and as high as the widget.
    void DrawItemBmp(const wxString& text, wxBitmap& bmp, const wxColour& colour, int width,
                     bool withBorder);
    // The drop button at the right edge, in the scroll colour set beforehand.
    void DrawVertScrollBar(wxDC& dc, wxColour colour, bool withButtons);
    void SetStrArr(std::vector<wxString>& strings);

protected:
    void SettleVisibleRows(bool found) override;
    void RenderItemPictures(wxBitmap& normal, wxBitmap& selected) override;

private:
    void ClampVisibleRows();
    wxBitmap RenderRows(const CThumbDataList& shown, const wxColour& colour, int width);

    wxDECLARE_DYNAMIC_CLASS(CComboBoxCtrl);
};
