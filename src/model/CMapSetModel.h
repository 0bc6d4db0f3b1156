#pragma once

#include "model/PtrArray.h"
#include "model/qmObject.h"

class CMap;

// Maps in project order. A selection may hold one map more than once.
using CMapArray = PtrArray<CMap>;

// The project's maps, which it owns, and the selected maps; the first selected map is the
// current one.
class CMapSetModel : public qmObject
{
public:
    CMapSetModel() = default;
    ~CMapSetModel() override;

    // The set takes ownership; the selection is left alone.
    void AddMap(CMap* map);
    // Takes the map out of the set and out of the whole selection, then deletes it. A map
    // the set does not hold is left alone.
    void DelMap(CMap* map);

    // An empty name always counts as taken.
    bool MapNameExists(const wxString& name) const;
    // The first map named like the path's file name without extension, or whose image has
    // the path's file name; null when none.
    CMap* MapExists(const wxString& path) const;

    void SetSelectMap(CMap* map, bool add);
    CMap* GetSelectMap() const;

    const CMapArray& GetMaps() const { return m_arrMaps; }
    const CMapArray& GetSelection() const { return m_arrSelected; }

    bool Read(const wxXmlNode* node) override;
    bool Write(wxXmlNode* parent) override;
    // Copies the export flag into each map just before exporting it.
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,
                const wxString& name, const wxString& extra, const wxSize& windowSize,
                SceneType sceneType) override;

    bool m_bExport = false; // set by the publisher before the export; not stored

private:
    CMapArray m_arrMaps;     // owned
    CMapArray m_arrSelected; // not owned
};
