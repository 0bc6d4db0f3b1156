/*
 * Holds the tour's maps in order and runs reading, writing and exporting over them one after
 * another. Deleting, finding and selecting are left to NamedItemSet, which works on the two arrays
 * kept here. For an export the set lends each map a flag and, where pictures share a name, a name
 * of its own.
 */
#include "model/CMapSetModel.h"

#include "model/CMap.h"
#include "model/NamedItemSet.h"
#include "publish/PublishHelpers.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <set>

CMapSetModel::~CMapSetModel()
{
    NamedItemSet::DeleteAll(m_arrMaps, m_arrSelected);
}

void CMapSetModel::AddMap(CMap* map)
{
    m_arrMaps.push_back(map);
}

void CMapSetModel::DelMap(CMap* map)
{
    NamedItemSet::Delete(m_arrMaps, m_arrSelected, map);
}

bool CMapSetModel::MapNameExists(const wxString& name) const
{
    return name.empty() || NamedItemSet::HasName(m_arrMaps, name);
}

CMap* CMapSetModel::MapExists(const wxString& path) const
{
    return NamedItemSet::FindImported(m_arrMaps, path);
}

void CMapSetModel::SetSelectMap(CMap* map, bool add)
{
    NamedItemSet::Select(m_arrMaps, m_arrSelected, map, add);
}

CMap* CMapSetModel::GetSelectMap() const
{
    return NamedItemSet::FirstSelected(m_arrSelected);
}

bool CMapSetModel::Read(const wxXmlNode* node)
{
    // The names taken so far, so that a large project is checked in one pass.
    std::set<wxString> names;
    // Read adds to the maps already held and does not clear them, so their names count as taken
    // too.
    for (const CMap* map : m_arrMaps)
        names.insert(map->GetName());
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetName() != L"Map")
            continue;
        auto* map = new CMap;
        map->Read(child);
        // Kept as stored: dropping a map would lose the user's work.
        if (!map->GetName().empty() && !names.insert(map->GetName()).second)
            wxLogWarning("Map name \"%s\" occurs more than once in the project.",
                         map->GetName());
        AddMap(map);
    }
    // Makes the first map the current one, so that a project with maps does not start without a
    // selection.
    if (!m_arrMaps.empty())
        m_arrSelected.push_back(m_arrMaps.front());
    return true;
}

// The order of the elements is the order of the set, and Read rebuilds it from that. Each map's
// Index goes out unchanged.
bool CMapSetModel::Write(wxXmlNode* parent)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "MapSet");
    for (CMap* map : m_arrMaps)
        map->Write(node);
    parent->AddChild(node);
    return true;
}

bool CMapSetModel::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                          wxString outputDir, const wxString& name, const wxString& extra,
                          const wxSize& windowSize, SceneType sceneType)
{
    // Each map's picture, widget folder and archive are named after its picture; a name
    // taken by an earlier map (in any letter case) gets a number, so nothing is overwritten.
    std::set<wxString> taken;
    const int count = static_cast<int>(m_arrMaps.size());
    bool ok = true;
    for (int k = 0; k < count; ++k)
    {
        CMap* map = m_arrMaps[k];
        const wxString base = wxFileName(map->m_strImage).GetName();
        wxString unique = base;
        // The pictures Floor.jpg, floor.png and Floor.gif give "Floor", "floor_2" and "Floor_3":
        // the lower-case forms are compared, but the name keeps its own letter case.
        for (int n = 2; taken.count(unique.Lower()) > 0; ++n)
            unique = wxString::Format("%s_%d", base, n);
        taken.insert(unique.Lower());
        // Three maps get the slices 0 to 25, 25 to 50 and 50 to 75; dividing by count + 1 leaves
        // the last share free.
        ProgressSlice slice(progress, 100 * k / (count + 1), 100 * (k + 1) / (count + 1));
        map->m_bExport = m_bExport;
        map->m_strExportName = unique == base ? wxString() : unique;
        // The export stands before "&& ok", so one failed map does not keep the later ones from
        // being exported. The maps go straight under parent, without the MapSet element that Write
        // makes.
        ok = map->Export(parent, slice.Get(), outputDir, name, extra, windowSize, sceneType) && ok;
        // The name holds for this run only; the next export works it out again from the pictures
        // of that time.
        map->m_strExportName.clear();
    }
    return ok;
}
