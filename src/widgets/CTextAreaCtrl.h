#pragma once

#include "model/CWidget.h"
#include "widgets/CTAData.h"

// A framed block of wrapped text or a picture, with scroll bars when the content does not
// fit. Its items are one content, or one per scene or map for the player to switch
// between; the editor shows the first item that has content.
class CTextAreaCtrl : public CWidget
{
public:
    // What the items are keyed to; stored as these untranslated words.
    static const wxString SOURCE_NONE;
    static const wxString SOURCE_SCENE;
    static const wxString SOURCE_MAP;
    static const wxString SOURCE_COMPONENT_HINT;
    // The stored word for a source given as stored or as its display text in the
    // interface language; anything else unchanged.
    static wxString SourceToKey(const wxString& source);

    CTextAreaCtrl();
    CTextAreaCtrl(const CTextAreaCtrl& other);
    ~CTextAreaCtrl() override;
    CTextAreaCtrl& operator=(const CTextAreaCtrl& other);

    QM_DECLARE_WIDGET_OVERRIDES();
    // Renders the content again at the new size; the anchor stays as it is.
    void OnSize() override;

    void Initialize(const CTextAreaCtrl& other, bool load);
    bool operator==(const CTextAreaCtrl& other) const;
    bool operator!=(const CTextAreaCtrl& other) const { return !(*this == other); }

    // The content bitmap from the first item with a text or a picture.
    void DrawTAData(bool render);
    // The text rendered at the area's width: framed at the area's size when it fits, else
    // just the text block. Invalid for an empty text.
    wxBitmap SetText(wxString text);
    // A picture of the project at its own size; invalid when it cannot be loaded.
    wxBitmap SetImage(wxString path);
    // The text with the line breaks the area's wrapping would insert.
    wxString WrapText(wxString& text);

    void ExportScrollBar(wxXmlNode* element, CPublishProgressDialog* progress, int direction,
                         const wxString& outFolder, const wxString& tourName,
                         const wxString& ownerName, const wxSize& windowSize,
                         SceneType sceneType);

    const wxString& GetCurrentText() const { return m_strCurrentText; }
    const wxBitmap& GetContentBitmap() const { return m_bmpContent; }
    bool IsHorzOverflow() const { return m_bHorzOverflow; }
    bool IsVertOverflow() const { return m_bVertOverflow; }

    static int m_nCount;

    wxColour m_clrBackground;
    wxColour m_clrBorder;
    wxString m_strFaceName;
    int m_nPointSize;
    wxColour m_clrText;
    bool m_bWrap;
    bool m_bBold;
    bool m_bItalic;
    unsigned int m_nAlign; // wxALIGN_CENTER_HORIZONTAL or wxALIGN_RIGHT; left otherwise
    wxString m_strDataSource;
    CTADataArray m_arrData;
    bool m_bInitialHide;

private:
    wxFont AreaFont() const;
    // Wraps (or measures) the text at `width` on `dc`; see SetText.
    wxString Layout(wxDC& dc, const wxString& text, int& width, int& height) const;
    void ReadFont(const wxXmlNode* node);
    wxXmlNode* BuildFont() const;
    void ReadDataSet(const wxXmlNode* node);
    wxXmlNode* BuildDataSet();

    wxString m_strCurrentText; // the text SetText rendered last
    wxBitmap m_bmpContent;
    bool m_bHorzOverflow;
    bool m_bVertOverflow;

    wxDECLARE_DYNAMIC_CLASS(CTextAreaCtrl);
};
