#pragma once

#include <wx/treebase.h>

class CWidget;

// One row of the object list: the widget it shows, which its layer owns.
class CWidgetItemData : public wxTreeItemData
{
public:
    explicit CWidgetItemData(CWidget* widget) : m_pWidget(widget) {}

    CWidget* GetWidget() const { return m_pWidget; }

private:
    CWidget* m_pWidget;
};
