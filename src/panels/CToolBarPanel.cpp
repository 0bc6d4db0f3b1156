/*
 * Builds a palette of widget tools from one static table and keeps it in step with what is being
 * edited. A press sends the widget type of the tool's id to the active view, and that stored type
 * is what later decides which button shows as checked. Model events switch whole sets of tools on
 * or off through OnUpdate, while OnUpdateUI refines a few of them from the current canvas and edit
 * status. Type 0, the arrow, stands for no widget and is the state the palette falls back to.
 * Buttons are looked up by window id, so the controls must exist before an event is handled.
 */
#include "panels/CToolBarPanel.h"

#include "app/QuillmereFrm.h"
#include "editor/CBaseView.h"
#include "editor/QuillmereView.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "panels/ProjectListSupport.h"
#include "panels/xpm/compass1.xpm"
#include "panels/xpm/cushotspot1.xpm"
#include "panels/xpm/tool_Hotspot0.xpm"
#include "panels/xpm/tool_Pointer0.xpm"
#include "panels/xpm/tool_Radar0.xpm"
#include "panels/xpm/tool_TextArea0.xpm"
#include "panels/xpm/tool_Video0.xpm"
#include "panels/xpm/tool_Viewer0.xpm"
#include "panels/xpm/tool_button0.xpm"
#include "panels/xpm/tool_combobox0.xpm"
#include "panels/xpm/tool_flash0.xpm"
#include "panels/xpm/tool_goolgemap0.xpm"
#include "panels/xpm/tool_listbox0.xpm"
#include "panels/xpm/tool_map0.xpm"
#include "panels/xpm/tool_stillimage0.xpm"
#include "panels/xpm/tool_text0.xpm"
#include "panels/xpm/tool_thumbnail0.xpm"
#include "panels/xpm/tool_thumbnailflash1.xpm"
#include "wxWidgetsEx/wxCustomButton.h"

#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/wupdlock.h>

#include <algorithm>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CToolBarPanel, wxPanel);

