#pragma once

#include <wx/treebase.h>

class CMap;

// One row of the map list: the map it shows, which the map set owns.
class CMapItemData : public wxTreeItemData
{
public:
    explicit CMapItemData(CMap* map) : m_pMap(map) {}

    CMap* GetMap() const { return m_pMap; }

private:
    CMap* m_pMap;
};
