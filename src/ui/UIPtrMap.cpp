/*
 * Keeps pointers under text keys; a null key is swapped for the same text in each keyed method, so
 * it names one entry.
 */
#include "ui/UIPtrMap.h"

#include <iterator>

namespace DuiLib {

LPVOID CStdStringPtrMap::Find(LPCTSTR key) const {
    auto it = m_map.find(key ? key : L"");
    return it == m_map.end() ? nullptr : it->second;
}

bool CStdStringPtrMap::Insert(LPCTSTR key, LPVOID data) {
    return m_map.emplace(key ? key : L"", data).second;
}

LPVOID CStdStringPtrMap::Set(LPCTSTR key, LPVOID data) {
    // A new key's slot starts null, so null is returned for it.
    LPVOID& slot = m_map[key ? key : L""];
    LPVOID old = slot;
    slot = data;
    return old;
}

bool CStdStringPtrMap::Remove(LPCTSTR key) { return m_map.erase(key ? key : L"") > 0; }

LPCTSTR CStdStringPtrMap::GetAt(int index) const {
    if (index < 0 || index >= GetSize()) return nullptr;
    // Walks from the first entry; the returned text lives only as long as its entry.
    return std::next(m_map.begin(), index)->first.c_str();
}

}  // namespace DuiLib
