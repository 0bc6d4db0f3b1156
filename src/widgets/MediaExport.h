#pragma once

#include "model/Types.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

class CWidget;
class wxDC;
class wxImage;
class wxColour;
class wxXmlNode;

// What the media and Flash widgets share on the canvas and when they are published.

// A dotted black frame on the widget's displayed rectangle, filled with `fill` when it is
// a colour that is not fully transparent, and the widget's name centred in black.
void DrawNamedFrame(wxDC& dc, const CWidget& widget, const wxColour& fill);
// The widget's name centred on its displayed rectangle (from the left or top edge when it
// does not fit), in the widget's font, black on a transparent background.
void DrawCentredName(wxDC& dc, const CWidget& widget);

// A fill colour child: unreadable text gives white, and a fully transparent colour (how an
// unset colour is stored) gives the null colour, no fill.
void ReadFillColour(wxXmlNode* child, wxColour& colour);
// The player node's "name", "alpha" and "zOrder" of the widget.
void AddPlayerHead(wxXmlNode* node, const CWidget& widget);
// Copies the project file `projectPath` to `folder` + "resources/" + `fileName`, making
// the folder when it is missing; a failed copy is logged.
void CopyToResources(const wxString& folder, const wxString& projectPath,
                     const wxString& fileName);

// "bounds" of a widget on a scene: the pan and tilt of its centre by the scene's
// projection, then its width and height, "%f" each; pan and tilt 0 for no projection.
wxXmlNode* SceneBounds(CWidget& widget, const wxString& ownerTag, const wxSize& ownerSize,
                       SceneType sceneType);
// Pan and tilt of the rectangle's centre on a picture of `size`, without the resampling of
// large cylinders: degrees, or for a still image the fraction of the picture. False for a
// type that is no projection.
bool PlainScenePanTilt(const wxRect& rect, const wxSize& size, SceneType sceneType, double& pan,
                       double& tilt);
// The published tour's folder for a scene's owner folder: the path cut three times at its
// last separator.
wxString TourFolderOf(const wxString& ownerFolder);

// Makes `file` the movie held in `movie`. An empty path gives the widget back the rectangle
// `saved` from before any movie. True when the widget is to take the new movie's size;
// false for no movie or for the movie it has already.
bool SwitchMovie(CWidget& widget, wxString& movie, const wxString& file, const wxRect& saved);
// Gives the widget the frame size of the project's movie `path`, keeping the rectangle it
// had in `saved`; a movie that cannot be read gives back `saved`. Nothing without an open
// project.
void TakeMovieSize(CWidget& widget, const wxString& path, wxRect& saved);

// Saves the picture as JPEG; false, with a log line, when it cannot be written.
bool SaveJpeg(const wxImage& picture, const wxString& path);

// Runs the video converter found on the PATH as "<converter> -i <input> -y <output>", each
// path one argument and no shell in between, and waits for it. Empty when it converted;
// otherwise the message for the user, naming the video as `shownName`, when there is no
// converter, it cannot be started or it does not exit with 0.
wxString RunVideoConverter(const wxString& input, const wxString& output,
                           const wxString& shownName);
