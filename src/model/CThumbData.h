#pragma once

#include "model/ProjectContext.h"

#include <wx/bitmap.h>
#include <wx/string.h>

#include <memory>
#include <vector>

class wxXmlNode;

// One item of a list-like widget: a scene as the combo box, list box, thumbnail bar and
// compass show it. Items are shared between widgets, their copies and commands, so the
// lists hold them by shared pointer.
class CThumbData
{
public:
    CThumbData();

    bool operator==(const CThumbData& other) const;
    bool operator!=(const CThumbData& other) const { return !(*this == other); }

    // Fills the item from its stored element ("ComboBoxlItem", "ThumbonailItem"); members
    // without a child keep their defaults.
    void Read(const wxXmlNode* item);
    // The stored element; `withView` adds the pan, tilt and field of view that only the
    // thumbnail strip keeps.
    wxXmlNode* Write(const wxString& element, bool withView) const;

    int m_nMainType;
    wxString m_strName;
    wxString m_strFullPath; // the scene's image file; items are matched with scenes by it
    int m_nViewType;
    wxString m_strImagePath;
    int m_nPan;
    int m_nTilt;
    int m_nFov;
    bool m_bChecked;
    // Cached picture; copies share its pixels (reference-counted), an invalid bitmap is none.
    wxBitmap m_bmpPicture;
};

using CThumbDataPtr = std::shared_ptr<CThumbData>;
using CThumbDataList = std::vector<CThumbDataPtr>;

// A list with a new record per item, for a copy that is edited apart from its source.
CThumbDataList CopyThumbDataList(const CThumbDataList& items);

// Index of the first item whose full path equals `path` ignoring case, or -1.
int FoundDataSet(const CThumbDataList& items, const wxString& path);
// Index of the first scene whose image path equals `path` ignoring case, or -1.
int FoundDataInSceneByPath(const std::vector<ProjectContext::SceneRef>& scenes,
                           const wxString& path);
// Index of the first scene whose name equals `name` ignoring case, or -1.
int FoundDataInScene(const std::vector<ProjectContext::SceneRef>& scenes, const wxString& name);
