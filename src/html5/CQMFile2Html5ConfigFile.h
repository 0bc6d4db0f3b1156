#pragma once

#include "actions/CBehavior.h"
#include "model/Types.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <initializer_list>
#include <map>
#include <utility>

class CGraphDrawModel;
class CPublishProgressDialog;
class CPublishSettingModel;
class CScene;
class CWidgetArray;
class QuillmereDoc;
class Tooltip;
class wxImage;
class wxXmlNode;
class CWidget;

// Where an element stands in the player: relative to one of nine points of the main
// window (1..9, row by row from the top left) or, with number 0, at its own place.
struct Html5Placement
{
    int m_nRelative = 0;
    int m_nLeft = 0;
    int m_nTop = 0;
};

// The self-contained HTML5 tour writer: one object per run writes the player's "qm"
// configuration, the scene tiles, the pictures, the index page and the runtime files into
// the tour folder <output folder>/<tour name>/_html5/. Nothing outside that folder is
// written; in the project only the main window's widget priorities change.
class CQMFile2Html5ConfigFile
{
public:
    CQMFile2Html5ConfigFile() = default;
    virtual ~CQMFile2Html5ConfigFile() = default;
    CQMFile2Html5ConfigFile(const CQMFile2Html5ConfigFile&) = delete;
    CQMFile2Html5ConfigFile& operator=(const CQMFile2Html5ConfigFile&) = delete;

    // Asks about replacing or creating the output folder, then runs. 0 after a whole
    // run; -1 when the user declines, the name or folder cannot be used or the run failed.
    int QM2Html5Config();
    // The run into the tour folder; 0 or -1 (failed step or cancel).
    int StartPublish();
    // Folders, configuration, page and runtime files; -1 when a step failed. A cancel
    // passes through as CustomException.
    int PubHtml5(const wxString& tourFolder, const wxString& tourName,
                 CPublishProgressDialog* progress, CPublishSettingModel* settings);
    bool CreateIndexHtml(const wxString& tourFolder, const wxString& tourName);
    // False, with a message, when a runtime file could not be copied.
    bool CopyResFile(const wxString& tourFolder);

    // Builders; each returns a new element the caller owns.
    wxXmlNode* BuildGlobal(CPublishSettingModel* settings, CPublishProgressDialog* progress,
                           const wxString& tourFolder, const wxString& tourName);
    wxXmlNode* BuildSceneViewer(CPublishProgressDialog* progress, const wxString& tourFolder,
                                const wxString& tourName, CGraphDrawModel* widgets);
    // The main window's scene viewer.
    wxXmlNode* BuildSceneViewer(CPublishProgressDialog* progress, const wxString& tourFolder,
                                const wxString& tourName);
    static wxXmlNode* BuildFont(Tooltip font, bool colourKey);
    static wxXmlNode* BuildActions(CBehaviorArray& actions);
    wxXmlNode* BuildHotspots(CPublishProgressDialog* progress, const wxString& outputFolder,
                             const wxString& prefix, CWidgetArray& widgets, wxString kind,
                             CScene* scene, int width, int height);
    wxXmlNode* BuildCusHotspots(CPublishProgressDialog* progress, const wxString& outputFolder,
                                const wxString& prefix, CWidgetArray& widgets, wxString kind,
                                CScene* scene, int width, int height);
    wxXmlNode* BuildSceneSet(CPublishProgressDialog* progress, const wxString& tourFolder,
                             const wxString& tourName);
    // Widget builders: the widgets of one kind in `widgets`, in list order. `inPopup` is
    // set for a popup window's widgets, which are placed without anchors.
    wxXmlNode* BuildButtons(CPublishProgressDialog* progress, const wxString& tourFolder,
                            CWidgetArray& widgets, bool inPopup);
    wxXmlNode* BuildTexts(CPublishProgressDialog* progress, const wxString& tourFolder,
                          CWidgetArray& widgets, bool inPopup);
    wxXmlNode* BuildTextareas(CPublishProgressDialog* progress, const wxString& tourFolder,
                              CWidgetArray& widgets, bool inPopup);
    wxXmlNode* BuildImages(CPublishProgressDialog* progress, const wxString& tourFolder,
                           CWidgetArray& widgets, bool inPopup);
    wxXmlNode* BuildThumbnailSet(CPublishProgressDialog* progress, const wxString& tourFolder,
                                 CWidgetArray& widgets, bool inPopup);
    // The radars of a map's or the online map's layer; their pictures are named
    // images/<prefix>_<file name>.
    wxXmlNode* BuildRadars(CPublishProgressDialog* progress, const wxString& outputFolder,
                           const wxString& prefix, CWidgetArray& widgets, bool flag);
    // "mapo": the map viewer and the online-map viewer of a window's layer.
    wxXmlNode* BuildMapNode(CPublishProgressDialog* progress, const wxString& outputFolder,
                            const wxString& name, CGraphDrawModel* layer, bool popup);
    wxXmlNode* BuildMapNode(CPublishProgressDialog* progress, const wxString& outputFolder,
                            const wxString& name, bool popup);
    wxXmlNode* BuildMapSet(CPublishProgressDialog* progress, const wxString& outputFolder,
                           const wxString& name, CGraphDrawModel* layer, bool popup);
    // Every map whose picture loads, converted to JPEG in the tour's "map" folder.
    wxXmlNode* BuildMapImage(CPublishProgressDialog* progress, const wxString& outputFolder,
                             const wxString& name);
    wxXmlNode* BuildGoogleMap(CPublishProgressDialog* progress, const wxString& outputFolder,
                              const wxString& name, CGraphDrawModel* layer, bool popup);
    // Every popup window with its widgets; sets their priorities to their list positions.
    wxXmlNode* BuildPopupwindow(CPublishProgressDialog* progress, const wxString& tourFolder);
    // Cuts a strip of six square faces into folder + prefix + "_<k>.jpg"; false, with the
    // reason logged, when the faces do not fit or one cannot be saved.
    bool BlockImage(wxImage* picture, wxString folder, wxString prefix);

