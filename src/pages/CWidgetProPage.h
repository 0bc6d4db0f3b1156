#pragma once

#include "model/Observer.h"
#include "model/ProjectAndLanguageLink.h"
#include "wxWidgetsEx/wxSliderButton.h"

#include <wx/gdicmn.h>
#include <wx/panel.h>

#include <vector>

class CGoogleMapCtrl;
class CWidget;
class Tooltip;
class wxBoxSizer;
class wxCheckBox;
class wxColour;
class wxColourPicker;
class wxCommand;
class wxFileDirPickerBase;
class wxFileDirPickerEvent;
class wxFilePicker;
class wxFlexGridSizer;
class wxRadioButton;
class wxSizer;
class wxStaticBitmap;
class wxTextCtrl;
class wxTicTacToeMIDletCtrl;
class wxValidator;

// Declares, inside a widget property page, what every page gives: its controls, the
// widget's values shown, the copy filled from the page and the test for a change.
#define QM_DECLARE_PAGE_OVERRIDES()                                                         \
    void CreateControls() override;                                                        \
    void LoadProperties(const CWidget& live) override;                                     \
    void FillScratch(CWidget& scratch, const CWidget& live) override;                      \
    bool Differs(const CWidget& live, const CWidget& scratch) const override

// Base of the widget property pages. A page shows the first selected widget of its type
// while the host shows the page, and applies every edit as one undoable command on the
// edited window's history: the widget's copy takes the page's values and, when it differs
// from the widget, replaces the widget's properties. The base builds the block every page
// starts with (icon, name, geometry, anchor), the opacity row, and adopts the files chosen
// in the pages' file pickers into the project.
class CWidgetProPage : public wxPanel, public QMObserver, public ISliderButtonCallback
{
public:
    // The geometry fields, in the order of the grid.
    enum GeometryField
    {
        FIELD_W,
        FIELD_X,
        FIELD_H,
        FIELD_Y,
        FIELD_COUNT
    };
    // The state pictures of the button-like widgets, in the order of their pickers.
    enum StateImage
    {
        IMAGE_NORMAL = 0,
        IMAGE_OVER = 1,
        IMAGE_DOWN = 2,
        IMAGE_COUNT = 3
    };

    // Reloads the page from the selection while it is shown, also after a window's
    // properties changed.
    void OnUpdate(Event_Type event) override;
    // A slider was released: its value is already in its field.
    void OperateComplete(int id, int value) override;
    // Applies the page to its widget; false when the controls or the selection do not
    // allow it, true otherwise, also when nothing differed.
    bool Validate() override;

    // The first selected widget of the edited layer when it is of the page's type.
    CWidget* GetLiveWidget() const;
    // The live widget when it is the one the page last showed; null once another layer or
    // widget is edited, so that the page's fields never apply to a widget they don't show.
    CWidget* GetShownWidget() const;
    // The base-10 integer at the start of a geometry field; -1 without one.
    static int ParseLeadingInt(const wxString& text);
    // Characters a name typed into a page may not hold.
    static const wxString& RefusedNameChars();
    // What a model may store for a picker's path: a project path as it is, an absolute
    // one only when it names a file in the project folder `dir`; otherwise `current`.
    static wxString StoredPath(const wxString& dir, const wxString& path,
                               const wxString& current);
    // Copies a chosen file into the project folder `dir` and gives its project path. A
    // file of that name with other content is kept: the copy takes a free name. A picture
    // too large, whatever its name ends in, or named as a picture and not loading, is
    // reported and not taken; a damaged one is taken with a warning; false when nothing
    // could be adopted. A file that is not a `picture` (a movie) is copied as it is.
    static bool AdoptFile(const wxString& dir, const wxString& source, wxString& stored,
                          bool picture = true);
    // The picture `step` numbers on from `path` in the same folder, its name's last digit
    // read as a number ("arrow9.png", 2 -> "arrow11.png"); empty when the name does not end
    // in a digit or that file does not exist.
    static wxString NumberedSibling(const wxString& path, int step);

    // The controls of the icon, name, geometry and anchor block; the page binds them.
    struct CommonControls
    {
        wxStaticBitmap* icon = nullptr;
        wxTextCtrl* name = nullptr;
        wxTextCtrl* geometry[FIELD_COUNT] = {};
        wxTicTacToeMIDletCtrl* anchor = nullptr;
    };
    // Builds that block on `page` into `parent`: the name field edits `name` without the
    // refused characters, the W, X, H, Y fields edit `geometry` as whole numbers;
    // without `withAnchor` there is no anchor picker.
    static CommonControls BuildCommonBlock(wxWindow* page, wxSizer* parent, const wxBitmap& icon,
                                           wxWindowID decorationId, wxString* name,
                                           wxString* geometry, bool withAnchor = true);