namespace
{
// One palette button. A null section marks the arrow, which stands above the sections, and type 0
// belongs to that row alone in the table. The png names and mask are read only when picture is
// null.
struct Tool
{
    int id;
    // Kept untranslated, since wxTRANSLATE only marks the text for the catalogue; the translation
    // is looked up when the button is made.
    const char* label;
    WidgetType type;
    const char* section;
    const char* const* picture; // compiled in, or null for the PNG files below
    const char* png[3];         // normal, disabled, focus
    bool mask;
};

// Sections appear in this order from top to bottom. The texts stay untranslated because they are
// also the keys that a tool's section is compared with.
const char* const kSections[] = {wxTRANSLATE("View"),        wxTRANSLATE("Control"),
                                 wxTRANSLATE("Selection"),   wxTRANSLATE("Description"),
                                 wxTRANSLATE("Hotspot"),     wxTRANSLATE("Media"),
                                 wxTRANSLATE("3D Object")};

// The arrow must stay first, because CreateControls places row 0 by itself above the sections.
// Within a section, table order is display order, two to a line: Control shows Button and Speed
// Controller, then Sound and Compass. A section text that matches no entry of kSections leaves the
// tool without a button, and GetTool then returns null, which its callers here do not test.
const Tool kTools[] = {
    {6099, wxTRANSLATE("Arrow Tool"), WidgetType(0), nullptr, tool_Pointer0_xpm, {}, false},
    {6100, wxTRANSLATE("Scene Viewer"), WIDGET_SCENE_VIEWER, "View", tool_Viewer0_xpm, {}, false},
    {6101, wxTRANSLATE("Map Viewer"), WIDGET_MAP_VIEWER, "View", tool_map0_xpm, {}, false},
    {6102, wxTRANSLATE("Google/Bing Maps Viewer"), WIDGET_ONLINE_MAP_VIEWER, "View",
     tool_goolgemap0_xpm, {}, false},
    {6103, wxTRANSLATE("Button"), WIDGET_BUTTON, "Control", tool_button0_xpm, {}, false},
    {6117, wxTRANSLATE("Speed Controller"), WIDGET_SPEED_CONTROLLER, "Control", nullptr,
     {"SpeedController0.png", "SpeedController1.png", "SpeedController2.png"}, true},
    {6118, wxTRANSLATE("Sound"), WIDGET_SOUND, "Control", nullptr,
     {"yinliang2.png", "yinliang3.png", "yinliang1.png"}, false},
    {6119, wxTRANSLATE("Compass"), WIDGET_COMPASS, "Control", compass1_xpm, {}, false},
    {6105, wxTRANSLATE("Thumbnail"), WIDGET_THUMBNAIL_BAR, "Selection", tool_thumbnail0_xpm, {},
     false},
    {6106, wxTRANSLATE("ComboBox"), WIDGET_COMBO_BOX, "Selection", tool_combobox0_xpm, {}, false},
    {6107, wxTRANSLATE("ListBox"), WIDGET_LIST_BOX, "Selection", tool_listbox0_xpm, {}, false},
    {6108, wxTRANSLATE("Flash Thumbnail"), WIDGET_FLASH_THUMBNAIL, "Selection",
     tool_thumbnailflash1_xpm, {}, false},
    {6109, wxTRANSLATE("Text"), WIDGET_TEXT, "Description", tool_text0_xpm, {}, false},
    {6110, wxTRANSLATE("Image"), WIDGET_STATIC_IMAGE, "Description", tool_stillimage0_xpm, {},
     false},
    {6111, wxTRANSLATE("TextArea"), WIDGET_TEXT_AREA, "Description", tool_TextArea0_xpm, {},
     false},
    {6112, wxTRANSLATE("Hotspot"), WIDGET_HOTSPOT, "Hotspot", tool_Hotspot0_xpm, {}, false},
    {6113, wxTRANSLATE("Polygonal hotspot"), WIDGET_POLYGON_HOTSPOT, "Hotspot", cushotspot1_xpm,
     {}, false},
    {6114, wxTRANSLATE("Radar"), WIDGET_RADAR, "Hotspot", tool_Radar0_xpm, {}, false},
    {6115, wxTRANSLATE("Video"), WIDGET_VIDEO, "Media", tool_Video0_xpm, {}, false},
    {6116, wxTRANSLATE("Flash"), WIDGET_FLASH, "Media", tool_flash0_xpm, {}, false},
    {6121, wxTRANSLATE("3DS Modeling"), WIDGET_3D_MODEL, "3D Object", nullptr,
     {"tool_3dsmodel0.png", "tool_3dsmodel1.png", "tool_3dsmodel2.png"}, false},
};

// The widget type of a tool id; 6104 and 6120 have no button but keep their place.
WidgetType TypeOfId(int id)
{
    switch (id)
    {
    case 6104:
        return WIDGET_MOVIE_CONTROLLER;
    case 6120:
        return WIDGET_LENS_FLARE;
    default:
        break;
    }
    for (const Tool& tool : kTools)
        if (tool.id == id)
            return tool.type;
    // An unknown id gives the same result as the arrow, so no widget is chosen.
    return WidgetType(0);
}

// The button's window id is the table id; GetTool and the event handlers depend on that to get
// from button to type and back.
wxCustomButton* MakeTool(wxWindow* parent, const Tool& tool)
{
    wxBitmap normal, disabled, focus;
    if (tool.picture)
    {
        // A compiled-in picture supplies only the normal state. The disabled one is its greyed
        // copy and the focus one is 30 percent lighter, as 100 means unchanged.
        normal = wxBitmap(tool.picture);
        disabled = wxBitmap(normal.ConvertToImage().ConvertToDisabled());
        focus = wxBitmap(normal.ConvertToImage().ChangeLightness(130));
    }
    else
    {
        QuillmereFrm::LoadBMP(tool.png[0], normal, tool.mask);
        QuillmereFrm::LoadBMP(tool.png[1], disabled, tool.mask);
        QuillmereFrm::LoadBMP(tool.png[2], focus, tool.mask);
    }
    // The label is the tool tip: two columns of pictures with their labels beside them
    // would not fit the palette's width.
    const long place = tool.section ? wxCUSBUT_RIGHT : wxCUSBUT_BOTTOM | wxCUSBUT_GROUP;
    auto* button = new wxCustomButton(parent, tool.id, wxEmptyString, normal, wxDefaultPosition,
                                      wxDefaultSize, place, wxGetTranslation(tool.label));
    // A state picture that did not load is skipped, so the button is never handed an invalid
    // bitmap for it.
    if (disabled.IsOk())
        button->SetBitmapDisabled(disabled);
    if (focus.IsOk())
        button->SetBitmapFocus(focus);
    return button;
}
} // namespace