    // A file name in `folder` for what `source` becomes: `name` unless this run already
    // gave that name to another source, else the name with "_2", "_3"... before its
    // extension. The same source gets the same name again.
    wxString ClaimName(const wxString& folder, const wxString& name, const wxString& source);
    // Copies the project picture `path` into tourFolder + prefix + its file name (a free
    // name when taken) and gives that name relative to the tour folder; an empty path
    // gives an empty name. A copy that fails is logged.
    wxString CopyPicture(const wxString& path, const wxString& tourFolder, const wxString& prefix);
    // A project path as an absolute one.
    wxString ResolvePath(const wxString& path) const;
    // The place of an element at `position` anchored at the editor's `cell`: relative to
    // the cell's point of the main window when the tour fills the browser window and the
    // element is not inside a popup window; else, or for a cell outside 0..8, absolute.
    Html5Placement AnchoredPlacement(const wxPoint& position, int cell, bool inPopup) const;
    // The placement of a widget's saved rectangle at its anchor cell.
    Html5Placement WidgetPlacement(const CWidget& widget, bool inPopup) const;

    QuillmereDoc* m_pDoc = nullptr;
    wxString m_strOutputDir;
    wxString m_strTourName;
    int m_nProgressFrom = 0;
    int m_nProgressTo = 100;
    CPublishProgressDialog* m_pProgress = nullptr;
    wxString m_strAppDir; // the runtime files' folder's parent; empty: the program's

private:
    // Computes the output folder and the tour name from the settings; false for a name
    // that cannot name a folder.
    bool TakeNames();
    // Target path -> the source it was written from, for this run.
    std::map<wxString, wxString> m_mapClaimed;
};

// `path` relative to the folder `base`, with "/" separators; ".." steps stay.
wxString wxConverPath(wxString path, wxString base);
// The editor's anchor cells (clockwise from top-left, 8 the centre) in the numberings
// that count row by row: 1..9, 0..7 over the outer cells, 0..8. Other values give 0.
int MkAuchForHtml5(int cell);
int MkAuchForHtml5_1(int cell);
int MkAuchForHtml5_2(int cell);
// 1 for the "Mouse Over" trigger, 0 for "Mouse Click" and anything else.
int PopupwinActionMode2Int(wxString mode);
// The first widget of `type` in the list, each widget before its children.
CWidget* FindHtml5Widget(const CWidgetArray& widgets, WidgetType type);
// Text for the inside of a single-quoted script string: quote, backslash, control
// characters and "<" are escaped, so the text can neither end the string nor a script
// element around it.
wxString Html5QuotedText(const wxString& text);
// "true" or "false".
const char* Html5Bool(bool value);
// tourFolder + name + "/", made when missing (a failure is logged).
wxString Html5TourFolder(const wxString& tourFolder, const wxString& name);
// Reports `percent` of the builder's range; nothing without a dialog.
void Html5Report(CPublishProgressDialog* progress, int percent);
// {'key':'value',...} with the values escaped.
wxString Html5ObjectText(std::initializer_list<std::pair<const char*, wxString>> entries);
