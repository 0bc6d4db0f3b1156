/*
 * Draws and publishes a drop-down list of scenes. On the canvas, Draw paints only the closed box
 * with the control's own name and then lays the button bitmaps over it. For the published tour,
 * Export hands a set of options to ExportList, and RenderItemPictures makes two tall pictures of
 * the stacked rows, one per background colour. Both routes paint their text through DrawItemBmp,
 * so the box and the rows share font, height and left margin.
 */
#include "widgets/CComboBoxCtrl.h"

#include "model/ImageOps.h"

#include <wx/dcmemory.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CComboBoxCtrl, wxDialog);

namespace
{
// Room left and right of the widest item text in the published pictures.
const int TEXT_MARGIN = 3;
} // namespace

CComboBoxCtrl::CComboBoxCtrl()
    : CSceneListCtrl(WIDGET_COMBO_BOX, "ComboBox", "ComboBoxCtrl", wxSize(80, 20),
                     wxColour(0, 255, 0, 255))
{
}

CComboBoxCtrl::CComboBoxCtrl(const CComboBoxCtrl& other) : CSceneListCtrl(other)
{
    // This overload ignores its flag, so construction and assignment copy the same list
    // properties.
    Initialize(other, other.m_bPaste);
}

CComboBoxCtrl& CComboBoxCtrl::operator=(const CComboBoxCtrl& other)
{
    if (this != &other)
        Initialize(other, true);
    return *this;
}

void CComboBoxCtrl::Initialize(const CComboBoxCtrl& other, bool)
{
    CopyListProperties(other);
}

bool CComboBoxCtrl::operator==(const CComboBoxCtrl& other) const
{
    return IsEqualList(other);
}

std::unique_ptr<CWidget> CComboBoxCtrl::Clone() const
{
    return std::make_unique<CComboBoxCtrl>(*this);
}

void CComboBoxCtrl::Initialize(const wxPoint& point)
{
    PlaceAndName(point, GetWidgetTypeName());
}

void CComboBoxCtrl::SettleVisibleRows(bool found)
{
    // Without a row count found, the list falls back to 4 rows, and the clamp below may still
    // lower that.
    if (!found)
        m_nVisibleRow = 4;
    ClampVisibleRows();
}

void CComboBoxCtrl::ClampVisibleRows()
{
    // The order matters: the cap comes last and wins over the minimum. With 10 entries a value of
    // 1 becomes 4; with 2 entries a value of 7 ends as 2, and an empty data set gives 0.
    m_nVisibleRow = std::max(m_nVisibleRow, 4);
    m_nVisibleRow = std::min(m_nVisibleRow, static_cast<int>(m_dataSet.size()));
}

void CComboBoxCtrl::SetStrArr(std::vector<wxString>&)
{
    // The strings passed in are not read. The call only brings the row count back within the
    // limits set by m_dataSet.
    ClampVisibleRows();
}

