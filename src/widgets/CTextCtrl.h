#pragma once

#include "model/CWidget.h"

#include <memory>

// A one-line text or text link in one font, optionally wrapped to the widget's width and
// underlined. The player shows it as three pictures (normal, mouse over, pressed).
class CTextCtrl : public CWidget
{
public:
    // Underline styles, stored as these untranslated words.
    static const wxString UNDERLINE_ALWAYS;
    static const wxString UNDERLINE_HOVER;
    static const wxString UNDERLINE_NEVER;
    // The stored word for a style given as stored or as its display text in the interface
    // language; anything else unchanged.
    static wxString UnderlineToKey(const wxString& style);

    CTextCtrl();
    CTextCtrl(const CTextCtrl& other);
    CTextCtrl& operator=(const CTextCtrl& other);

    QM_DECLARE_WIDGET_OVERRIDES();
    void OnSize() override;

    void Initialize(const CTextCtrl& other, bool load);
    bool operator==(const CTextCtrl& other) const;
    bool operator!=(const CTextCtrl& other) const { return !(*this == other); }

    // The text at the displayed size in `colour`, top-aligned, on the mask colour (made
    // see-through unless for export); nothing drawn for an empty text or a font that
    // cannot be made.
    std::unique_ptr<wxBitmap> DrawBmp(wxColour colour, bool underline, bool forExport) const;
    void DrawBmpForExport(wxBitmap& target, wxColour colour, bool underline) const;
    // Toolkit alignment flags for the record's alignment (0 left, 1 centre, 2 right).
    static int Align2System(int alignment);
    static double GetBestsizeZoomFactor(const wxSize& available, const wxSize& content);
    // The opacity text as a percentage; text that is no number reads as 0.
    int GetOpacity() const;
    const wxBitmap* GetCachedBitmap() const { return m_pBmpCache.get(); }

    wxColour m_clrLink;    // normal picture of a text with actions
    wxColour m_clrVisited; // pressed picture
    wxColour m_clrActive;  // mouse-over picture
    wxString m_strOpacity;
    Tooltip m_tipFont; // face, size, bold, italic, text colour and alignment
    wxString m_strUnderlineStyle;
    bool m_bWrap;

private:
    bool IsUnderlined(bool hovered) const;
    void RenderCache();

    std::unique_ptr<wxBitmap> m_pBmpCache;

    wxDECLARE_DYNAMIC_CLASS(CTextCtrl);
};
