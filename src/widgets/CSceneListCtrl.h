#pragma once

#include "model/CWidget.h"
#include "model/Observer.h"

#include <vector>

class wxMemoryDC;

// What the combo box and the list box share: a list of the tour's scenes kept in step
// with the scene set, its colours, font and project element, and the frame of its export
// (item pictures, scroll bar pictures and the player's list keys).
class CSceneListCtrl : public CWidget, public Observer
{
public:
    ~CSceneListCtrl() override;

    bool Read(const wxXmlNode* node) override;
    bool Write(wxXmlNode* parent) override;
    // The widget uses no project file.
    void Optimize(wxArrayString& files) override;

    void DynamicLang() override;
    // A changed scene list brings the items into step, then the selection is renotified.
    void OnUpdate(Event_Type event) override;

    // `out` takes the size of `back` and shows `front` over it, both with their masks.
    static void MergerBmp(wxBitmap* back, wxBitmap* front, wxBitmap* out);

    bool IsAttached() const { return m_bAttached; }
    // Non-null, checked items in list order.
    CThumbDataList ShownItems() const;

    wxColour m_clrBg;
    wxColour m_clrBorder;
    wxColour m_clrScroll;
    wxColour m_clrSelItemBg;
    bool m_bShowMode;
    int m_nVisibleRow;
    Tooltip m_fontItem; // face, size, bold, italic and text colour of the item texts
    CThumbDataList m_dataSet;

protected:
    CSceneListCtrl(WidgetType type, const wxString& element, const wxString& name,
                   const wxSize& defaultSize, const wxColour& selectedColour);
    // A copy is data only: it does not follow the scene set until it is placed.
    CSceneListCtrl(const CSceneListCtrl& other);

    void CopyListProperties(const CSceneListCtrl& other);
    bool IsEqualList(const CSceneListCtrl& other) const;
    // Attaches to the project subject unless attached already.
    void AttachOnce();
    // Moves the widget to `point` and names it `prefix` followed by the next Index.
    void PlaceAndName(const wxPoint& point, const wxString& prefix);
    wxFont ItemFont() const;

    // After reading: settles the visible rows; `found` says whether the element had them.
    virtual void SettleVisibleRows(bool found) = 0;
    // Renders the normal and selected item pictures of the export.
    virtual void RenderItemPictures(wxBitmap& normal, wxBitmap& selected) = 0;

    struct ListExport
    {
        wxString m_strClass;
        bool m_bItemHeightFirst;  // the combo box: "itemHeight" 20 after the colours
        bool m_bShowScrollbar;
        bool m_bDropButton;       // the combo box: "showItem" and the drop button
        int m_nTrailingItemHeight; // the list box: "itemHeight" last; negative for none
    };
    bool ExportList(wxXmlNode* parent, CPublishProgressDialog* progress,
                    const wxString& outFolder, const wxString& tourName,
                    const ListExport& how);

private:
    void SaveScrollBarPictures(const wxString& folder, const wxString& base);
    wxXmlNode* BuildScrollBar(bool vertical, const wxString& base, const wxString& folder,
                              const wxString& outFolder, const wxString& zipName) const;
    wxXmlNode* BuildImageButton(const wxString& element, const wxString& name,
                                const wxString& normal, const wxString& pressKey,
                                const wxString& press) const;

    wxString m_strElement;
    bool m_bAttached;
};