void CComboBoxCtrl::DrawItemBmp(const wxString& text, wxBitmap& bmp, const wxColour& colour,
                                int width, bool withBorder)
{
    if (!bmp.IsOk())
        return;
    wxMemoryDC dc(bmp);
    // Without a border the outline takes the fill colour, so stacked rows show no lines between
    // them.
    dc.SetPen(wxPen(withBorder ? m_clrBorder : colour, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(colour));
    dc.SetBackground(wxBrush(colour));
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    dc.Clear();
    dc.DrawRectangle(0, 0, width, m_rect.height);
    dc.SetFont(ItemFont());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(m_fontItem.m_clrText);
    dc.SetTextBackground(colour);
    wxCoord w = 0, h = 0;
    dc.GetTextExtent(text, &w, &h);
    // Centres the text vertically: a height of 20 and text 14 high give y = 3. Text taller than
    // the row starts at 0, so only its lower part is cut off.
    dc.DrawText(text, TEXT_MARGIN, std::max(0, (m_rect.height - h) / 2));
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
    // A bitmap must not stay selected here while the caller draws it into another DC or changes
    // its pixels.
    dc.SelectObject(wxNullBitmap);
}

void CComboBoxCtrl::DrawVertScrollBar(wxDC& dc, wxColour, bool)
{
    // Measured back from the right edge, with the offset following the zoom: x 10, width 80 and
    // zoom 1 give 10 + 80 - 1 - 17 = 72. At zoom 1.5 the offset is 25.5, truncated to 25. The
    // colour and the flag are not used.
    const int x = m_rect.x + m_rect.width - 1 - static_cast<int>(17.0f * m_fZoom);
    const int y = m_rect.y + 1;
    if (m_bmpVsbBtnNormal.IsOk())
        dc.DrawBitmap(m_bmpVsbBtnNormal, x, y, true);
    // Goes on the same spot as the bitmap above, so it has to be drawn second to stay visible.
    if (m_bmpVsbDown.IsOk())
        dc.DrawBitmap(m_bmpVsbDown, x, y, true);
}

void CComboBoxCtrl::Draw(wxDC& dc)
{
    // An empty rectangle cannot back a bitmap. Leaving before the clipping region is set means
    // there is none to remove.
    if (m_rect.width <= 0 || m_rect.height <= 0)
        return;
    dc.SetClippingRegion(m_rect);
    wxBitmap box(m_rect.width, m_rect.height);
    DrawItemBmp(m_strName, box, m_clrBg, m_rect.width, true);
    // Opacity is applied to the box alone; the button bitmaps are drawn afterwards and are not
    // faded by it.
    if (m_nAlpha != 100)
        ChangeBitmapOpacity(box, m_nAlpha);
    dc.DrawBitmap(box, m_rect.x, m_rect.y, true);
    // Has to precede DrawVertScrollBar, which ignores its colour argument and draws the button
    // bitmaps as they are at that moment.
    SetScrollBarColour(m_clrScroll);
    DrawVertScrollBar(dc, m_clrScroll, false);
    dc.DestroyClippingRegion();
}

wxBitmap CComboBoxCtrl::RenderRows(const CThumbDataList& shown, const wxColour& colour, int width)
{
    const int rowHeight = m_rect.height;
    // One row height per item: 5 items at height 20 make a picture 100 high. The caller has ruled
    // out an empty list and a height of zero.
    wxBitmap picture(width, rowHeight * static_cast<int>(shown.size()));
    wxMemoryDC dc(picture);
    for (size_t k = 0; k < shown.size(); ++k)
    {
        wxBitmap row(width, rowHeight);
        DrawItemBmp(shown[k]->m_strName, row, colour, width, false);
        dc.DrawBitmap(row, 0, static_cast<int>(k) * rowHeight, true);
    }
    dc.SelectObject(wxNullBitmap);
    return picture;
}

void CComboBoxCtrl::RenderItemPictures(wxBitmap& normal, wxBitmap& selected)
{
    const CThumbDataList shown = ShownItems();
    int widest = 0;
    for (const CThumbDataPtr& item : shown)
    {
        int w = 0, h = 0;
        CalTextSize(item->m_strName, m_fontItem, w, h);
        widest = std::max(widest, w);
    }
    // The text starts TEXT_MARGIN in, so the picture is wider than the widest text by
    // that on both sides: no name loses pixels at the right edge.
    const int width = widest + 2 * TEXT_MARGIN;
    // The width is at least 6 from the margins alone, so the test has to look at the widest text.
    // On this path both bitmaps stay as the caller passed them.
    if (shown.empty() || widest <= 0 || m_rect.height <= 0)
        return;
    normal = RenderRows(shown, m_clrBg, width);
    selected = RenderRows(shown, m_clrSelItemBg, width);
}

bool CComboBoxCtrl::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                           wxString outFolder, const wxString& tourName, const wxString&,
                           const wxSize&, SceneType)
{
    ListExport how;
    how.m_strClass = "QMCombobox";
    how.m_bItemHeightFirst = true;
    how.m_bShowScrollbar = true;
    how.m_bDropButton = true;
    how.m_nTrailingItemHeight = -1;
    return ExportList(parent, progress, outFolder, tourName, how);
}
