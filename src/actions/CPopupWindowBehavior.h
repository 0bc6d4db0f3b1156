#pragma once

#include "actions/CBehavior.h"

class wxRect;

// What the open, show/hide and close popup-window actions share: the window they name
// and how it appears or goes.
class CPopupWindowBehavior : public CBehavior
{
public:
    // The target window's name.
    wxString GetName() const override { return Name; }
    // Names another window; the description names it too.
    void SetWindowName(const wxString& name);

    wxString Name;
    wxString Mode;   // "Mouse Click" or "Mouse Over", in English
    wxString Effect; // "None", "Fade In & Fade Out", "Blinds", "Expand/Collapse" or "Fly"
    int Duration = 0; // seconds
    int FlyFrom = 0;  // the anchor picker's cell the window comes from

    // The player's code of an effect label: -1 for "None" and any unknown text.
    static int PopupwinActionEffect2Int(const wxString& effect);
    // The player numbers the cells of the 3x3 grid row by row, the anchor picker
    // clockwise; a value outside 0..8 stays as it is.
    static int PlayerCell(int cell);

protected:
    // `name` is the display name, `prefix` what the description puts before the window's
    // name; both untranslated.
    CPopupWindowBehavior(const char* name, const char* prefix);
    CPopupWindowBehavior(const CPopupWindowBehavior& other) = default;

    std::vector<Field> Fields() override;

    // "call(Name,effect code,Duration,fly-from cell," with the fly-from cell converted
    // when the effect moves the window ("Fly", "Expand/Collapse") and 0 otherwise.
    wxString CallStart(const char* call) const;
    // "action" for a click, "overAction" for anything else.
    wxString CallElement() const;
    // The target window's place and size and its converted anchor in the open project,
    // with the main window's size; false, and all zero, when there is no such window.
    bool FindWindow(wxRect& rect, int& anchor, wxSize& mainSize) const;

private:
    const char* m_pszPrefix;
};
