/*
 * Measures and paints a list of item names with scroll bars. GetBigBmpHeight adds up the shown
 * rows and sets the two overflow flags, and DrawBigBmp paints the rows into a picture of that
 * size. Draw cuts the top-left part out of it and adds the bars the flags ask for, while
 * RenderItemPictures makes the whole picture in the normal and the selected colour. The flags are
 * as fresh as the last measurement, so Draw and Export measure again first.
 */
#include "widgets/CListBoxCtrl.h"

#include "model/ImageOps.h"

#include <wx/dcmemory.h>
#include <wx/log.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CListBoxCtrl, wxDialog);

CListBoxCtrl::CListBoxCtrl()
    : CSceneListCtrl(WIDGET_LIST_BOX, "ListBox", "ListBox", wxSize(120, 120),
                     wxColour(255, 0, 0, 255)),
      m_bHorzOverflow(false), m_bVertOverflow(false)
{
}

CListBoxCtrl::CListBoxCtrl(const CListBoxCtrl& other)
    : CSceneListCtrl(other), m_bHorzOverflow(false), m_bVertOverflow(false)
{
    Initialize(other, other.m_bPaste);
}

CListBoxCtrl& CListBoxCtrl::operator=(const CListBoxCtrl& other)
{
    if (this != &other)
        Initialize(other, true);
    return *this;
}

// The flag changes nothing here, so the copy constructor and assignment take over the same list
// properties.
void CListBoxCtrl::Initialize(const CListBoxCtrl& other, bool)
{
    CopyListProperties(other);
}

bool CListBoxCtrl::operator==(const CListBoxCtrl& other) const
{
    return IsEqualList(other);
}

std::unique_ptr<CWidget> CListBoxCtrl::Clone() const
{
    return std::make_unique<CListBoxCtrl>(*this);
}

void CListBoxCtrl::Initialize(const wxPoint& point)
{
    // The name is never translated.
    PlaceAndName(point, "ListBox");
}

// There is no row count to settle: DrawBigBmp goes through all shown rows and Draw cuts the
// picture to the widget.
void CListBoxCtrl::SettleVisibleRows(bool)
{
}

void CListBoxCtrl::SetDataSet(const CThumbDataList& items)
{
    m_dataSet = items;
    // The resulting sizes are thrown away; the call is made for the overflow flags.
    int width = 20, height = 0;
    GetBigBmpHeight(width, height);
}

int CListBoxCtrl::GetRowHeight() const
{
    int w = 0, h = 0;
    CalTextSize("ListBox", m_fontItem, w, h);
    return h;
}

void CListBoxCtrl::GetBigBmpHeight(int& width, int& height)
{
    for (const CThumbDataPtr& item : ShownItems())
    {
        if (item->m_nMainType >= PLACEHOLDER_TYPE)
            continue;
        int w = 0, h = 0;
        CalTextSize(item->m_strName, m_fontItem, w, h);
        width = std::max(width, w);
        height += h + 1;
    }
    // Must come before the sizes are raised to the widget's, or both flags would be set every
    // time. In a 120 by 120 widget the limit is 105: seven rows of 14 pixels make 7 * 15 = 105 and
    // fit, an eighth gives 120 and sets the vertical flag.
    m_bHorzOverflow = width > m_rect.width - 15;
    m_bVertOverflow = height > m_rect.height - 15;
    width = std::max(width, m_rect.width);
    height = std::max(height, m_rect.height);
}

void CListBoxCtrl::DrawItemBmp(const wxString& text, wxBitmap& bmp, const wxColour& colour)
{
    if (!bmp.IsOk())
        return;
    int w = 0, h = 0;
    CalTextSize(text, m_fontItem, w, h);
    wxMemoryDC dc(bmp);
    dc.SetPen(wxPen(m_clrBorder, 1, wxPENSTYLE_TRANSPARENT));
    dc.SetBrush(wxBrush(colour));
    // DrawBigBmp uses one bitmap for all its rows, so the background goes first to cover the text
    // of the row before.
    dc.DrawRectangle(0, 0, bmp.GetWidth(), h);
    dc.SetFont(ItemFont());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(m_fontItem.m_clrText);
    dc.SetTextBackground(colour);
    dc.DrawText(text, 0, 0);
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
    dc.SelectObject(wxNullBitmap);
}

