#pragma once

#include "model/Tooltip.h"

#include <wx/dialog.h>

class wxBitmap;
class wxBoxSizer;
class wxCommandEvent;
class wxCustomButton;
class wxSizer;
class wxStaticPicture;
class wxTextCtrl;

// What the three hint dialogs share: their own copy of the hint, the delay and display
// time fields, the hint text field and the picture of which one shows at a time, the
// Open and Delete buttons and OK and Cancel. The opener reads m_Tooltip back after OK.
class CTooltipDlgBase : public wxDialog
{
public:
    Tooltip m_Tooltip;

    wxTextCtrl* m_pIntervalText = nullptr;
    wxTextCtrl* m_pDisplayText = nullptr;
    wxTextCtrl* m_pTooltipText = nullptr;
    wxStaticPicture* m_pPicture = nullptr;
    wxCustomButton* m_pOpenBtn = nullptr;
    wxCustomButton* m_pDelBtn = nullptr;

    bool IsTextMode() const;
    // The picture shown for a Flash movie.
    static wxBitmap FlashPicture();
    static bool IsFlashPath(const wxString& path);

protected:
    CTooltipDlgBase() = default;
    explicit CTooltipDlgBase(const Tooltip& hint) : m_Tooltip(hint) {}

    // The "Hint Settings" window with the dialog's controls, fitted, centred and with the
    // initial content (see ShowInitialContent).
    void CreateHintDialog(wxWindow* parent, bool textFromRecord);
    virtual void CreateControls() = 0;

    // Builders of the shared controls; each adds to `column`.
    void AddTimeGrid(wxSizer* column);
    void AddHintArea(wxSizer* column);
    void AddOpenDelButtons(wxSizer* row);
    void AddOkCancel(wxSizer* column);
    // The layout of the image and Flash dialogs, with the shared handlers connected;
    // the dialog connects its own Open.
    void CreatePictureLayout();

    // Picture mode for a hint image, else text mode with the hint text when
    // `textFromRecord`; Delete enabled exactly with an image.
    void ShowInitialContent(bool textFromRecord);
    void ShowTextMode();
    void ShowPictureMode();
    // A chosen file other than a text becomes the hint, shown as its picture (the Flash
    // picture for a movie; the picture shown before when it does not load).
    void TakePicture(const wxString& path);
    // Asks for a file with the given filter; empty when none was chosen.
    static wxString AskForFile(const wxString& filter);

    void OnIntervalUpdated(wxCommandEvent& event);
    void OnDisplayUpdated(wxCommandEvent& event);
    // The image and Flash dialogs: the user's text becomes the hint text.
    void OnTooltipUpdated(wxCommandEvent& event);
    // The image and Flash dialogs: only the hint image goes; the hint text stays.
    void OnDel(wxCommandEvent& event);
    // Both times read as numbers in their range; otherwise OK is refused, naming the field.
    bool TimesRead();
    // The image and Flash dialogs: no record field is bound to a validator.
    void OnOK(wxCommandEvent& event);
    // The close box ends here too.
    void OnCancel(wxCommandEvent& event);

private:
    void TakeTime(wxTextCtrl* field, double& value);
};
