#pragma once

#include <algorithm>
#include <vector>

// An ordered array of pointers that may hold one pointer more than once, as the scene and
// map sets keep their items and selections. Owning or not is up to the holder.
template <class T>
class PtrArray : public std::vector<T*>
{
public:
    using std::vector<T*>::vector;

    // Position of the first entry equal to `item`, or -1.
    int Index(const T* item) const
    {
        const auto found = std::find(this->begin(), this->end(), item);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }
    bool Contains(const T* item) const { return Index(item) >= 0; }
    // Takes away the first entry equal to `item`; an absent one is ignored.
    void Remove(const T* item)
    {
        const int index = Index(item);
        if (index >= 0)
            this->erase(this->begin() + index);
    }
    // Takes away every entry equal to `item`.
    void RemoveAll(const T* item)
    {
        this->erase(std::remove(this->begin(), this->end(), item), this->end());
    }
    void Insert(T* item, size_t index) { this->insert(this->begin() + index, item); }
};
