#pragma once

#include <vector>

class CWidget;

// An ordered array of widget pointers that owns nothing: a layer's widget list, its
// selection and clipboard, and the editing commands' lists.
class CWidgetArray : public std::vector<CWidget*>
{
public:
    using std::vector<CWidget*>::vector;

    bool Contains(const CWidget* widget) const;
    // Takes out the first occurrence; a widget that is not in the array changes nothing.
    void Remove(CWidget* widget);
};