CToolBarPanel::CToolBarPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool CToolBarPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, long style)
{
    // The window has to exist before children can be made in it. On failure nothing else is built
    // or bound.
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    CreateControls();
    // Fit measures the finished sizer, so it has to follow CreateControls.
    GetSizer()->Fit(this);
    Centre();
    // One handler serves the whole id range and tells the tools apart by event id, so a new tool
    // needs an id between ID_FIRST_TOOL and ID_LAST_TOOL.
    Bind(wxEVT_CUSBUT_RANGE, &CToolBarPanel::OnToolBoxSelected, this, ID_FIRST_TOOL,
         ID_LAST_TOOL);
    Bind(wxEVT_UPDATE_UI, &CToolBarPanel::OnUpdateUI, this, ID_FIRST_TOOL, ID_LAST_TOOL);
    return true;
}

void CToolBarPanel::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    top->Add(MakeTool(this, kTools[0]), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    for (const char* section : kSections)
    {
        top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxSize(-1, 5)), 0,
                 wxEXPAND, 0);
        auto* title = new wxStaticText(this, wxID_STATIC, wxGetTranslation(section),
                                       wxDefaultPosition, wxDefaultSize,
                                       wxALIGN_CENTRE_HORIZONTAL);
        title->SetFont(title->GetFont().Smaller());
        top->Add(title, 0, wxEXPAND | wxALL, 5);
        auto* grid = new wxFlexGridSizer(2);
        top->Add(grid, 0, wxEXPAND, 0);
        // Comparing through wxString compares the text; two equal literals in separate tables need
        // not share an address. The arrow's null section is tested first and keeps it out of every
        // grid.
        for (const Tool& tool : kTools)
            if (tool.section && wxString(tool.section) == section)
                grid->Add(MakeTool(this, tool), 0, wxALIGN_CENTER | wxALL, 5);
    }
    GetTool(0)->SetValue(true);
    // Stays off until EnableWindowTools finds a document without a scene viewer, or OnUpdate
    // handles another set of tools.
    GetTool(WIDGET_SCENE_VIEWER)->Enable(false);
}

// Goes from type to table row to child window. The result is null for a type without a row, such
// as WIDGET_MOVIE_CONTROLLER, and for any tool before CreateControls has made its button.
wxCustomButton* CToolBarPanel::GetTool(int type) const
{
    for (const Tool& tool : kTools)
        if (tool.type == type)
            return static_cast<wxCustomButton*>(FindWindow(tool.id));
    return nullptr;
}

void CToolBarPanel::OnToolBoxSelected(wxCommandEvent& event)
{
    if (QuillmereView* view = ProjectListSupport::ActiveView())
        view->SetWidgetType(TypeOfId(event.GetId()));
}

// Works in two ways: the editing events name the complete set of usable tools and share the loop
// at the end, while the window events leave the choice to EnableWindowTools and return early.
void CToolBarPanel::OnUpdate(Event_Type event)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc || !ProjectListSupport::ActiveView())
        return;
    std::vector<int> usable;
    switch (event)
    {
    case EVENT_LOADING_WINDOW_ACTIVE:
        // With an empty set the loop below disables every tool except the arrow.
        usable = {};
        break;
    case EVENT_SCENE_EDITING:
        usable = {WIDGET_HOTSPOT, WIDGET_POLYGON_HOTSPOT, WIDGET_VIDEO, WIDGET_FLASH};
        break;
    case EVENT_MAP_EDITING:
    case EVENT_ONLINE_MAP_EDITING:
        usable = {WIDGET_HOTSPOT, WIDGET_RADAR};
        break;
    case EVENT_MAIN_WINDOW_ACTIVE:
    case EVENT_POPUP_WINDOW_ACTIVE:
    case EVENT_POPUP_SELECTED:
    case EVENT_SELECTION_CHANGED:
    case EVENT_WIDGET_CREATED:
        // Events such as a selection change also arrive while a loading window, scene or map is
        // being edited; going on would replace that mode's tools with the window tools. The test
        // relies on the order of the status values, with EDIT_SCENE and all later ones counted as
        // such modes.
        if (doc->m_nEditStatus == EDIT_LOADING_WINDOW || doc->m_nEditStatus >= EDIT_SCENE)
            return;
        {
            wxWindowUpdateLocker freeze(this);
            EnableWindowTools();
        }
        // Prompts idle processing, in which wxWidgets sends the UI update events that OnUpdateUI
        // answers.
        wxWakeUpIdle();
        return;
    default:
        return;
    }
    {
        wxWindowUpdateLocker freeze(this);
        GetTool(0)->SetValue(true);
        // The arrow is skipped and so stays enabled. For EVENT_MAP_EDITING, Radar is in the set
        // and is enabled, while Video is not and is disabled.
        for (const Tool& tool : kTools)
            if (tool.type != 0)
                GetTool(tool.type)->Enable(std::find(usable.begin(), usable.end(),
                                                     tool.type) != usable.end());
    }
    wxWakeUpIdle();
}

