/*
 * Builds the strip of edit-mode buttons and keeps it in step with what is being edited. The
 * constructor runs Create, which makes the window and then calls CreateControls to make the
 * buttons, lay them out and bind their clicks. Events arrive in OnUpdate, which shows, hides and
 * presses buttons to match the new state. Clicks go the other way: a handler asks
 * ProjectListSupport for the current view's canvas and tells it to quit or to switch mode, and
 * does nothing when there is no canvas.
 */
#include "panels/CToolBoxPanel.h"

#include "editor/CBaseView.h"
#include "editor/QuillmereView.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "panels/ProjectListSupport.h"
#include "panels/xpm/Editmap.xpm"
#include "panels/xpm/back0.xpm"
#include "panels/xpm/back1.xpm"
#include "panels/xpm/flat1.xpm"
#include "panels/xpm/flat2.xpm"
#include "panels/xpm/flat3.xpm"
#include "panels/xpm/immersive1.xpm"
#include "panels/xpm/immersive2.xpm"
#include "panels/xpm/immersive3.xpm"
#include "wxWidgetsEx/wxCustomButton.h"

#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/wupdlock.h>

wxIMPLEMENT_DYNAMIC_CLASS(CToolBoxPanel, wxPanel);

namespace
{
// The parent window destroys the button along with its other children, so the panel can hold plain
// pointers and delete nothing.
wxCustomButton* ModeButton(wxWindow* parent, long style, const char* const* normal,
                           const char* const* selected, const char* const* focus)
{
    auto* button = new wxCustomButton(parent, wxID_ANY, wxEmptyString, wxBitmap(normal),
                                      wxDefaultPosition, wxDefaultSize, style);
    button->SetBitmapSelected(wxBitmap(selected));
    button->SetBitmapFocus(wxBitmap(focus));
    return button;
}
} // namespace

CToolBoxPanel::CToolBoxPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

// False when the window itself cannot be made; the button pointers then stay null. The size hints
// are computed from the sizer, so they must follow CreateControls, which sets it.
bool CToolBoxPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void CToolBoxPanel::CreateControls()
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(top);

    m_recButton = new wxCustomButton(this, wxID_ANY, wxEmptyString, wxBitmap(back0_xpm),
                                     wxDefaultPosition, wxDefaultSize, wxCUSBUT_TOGGLE);
    m_recButton->Hide();
    m_backButton = ModeButton(this, wxCUSBUT_BUTTON, back0_xpm, back0_xpm, back0_xpm);
    m_backButton->SetBitmapDisabled(wxBitmap(back1_xpm));
    // Starts greyed out with the back1 picture, as there is nothing to leave until OnUpdate hears
    // that a scene or map is being edited.
    m_backButton->Enable(false);
    top->Add(m_backButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize,
                              wxLI_VERTICAL),
             0, wxEXPAND | wxTOP | wxBOTTOM, 5);

    m_modePanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTAB_TRAVERSAL | wxBORDER_NONE);
    top->Add(m_modePanel, 1, wxEXPAND, 0);
    m_modeSizer = new wxBoxSizer(wxHORIZONTAL);
    m_modePanel->SetSizer(m_modeSizer);
    m_flatButton = ModeButton(m_modePanel, wxCUSBUT_GROUP, flat1_xpm, flat2_xpm, flat3_xpm);
    m_immersiveButton = ModeButton(m_modePanel, 0, immersive1_xpm, immersive2_xpm,
                                   immersive3_xpm);
    m_mapButton = ModeButton(m_modePanel, wxCUSBUT_GROUP, Editmap_xpm, Editmap_xpm, Editmap_xpm);
    for (wxCustomButton* button : {m_flatButton, m_immersiveButton, m_mapButton})
        m_modeSizer->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    m_flatButton->SetValue(true);

    // The map button gets no handler: it only indicates a state, and OnUpdate presses it.
    m_backButton->Bind(wxEVT_CUSBUT, &CToolBoxPanel::OnCusBtnBack, this);
    m_flatButton->Bind(wxEVT_CUSBUT_RANGE, &CToolBoxPanel::OnSwitchToFlatMode, this);
    m_immersiveButton->Bind(wxEVT_CUSBUT_RANGE, &CToolBoxPanel::OnSwitchToImmersiveMode, this);
}

