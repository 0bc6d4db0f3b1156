#pragma once

#include <wx/treebase.h>

// The category (MainType, 5 for none) of the action a row of the actions page shows.
class MainTypeItemData : public wxTreeItemData
{
public:
    explicit MainTypeItemData(int mainType) : m_mainType(mainType) {}

    int m_mainType;
};