// Sets the tools for editing a window. The document and view are used unchecked, so the caller
// must have made sure that both exist, as OnUpdate does.
void CToolBarPanel::EnableWindowTools()
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    QuillmereView* view = ProjectListSupport::ActiveView();
    if (GetTool(WIDGET_HOTSPOT)->GetValue() || GetTool(WIDGET_RADAR)->GetValue())
        GetTool(0)->SetValue(true);
    // A window set holds at most one of each of these viewers as far as the palette allows: once
    // the document has one, its tool is disabled.
    const struct
    {
        WidgetType type;
        bool present;
    } single[] = {{WIDGET_SCENE_VIEWER, doc->m_bHasSceneViewer},
                  {WIDGET_MAP_VIEWER, doc->m_bHasMapViewer},
                  {WIDGET_ONLINE_MAP_VIEWER, doc->HasGoogleMapViewer()}};
    for (const auto& s : single)
    {
        wxCustomButton* tool = GetTool(s.type);
        // A tool about to be disabled must not stay chosen. The view is reset along with the
        // button, because OnUpdateUI derives the check mark from the view's type and would mark
        // the old tool again.
        if (s.present && tool->GetValue())
        {
            GetTool(0)->SetValue(true);
            view->SetWidgetType(WidgetType(0));
        }
        tool->Enable(!s.present);
    }
    for (WidgetType type : {WIDGET_BUTTON, WIDGET_STATIC_IMAGE, WIDGET_TEXT_AREA, WIDGET_TEXT,
                            WIDGET_VIDEO, WIDGET_FLASH, WIDGET_THUMBNAIL_BAR, WIDGET_COMBO_BOX,
                            WIDGET_LIST_BOX, WIDGET_FLASH_THUMBNAIL, WIDGET_3D_MODEL})
        GetTool(type)->Enable(true);
    for (WidgetType type : {WIDGET_HOTSPOT, WIDGET_RADAR, WIDGET_POLYGON_HOTSPOT})
        GetTool(type)->Enable(false);
    // Each of these is offered only while the document reports no widget of that type.
    for (WidgetType type : {WIDGET_SPEED_CONTROLLER, WIDGET_SOUND, WIDGET_COMPASS})
        GetTool(type)->Enable(!doc->GlobalHaveSpecifyTypeWidget(type));
}

// Runs for each tool id in turn. Tools outside the condition below get no Enable call, so they
// keep the state that OnUpdate gave them.
void CToolBarPanel::OnUpdateUI(wxUpdateUIEvent& event)
{
    QuillmereView* view = ProjectListSupport::ActiveView();
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!view || !doc)
        return;
    const WidgetType type = TypeOfId(event.GetId());
    const int status = doc->m_nEditStatus;
    const bool sceneTool = type == WIDGET_HOTSPOT || type == WIDGET_VIDEO || type == WIDGET_FLASH;
    if ((sceneTool && status == EDIT_SCENE) ||
        (type == WIDGET_POLYGON_HOTSPOT && (status == EDIT_SCENE || status == EDIT_ONLINE_MAP)))
    {
        // These tools need a flat canvas, and a missing canvas counts as not flat. This overrides
        // OnUpdate, which enables Hotspot for a scene without looking at the canvas.
        const bool flat = view->GetCanvas() && view->GetCanvas()->IsFlat();
        event.Enable(flat);
        if (!flat && view->GetWidgetType() != 0)
            view->SetWidgetType(WidgetType(0));
    }
    // Comes after the possible reset above, so a tool just dropped is unchecked in the same pass.
    event.Check(view->GetWidgetType() == type);
}
