#pragma once

#include "model/CWidget.h"
#include "model/Observer.h"

#include <wx/arrstr.h>

#include <memory>

// The skin's push button: normal, tab, toggle or day-to-night. Each appearance comes
// from three image files or is a glossy button generated from a colour; the caption is
// drawn onto every picture.
class CButtonCtrl : public CWidget, public QMRedrawObserver
{
public:
    enum ButtonType
    {
        BUTTON_NORMAL = 0,
        BUTTON_TAB = 1,
        BUTTON_TOGGLE = 2,
        BUTTON_DAY_TO_NIGHT = 3
    };
    // Picture states; SaveToBmp adds the two hints.
    enum State
    {
        STATE_NORMAL = 0,
        STATE_OVER = 1,
        STATE_DOWN = 2,
        STATE_HINT = 3,
        STATE_SEL_HINT = 4
    };

    CButtonCtrl();
    CButtonCtrl(const CButtonCtrl& other);
    ~CButtonCtrl() override;
    CButtonCtrl& operator=(const CButtonCtrl& other);

    QM_DECLARE_WIDGET_OVERRIDES();
    std::unique_ptr<CWidget> Create(const wxPoint& point) override;
    void OnSize() override;
    void MakeMultiBmp() override;
    void OnUpdate(Event_Type event) override;

    void Initialize(const CButtonCtrl& other, bool load);
    bool operator==(const CButtonCtrl& other) const;
    bool operator!=(const CButtonCtrl& other) const { return !(*this == other); }

    void SetMouseNormal0Image(const wxString& path, bool load, bool resize);
    // Display name of a button type in the interface language.
    static wxString BtTypeToString(int type);
    // The stored (untranslated) name of a button type.
    static wxString BtTypeToKey(int type);
    static int BtTypeToInt(const wxString& name);

    // Picture generation.
    static unsigned char* ComputeBtnImage(unsigned char* buffer, int width, int height,
                                          wxColour colour);
    static unsigned char* ComputeBtnDownImage(unsigned char* buffer, int width, int height);
    // One state picture of the normal appearance, owned by the caller; invalid when
    // nothing could be drawn.
    wxBitmap* DrawBmp(const wxString& text, const wxColour& colour, const Tooltip& font,
                      const bool& useImages, bool normalOnly, int state) const;
    static void DrawHintBmp(wxBitmap* bitmap, const wxString& text, const wxColour& background,
                            const Tooltip& hint);
    // Renders a state (0..4) and saves it as PNG; false when nothing was written.
    bool SaveToBmp(const wxString& path, const wxString& text, int state) const;
    // Drops the shown picture; it is drawn again when next needed, so a button that is
    // being built or read draws once, with its final properties.
    void RebuildCache();
    const wxBitmap* GetCachedBitmap() const;

    void ExportToolTip(const Tooltip& hint, wxXmlNode* element, CPublishProgressDialog* progress,
                       const wxString& outFolder, const wxString& tourName,
                       const wxString& ownerName, const wxSize& windowSize,
                       SceneType sceneType, bool selected);

    static int m_nCount;

    int m_nButtonType;
    bool m_bImage;
    wxColour m_clrButton;
    wxString m_strNormalImage;
    wxString m_strOverImage;
    wxString m_strDownImage;
    wxBitmap m_bmpNormal;
    wxString m_strSelNormalImage;
    wxString m_strSelOverImage;
    wxString m_strSelDownImage;
    int m_nHintType;
    wxString m_strTabType;
    wxArrayString m_arrTabTypeList;
    Tooltip m_tipTextFont;
    wxString m_strSelText;
    Tooltip m_tipSelTextFont;
    bool m_bSelColorMode;
    wxColour m_clrSel;

private:
    bool SaveStatePicture(const wxString& path, const wxString& text, int state,
                          bool normalOnly) const;
    void ReadAppearance(const wxXmlNode* node, wxString& normal, wxString& over,
                        wxString& down, Tooltip& hint, bool normalAppearance);
    wxXmlNode* BuildAppearance(const wxString& name, const wxString& normal,
                               const wxString& over, const wxString& down,
                               const Tooltip& hint) const;
    void ExportSelectedColour(wxXmlNode* element, const wxString& renderFolder,
                              const wxString& resourcesFolder, const wxString& imagesArchive,
                              const wxString& ownerName, const wxString& name);
    void ExportSelectedImages(wxXmlNode* element, const wxString& resourcesFolder,
                              const wxString& imagesArchive, const wxString& ownerName,
                              const wxString& name);

    mutable std::unique_ptr<wxBitmap> m_pBmpCache;

    wxDECLARE_DYNAMIC_CLASS(CButtonCtrl);
};