    wxTextCtrl* GetNameField() const { return m_pNameField; }
    wxTextCtrl* GetGeometryField(GeometryField field) const { return m_arrGeometry[field]; }
    wxTicTacToeMIDletCtrl* GetAnchorPicker() const { return m_pAnchor; }
    wxStaticBitmap* GetKindIcon() const { return m_pKindIcon; }
    wxTextCtrl* GetOpacityField() const { return m_pOpacityField; }
    wxSliderButton* GetOpacitySlider() const { return m_pOpacitySlider; }
    wxCheckBox* GetPerspectiveBox() const { return m_pPerspBox; }

    // The second step of a page built in two, as the toolkit's windows are.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);

protected:
    // How a file picker bound with BindFilePicker treats what is chosen.
    enum PickerFlags
    {
        PICK_PICTURE = 0,
        PICK_ANY_FILE = 1,     // the file is not checked as a picture
        PICK_KEEP_ON_EMPTY = 2, // an empty path changes nothing
        PICK_FORGET_FOLDER = 4  // the chosen file's folder is not remembered
    };

    explicit CWidgetProPage(int widgetType);

    virtual void CreateControls() = 0;
    // The page's own members from the widget, before they go into the controls.
    virtual void LoadProperties(const CWidget& live) = 0;
    // The page's own members into the widget's copy, which starts as a clone of the live
    // widget, so that what the page does not edit keeps its value.
    virtual void FillScratch(CWidget& scratch, const CWidget& live) = 0;
    // The current view's online-map editor, if it shows one.
    static CGoogleMapCtrl* OnlineMapCtrl();
    // The widget class's own comparison.
    virtual bool Differs(const CWidget& live, const CWidget& scratch) const = 0;
    // Called with the filled copy when it differs, just before the command is submitted.
    virtual void WillApply(const CWidget& /*scratch*/) {}
    // Nothing differed. By default the controls show the widget again, so that a path
    // the widget did not take goes back to its own.
    virtual void Unchanged(const CWidget& live);
    // The command that gives `live` the values of `scratch`; the history owns it.
    virtual wxCommand* MakeCommand(CWidget* live, CWidget* scratch);
    // A geometry field lost the focus; the fields are already transferred.
    virtual void GeometryEdited() {}
    // The fields' rectangle where only whole numbers count (-1 otherwise), each size at
    // least m_nMinSize.
    wxRect WholeNumberRect() const;
    // With `scaled` the fields take the main window's size at 0, 0 and `before` what they
    // held; without, they take `before` back.
    void ScaleFieldsToMainWindow(bool scaled, wxRect& before);
    // Whether leaving a geometry field applies: by default when a field differs from
    // the widget's rectangle at load.
    virtual bool GeometryChanged() const;