void CListBoxCtrl::DrawBigBmp(wxBitmap& bmp, const wxColour& colour)
{
    int width = 0, height = 0;
    GetBigBmpHeight(width, height);
    const int rowHeight = GetRowHeight();
    if (!bmp.IsOk() || width <= 0 || height <= 0)
        return;
    wxMemoryDC dc(bmp);
    dc.SetPen(wxPen(m_clrBorder, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(colour.Alpha() != 0 ? wxBrush(colour) : *wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, width, height);
    if (rowHeight > 0)
    {
        wxBitmap row(width, rowHeight);
        int n = 0;
        for (const CThumbDataPtr& item : ShownItems())
        {
            if (item->m_nMainType < PLACEHOLDER_TYPE)
            {
                DrawItemBmp(item->m_strName, row, colour);
                dc.DrawBitmap(row, 2, rowHeight * n + 1, false);
            }
            // Placeholders count too and leave a gap: with a row height of 14 and a placeholder at
            // index 1, its neighbours are drawn at y 1 and 29.
            ++n;
        }
    }
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
    dc.SelectObject(wxNullBitmap);
}

void CListBoxCtrl::Draw(wxDC& dc)
{
    const int w = m_rect.width, h = m_rect.height;
    if (w <= 0 || h <= 0)
        return;
    dc.SetClippingRegion(m_rect);
    int width = 0, height = 0;
    GetBigBmpHeight(width, height);
    wxBitmap rows(width, height);
    DrawBigBmp(rows, m_clrBg);

    wxBitmap shown(w, h);
    {
        wxMemoryDC mdc(shown);
        mdc.SetPen(wxPen(m_clrBorder, 1, wxPENSTYLE_SOLID));
        mdc.SetBrush(m_clrBg.Alpha() != 0 ? wxBrush(m_clrBg) : *wxTRANSPARENT_BRUSH);
        mdc.DrawRectangle(0, 0, w, h);
        // The rows picture is at least as large as the widget, so this part lies inside it, as
        // GetSubBitmap requires. A side of 120 gives 118, which leaves the right and bottom border
        // visible.
        if (w > 2 && h > 2)
            mdc.DrawBitmap(rows.GetSubBitmap(wxRect(0, 0, w - 2, h - 2)), 0, 0, false);
        mdc.SelectObject(wxNullBitmap);
    }
    // Done before the scroll bars are drawn, so m_nAlpha does not fade them.
    ChangeBitmapOpacity(shown, m_nAlpha);
    dc.DrawBitmap(shown, m_rect.x, m_rect.y, true);

    SetScrollBarColour(m_clrScroll);
    if (m_bHorzOverflow)
        DrawHorzScrollBar(dc, m_clrScroll, m_bVertOverflow);
    if (m_bVertOverflow)
        DrawVertScrollBar(dc, m_clrScroll, m_bHorzOverflow);
    dc.SetBrush(wxNullBrush);
    dc.SetPen(wxNullPen);
    dc.DestroyClippingRegion();
}

void CListBoxCtrl::RenderItemPictures(wxBitmap& normal, wxBitmap& selected)
{
    int width = 0, height = 0;
    GetBigBmpHeight(width, height);
    if (width <= 0 || height <= 0)
        return;
    normal = wxBitmap(width, height);
    DrawBigBmp(normal, m_clrBg);
    selected = wxBitmap(width, height);
    DrawBigBmp(selected, m_clrSelItemBg);
}

bool CListBoxCtrl::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                          wxString outFolder, const wxString& tourName, const wxString&,
                          const wxSize&, SceneType)
{
    // Measured now, so that the published flag fits the items being published.
    int width = 0, height = 0;
    GetBigBmpHeight(width, height);
    // Holds the settings for this kind of list; ExportList does the writing.
    ListExport how;
    how.m_strClass = "QMListBox";
    how.m_bItemHeightFirst = false;
    how.m_bShowScrollbar = m_bHorzOverflow;
    how.m_bDropButton = false;
    how.m_nTrailingItemHeight = GetRowHeight();
    return ExportList(parent, progress, outFolder, tourName, how);
}
