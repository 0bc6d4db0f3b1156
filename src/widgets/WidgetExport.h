#pragma once

#include "model/CThumbData.h"
#include "prefs/wxHashMapString.h"

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/string.h>

#include <functional>

class CWidget;
class wxXmlNode;

// Pixels of exactly this red, green and blue become transparent in generated pictures.
extern const wxColour g_clrMask;
// A bitmap of the size filled with the mask colour, so unpainted parts stay see-through.
wxBitmap NewMaskBitmap(int width, int height);
// Makes the bitmap's pixels of the mask colour see-through.
void ApplyMask(wxBitmap& bitmap);

class Tooltip;
// A hint picture: the background over the whole bitmap, a black frame just outside it,
// the text at (0, 0) in the record's font and text colour.
void DrawHintPicture(wxBitmap& bitmap, const wxString& text, const wxColour& background,
                     const Tooltip& hint);

// The player's anchor number (row by row) for an editor anchor (clockwise, centre 8);
// a value outside 3..8 passes unchanged.
int PlayerLocation(int editorAnchor);

// A new project element holding the children every widget stores first: "Index", "Name",
// and "X", "Y", "Width", "Height" of the rectangle in project pixels.
wxXmlNode* NewProjectElement(const wxString& name, const CWidget& widget);
// Names a marker's coloured state pictures in the project's "DImage" folder:
// "<name>_<kind>1.png" for normal, 2 for over, 3 for down.
void NameColourPictures(const wxString& widgetName, const wxString& kind, wxString& normal,
                        wxString& over, wxString& down);
// Saves a marker picture as PNG at `alpha` percent opacity; false for an invalid bitmap or
// a failed write.
bool SaveMarkerPicture(wxBitmap& bitmap, int alpha, const wxString& path);
// "CanPersp" and the perspective corners of the widget.
void AddPerspective(wxXmlNode* node, const CWidget& widget);
// The widget's "ActionType" element when it has actions, then its "Anchor".
void AddActionsAndAnchor(wxXmlNode* node, const CWidget& widget);
// A list element `element` holding one `itemElement` for each item (null items left out);
// `withView` as for CThumbData::Write.
wxXmlNode* BuildItemList(const CThumbDataList& items, const wxString& element,
                         const wxString& itemElement, bool withView);
// Appends the items of the `itemElement` children of a list element.
void ReadItemList(const wxXmlNode* node, const wxString& itemElement, CThumbDataList& items);
// "SceneNameSet" with one "SceneName" for each name, in order.
wxXmlNode* BuildSceneNameSet(const wxArrayString& names);
// Appends the "SceneName" texts of a "SceneNameSet" element to `names`.
void ReadSceneNameSet(const wxXmlNode* node, wxArrayString& names);
// A new player element holding only "className".
wxXmlNode* NewPlayerElement(const wxString& className);
// A "listen" element: the player tells the widget of `type` events of the `target` viewer.
wxXmlNode* NewListenElement(const wxString& target, const wxString& type);
// "name", "alpha", "zOrder" and "location" of the widget.
void AddPlayerIdentity(wxXmlNode* element, const CWidget& widget);
// "bounds": the widget's rectangle relative to its anchor point on the main window, or
// the plain rectangle without an open project.
void AddPlayerBounds(wxXmlNode* element, const CWidget& widget);

// A new project element `name` of a marker on a map or the online map holding its first
// children: "Index", "Name", "X", "Y", "Width", "Height", the three state pictures and the
// hint; on the online map "X" and "Y" hold the longitude and latitude.
wxXmlNode* NewMarkerElement(const wxString& name, const CWidget& widget, bool online,
                            double lng, double lat, const wxString& normal,
                            const wxString& down, const wxString& over);
// Appends the project files of a marker: its three state pictures and its hint picture.
void AddMarkerFiles(wxArrayString& files, const CWidget& widget, const wxString& normal,
                    const wxString& over, const wxString& down);

// The open project's folder with a trailing "/", or empty without one.
wxString ProjectFolder();
// Creates a publish staging folder when it is missing.
bool EnsurePublishFolder(const wxString& folder);
// The text after the last "." of a path (the whole path when it has none).
wxString PathExtension(const wxString& path);

// The last folder name of a path ending with "/".
wxString LastFolderName(const wxString& folder);
// The archive of an owner's folder: the folder without its final "/", then ".zip".
wxString ArchiveOf(const wxString& ownerFolder);
// A stored project path as an archive entry name; a path that is absolute or climbs out
// with ".." gives its file name only.
wxString SafeEntryName(const wxString& path);

class CPublishProgressDialog;
// Each action of the widget appends its children to `element`, action i of n in the
// slice i*100/(n+1) .. (i*100+100)/(n+1) of `progress`.
void ExportBehaviors(CWidget& widget, wxXmlNode* element, CPublishProgressDialog* progress,
                     const wxString& outFolder, const wxString& tourName,
                     const wxString& ownerName, const wxSize& windowSize, int sceneType);

// Copies a project file (project-relative or absolute) into outFolder + "resources",
// packs the copy into `archive` as `entry` and removes the copy. A file that cannot be
// copied is logged and left out of the archive.
void PackProjectFile(const wxString& path, const wxString& entry, const wxString& outFolder,
                     const wxString& archive);

// Writes a widget's hint picture into `folder` (ending in "/") under its file name: a copy
// of the project picture the hint names, or else the hint's text drawn by `draw` for
// `drawnPath`. Returns the path the written picture goes by (the hint's picture or
// `drawnPath`), or an empty text when none was written, so that nothing names a file the
// tour lacks. A named picture the project lacks joins the publish's list of missing files.
wxString WriteHintPicture(const Tooltip& hint, const wxString& drawnPath, const wxString& folder,
                          const std::function<bool(const wxString& path)>& draw);
// A scene's or map's widget's "hint": the picture of WriteHintPicture in the owner's
// folder, packed into the owner's archive under the path it goes by and named
// `prefix` + "/" + its file name; an empty "hint" when there is none.
void AddOwnerHint(wxXmlNode* node, const Tooltip& hint, const wxString& drawnPath,
                  const wxString& ownerFolder, const wxString& prefix,
                  const std::function<bool(const wxString& path)>& draw);
