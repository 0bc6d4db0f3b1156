#pragma once

#include "model/PtrArray.h"

#include <wx/filename.h>

// Operations the scene and map sets share. `T` has GetName() and the picture path
// m_strImage; `items` owns its entries, `selection` owns nothing.
namespace NamedItemSet
{
// Takes `item` out of the set and out of the whole selection, then deletes it; false and
// nothing done when the set does not hold it.
template <class T>
bool Delete(PtrArray<T>& items, PtrArray<T>& selection, T* item)
{
    if (!items.Contains(item))
        return false;
    items.Remove(item);
    selection.RemoveAll(item);
    delete item;
    return true;
}

// Unless `add`, empties the selection; then appends `item` when the set holds it.
template <class T>
void Select(const PtrArray<T>& items, PtrArray<T>& selection, T* item, bool add)
{
    if (!add)
        selection.clear();
    if (items.Contains(item))
        selection.push_back(item);
}

template <class T>
T* FirstSelected(const PtrArray<T>& selection)
{
    return selection.empty() ? nullptr : selection.front();
}

// Case-sensitive.
template <class T>
bool HasName(const PtrArray<T>& items, const wxString& name)
{
    for (const T* item : items)
    {
        if (item->GetName() == name)
            return true;
    }
    return false;
}

// The first item named like the path's file name without extension, or whose picture has
// the path's file name (folders aside); null when none.
template <class T>
T* FindImported(const PtrArray<T>& items, const wxString& path)
{
    const wxFileName file(path);
    for (T* item : items)
    {
        if (item->GetName() == file.GetName() ||
            wxFileName(item->m_strImage).GetFullName() == file.GetFullName())
            return item;
    }
    return nullptr;
}

template <class T>
void DeleteAll(PtrArray<T>& items, PtrArray<T>& selection)
{
    for (T* item : items)
        delete item;
    items.clear();
    selection.clear();
}
} // namespace NamedItemSet
