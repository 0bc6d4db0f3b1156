/*
 * Lays out a scene switch form: scene, effect and duration at the top, an OpenGL canvas below
 * them, and three bounded number fields at the bottom. CreateControls does all the work and keeps
 * no pointers to the controls, which belong to the dialog as their parent window. No values are
 * loaded into them beyond the starting ones set here.
 */
#include "actions/CActSimpleSwitchDlg.h"

#include "prefs/SettingDlgSupport.h"
#include "wxWidgetsEx/wxNumberSpinCtrl.h"

#include <wx/choice.h>
#include <wx/glcanvas.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CActSimpleSwitchDlg, wxDialog);

CActSimpleSwitchDlg::CActSimpleSwitchDlg(wxWindow* parent, wxWindowID id,
                                         const wxString& caption, const wxPoint& pos,
                                         const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

void CActSimpleSwitchDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    top->Add(grid, 0, wxALL, 5);
    auto label = [this, grid](const wxString& text) {
        grid->Add(new wxStaticText(this, wxID_STATIC, text), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                  5);
    };
    label(_("Scene:"));
    // Created without entries, and nothing here adds scene names to it.
    grid->Add(new wxChoice(this, wxID_ANY), 0, wxALL, 5);
    label(_("Transition Effect:"));
    const wxString effects[] = {_("None"),   _("Fade In & Fade Out"), _("Blinds"),
                                _("Circles"), _("Spin"),               _("Slide")};
    // The 6 has to equal the number of entries in effects, since the array is passed as a bare
    // pointer.
    auto* effect = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 6, effects);
    effect->SetSelection(0);
    grid->Add(effect, 0, wxALL, 5);
    label(_("Transition Duration:"));
    // Field and unit share a sizer of their own, so together they take one cell of the two-column
    // grid.
    auto* duration = new wxBoxSizer(wxHORIZONTAL);
    duration->Add(new wxTextCtrl(this, wxID_ANY), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    duration->Add(new wxStaticText(this, wxID_STATIC, "s"), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                  5);
    grid->Add(duration, 0, 0, 0);

    top->Add(new wxGLCanvas(this, wxID_ANY, nullptr, wxDefaultPosition, wxSize(160, 120), 0,
                            "GLCanvas"),
             0, wxALL, 5);

    auto* views = new wxFlexGridSizer(2, 0, 0);
    top->Add(views, 0, wxALL, 5);
    struct Range
    {
        const char* label;
        int min, max, start;
    };
    // wxTRANSLATE only marks the label for the message catalog, and wxGetTranslation looks it up
    // in the loop. Each entry gives minimum, maximum and start, so pan runs from -180 to 180 and
    // starts at 98.
    for (const Range& range : {Range{wxTRANSLATE("Pan:"), -180, 180, 98},
                               Range{wxTRANSLATE("Tilt:"), -90, 90, 0},
                               Range{wxTRANSLATE("FOV:"), 30, 120, 100}})
    {
        views->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation(range.label)), 0,
                   wxALIGN_CENTER_VERTICAL | wxALL, 5);
        auto* spin = new wxNumberSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                          wxDefaultSize, wxSP_ARROW_KEYS, range.min, range.max,
                                          range.start, true);
        // The validator gets the same translated label that stands beside the field.
        spin->SetValidator(SettingDlgSupport::RefusingNumber(wxGetTranslation(range.label)));
        views->Add(spin, 0, wxALL, 5);
    }
    AddOkCancel(top);
}
