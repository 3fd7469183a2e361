#pragma once
// CStdStringPtrMap: a map from a text key to an untyped pointer, in key order. The map never owns
// what the pointers point to.
#include <map>

#include "base/DuiString.h"

namespace DuiLib {

class CStdStringPtrMap {
public:
    LPVOID Find(LPCTSTR key) const;
    bool Insert(LPCTSTR key, LPVOID data);  // false when the key is already there
    LPVOID Set(LPCTSTR key, LPVOID data);   // returns the previous pointer, or null
    bool Remove(LPCTSTR key);
    void RemoveAll() { m_map.clear(); }
    int GetSize() const { return static_cast<int>(m_map.size()); }
    LPCTSTR GetAt(int index) const;  // the key at a position, or null out of range
    LPCTSTR operator[](int index) const { return GetAt(index); }

private:
    std::map<std::wstring, LPVOID> m_map;
};

}  // namespace DuiLib