    // The page's top sizer, a row that starts with the icon, name, geometry and anchor
    // block. A page without `withAnchor` keeps every widget's anchor as it is.
    wxBoxSizer* CreateCommonBlock(const wxBitmap& icon, bool withAnchor = true);
    // The vertical line between two groups of the page.
    void AddVerticalLine(wxSizer* top);
    // "Opacity:", its field and the slider button, appended to `row`.
    void AddOpacityRow(wxSizer* row);
    // Leaving the opacity field then applies nothing: the next apply takes its value.
    void DetachOpacityFocus();
    // A slider button for `buddy` over min..max, reporting to this page with `id`.
    wxSliderButton* AddSliderButton(wxSizer* row, wxTextCtrl* buddy, int min, int max, int id);
    // A picture chosen in one of the `count` state pickers (normal, over, down): the file
    // is adopted into the main window folder and its folder remembered under `folder`;
    // the later states take the pictures numbered on from it (with `emptyOnly`, only
    // where `paths` holds none). A file that cannot be adopted is not kept: its picker
    // shows `paths` again. True when the page should apply.
    bool AdoptStatePicture(wxFileDirPickerEvent& event, wxFilePicker* const* pickers,
                           const wxString* paths, int count, int folder, bool emptyOnly);
    // The controls of a look that is either a colour or the three state pictures.
    struct ColourOrPictures
    {
        wxRadioButton*& colourRadio;
        wxColourPicker*& colourPicker;
        wxRadioButton*& imageRadio;
        wxFilePicker* (&pickers)[IMAGE_COUNT];
        wxString (&paths)[IMAGE_COUNT];
    };
    // "Color:" with its picker (see wxColourPicker for `allowNull` and `start`) above
    // "Image:" with the state pickers (see AddStatePickers), in a new grid appended to `top`.
    wxFlexGridSizer* AddColourOrPictures(wxSizer* top, ColourOrPictures& look,
                                         const wxValidator& radioValidator, bool allowNull,
                                         const wxColour& start,
                                         const wxValidator& pickerValidator);
    // A column of the normal, over and down picture pickers, each beside its state's icon,
    // appended to `sizer`; each picker moves `paths[state]` through its validator.
    void AddStatePickers(wxSizer* sizer, wxFilePicker* (&pickers)[IMAGE_COUNT],
                         wxString (&paths)[IMAGE_COUNT]);
    // A file picker bound to a path member; a chosen file is adopted into the project.
    // The picker starts in the folder remembered under `folder` (a UserPathKind; none
    // when negative), which the chosen file's folder replaces unless PICK_FORGET_FOLDER.
    void BindFilePicker(wxFileDirPickerBase* picker, wxString* path, int folder,
                        int flags = PICK_PICTURE);
    // The check box of the widget's movable corners, appended to `parent`; shown only
    // while a scene is edited, where the corners can be dragged.
    void AddPerspectiveBox(wxSizer* parent);
    // Width and height follow the widget's content: their fields only show them.
    void MakeSizeReadOnly();
    // The X and Y fields of a marker: longitude and latitude on the online map (any
    // text, wider), pixels elsewhere.
    void SetPlaceFields(bool online);
    // The "Action:" group, when the page lives in the property panel.
    void AddActionGroup(wxBoxSizer* top);
    // StoredPath for the main window folder, where widgets keep their files.
    static wxString StoredPath(const wxString& path, const wxString& current);
    // Where a widget keeps a movie named in a picker: a project path in the main window
    // folder by its file name, an absolute one as StoredPath keeps it; empty stays empty.
    static wxString MainWindowPath(const wxString& path, const wxString& current);
    // The font dialog for a caption placed by the page, without its alignment row; on OK
    // `font` takes the dialog's and true comes back, on Cancel nothing changes.
    bool EditCaptionFont(Tooltip& font);
    // The frame size of the project's movie `stored` at the typed place; `typed` as it
    // is when the movie's header does not read.
    static wxRect MovieRect(const wxString& stored, const wxRect& typed);

    virtual void OnTicTacToeChanged(wxCommandEvent& event);
    void OnKillFocusOpa(wxFocusEvent& event);

    int m_nWidgetType;
    wxString m_strName;
    wxString m_strGeometry[FIELD_COUNT];
    wxRect m_rectRemembered; // the widget's unzoomed rectangle at load
    int m_nOpacity = 100;
    bool m_bPersp = false;
    int m_nMinSize = 10; // a smaller typed width or height applies this
    bool m_bOwnMessageBox = false; // the page's messages go through wxGPMessageBox

private:
    struct PickerBinding
    {
        wxFileDirPickerBase* pPicker;
        wxString* pPath;
        int nFolder;
        int nFlags;
    };

    void Load(const CWidget& live);
    // The fields' rectangle, each size at least m_nMinSize.
    wxRect ParsedRect() const;
    void RevertName(const CWidget& live);
    void OnKillFocus(wxFocusEvent& event);
    void OnKillFocusEditName(wxFocusEvent& event);
    void OnFileChanged(wxFileDirPickerEvent& event);
    void OnCheckBox(wxCommandEvent& event);

    wxStaticBitmap* m_pKindIcon = nullptr;
    wxTextCtrl* m_pNameField = nullptr;
    wxTextCtrl* m_arrGeometry[FIELD_COUNT] = {};
    wxTicTacToeMIDletCtrl* m_pAnchor = nullptr;
    wxTextCtrl* m_pOpacityField = nullptr;
    wxSliderButton* m_pOpacitySlider = nullptr;
    wxCheckBox* m_pPerspBox = nullptr;
    std::vector<PickerBinding> m_arrPickers;
    const CWidget* m_pShown = nullptr; // compared only: it may be gone
    ProjectAndLanguageLink m_link{this}; // attached for as long as the page lives
};
