#include "model/CMapSetModel.h"

#include "model/CMap.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

CMapSetModel::~CMapSetModel()
{
    for (CMap* map : m_arrMaps)
        delete map;
    m_arrMaps.clear();
    m_arrSelected.clear();
}

void CMapSetModel::AddMap(CMap* map)
{
    m_arrMaps.push_back(map);
}

void CMapSetModel::DelMap(CMap* map)
{
    if (!m_arrMaps.Contains(map))
        return;
    m_arrMaps.Remove(map);
    m_arrSelected.RemoveAll(map);
    delete map;
}

bool CMapSetModel::MapNameExists(const wxString& name) const
{
    if (name.empty())
        return true;
    for (const CMap* map : m_arrMaps)
    {
        if (map->GetName() == name)
            return true;
    }
    return false;
}

CMap* CMapSetModel::MapExists(const wxString& path) const
{
    const wxFileName file(path);
    for (CMap* map : m_arrMaps)
    {
        if (map->GetName() == file.GetName() ||
            wxFileName(map->m_strImage).GetFullName() == file.GetFullName())
            return map;
    }
    return nullptr;
}

void CMapSetModel::SetSelectMap(CMap* map, bool add)
{
    if (!add)
        m_arrSelected.clear();
    if (m_arrMaps.Contains(map))
        m_arrSelected.push_back(map);
}

CMap* CMapSetModel::GetSelectMap() const
{
    return m_arrSelected.empty() ? nullptr : m_arrSelected.front();
}

bool CMapSetModel::Read(const wxXmlNode* node)
{
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetName() != "Map")
            continue;
        auto* map = new CMap;
        map->Read(child);
        // Kept as stored: dropping a map would lose the user's work.
        if (!map->GetName().empty() && MapNameExists(map->GetName()))
            wxLogWarning("Map name \"%s\" occurs more than once in the project.",
                         map->GetName());
        AddMap(map);
    }
    if (!m_arrMaps.empty())
        m_arrSelected.push_back(m_arrMaps.front());
    return true;
}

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
    bool ok = true;
    for (CMap* map : m_arrMaps)
    {
        map->m_bExport = m_bExport;
        ok = map->Export(parent, progress, outputDir, name, extra, windowSize, sceneType) && ok;
    }
    return ok;
}