void CToolBoxPanel::OnUpdate(Event_Type event)
{
    if (!IsShown())
        return;
    // A change of selection can alter only which mode is pressed, not which buttons are visible,
    // so it is handled before the freeze and skips the layout below.
    if (event == EVENT_SELECTION_CHANGED)
    {
        ShowSceneMode();
        return;
    }
    // Holds back repainting until the method returns by whichever path, so the series of shows and
    // hides appears as one change.
    wxWindowUpdateLocker freeze(this);
    switch (event)
    {
    case EVENT_LOADING_WINDOW_ACTIVE:
    case EVENT_MAIN_WINDOW_ACTIVE:
    case EVENT_POPUP_WINDOW_ACTIVE:
        m_backButton->Show();
        m_backButton->Enable(false);
        m_flatButton->Hide();
        m_immersiveButton->Hide();
        m_mapButton->Hide();
        // Outside editing the mode area takes the strip's own colour and blends in; the editing
        // cases below give it a mid grey.
        m_modePanel->SetBackgroundColour(GetBackgroundColour());
        break;
    case EVENT_SCENE_EDITING:
        m_backButton->Show();
        m_backButton->Enable(true);
        m_flatButton->Show();
        m_immersiveButton->Show();
        // Scene editing is entered with Flat pressed, without asking the canvas; ShowSceneMode
        // reads the real mode at the next change of selection.
        m_flatButton->SetValue(true);
        m_mapButton->Hide();
        m_modePanel->SetBackgroundColour(wxColour(128, 128, 128));
        break;
    case EVENT_MAP_EDITING:
    case EVENT_ONLINE_MAP_EDITING:
        m_backButton->Show();
        m_backButton->Enable(true);
        m_flatButton->Hide();
        m_immersiveButton->Hide();
        m_mapButton->Show();
        m_mapButton->SetValue(true);
        m_modePanel->SetBackgroundColour(wxColour(128, 128, 128));
        break;
    default:
        return;
    }
    // Showing or hiding a button does not move its neighbours, so the mode buttons are laid out
    // again, then the strip, and the new background is painted.
    m_modeSizer->Layout();
    Layout();
    m_modePanel->Refresh();
}

void CToolBoxPanel::ShowSceneMode()
{
    // Choosing another scene shows it flat, whichever mode showed the one before.
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    const CBaseView* canvas = ProjectListSupport::ActiveCanvas();
    if (doc && canvas && doc->m_nEditStatus == EDIT_SCENE)
        (canvas->IsFlat() ? m_flatButton : m_immersiveButton)->SetValue(true);
}

// Picks the way out by the document's edit status, not by the buttons visible. In any other status
// the click does nothing. No button is changed here; that is left to OnUpdate when it hears of the
// new state.
void CToolBoxPanel::OnCusBtnBack(wxCommandEvent&)
{
    QuillmereView* view = ProjectListSupport::ActiveView();
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CBaseView* canvas = view ? view->GetCanvas() : nullptr;
    if (!doc || !canvas)
        return;
    switch (doc->m_nEditStatus)
    {
    case EDIT_SCENE:
        canvas->QuitSceneEditStatus();
        break;
    case EDIT_MAP:
        canvas->QuitMapEditStatus();
        break;
    case EDIT_ONLINE_MAP:
        canvas->QuitGoogleMapEditStatus();
        break;
    default:
        break;
    }
}

void CToolBoxPanel::OnSwitchToFlatMode(wxCommandEvent&)
{
    CBaseView* canvas = ProjectListSupport::ActiveCanvas();
    if (!canvas)
        return;
    // Pressed from code too, so the button ends up down whatever state the click left it in.
    m_flatButton->SetValue(true);
    canvas->SwitchToFlatSceneEditMode();
}

void CToolBoxPanel::OnSwitchToImmersiveMode(wxCommandEvent&)
{
    CBaseView* canvas = ProjectListSupport::ActiveCanvas();
    if (!canvas)
        return;
    m_immersiveButton->SetValue(true);
    canvas->SwitchToImmersiveSceneEditMode();
}
