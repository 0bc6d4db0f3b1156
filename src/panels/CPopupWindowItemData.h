#pragma once

#include <wx/treebase.h>

class CPopupWindowModel;

// One row of the popup-window list: the window it shows, which the popup-window set owns.
class CPopupWindowItemData : public wxTreeItemData
{
public:
    explicit CPopupWindowItemData(CPopupWindowModel* window) : m_pWindow(window) {}

    CPopupWindowModel* GetWindow() const { return m_pWindow; }

private:
    CPopupWindowModel* m_pWindow;
};
