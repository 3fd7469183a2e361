/*
 * Keeps drawn images in a list ordered by last use, with a running byte total that must change
 * along with the list. A caller tries Find first and calls Add on a miss, because Add does not
 * check for an equal key. Returned bitmaps still belong to the cache: a later Add may drop them,
 * and Clear drops them all. The scratch bitmap lies outside both the list and the total.
 */
#include "ui/UIImageCache.h"

#include <algorithm>

namespace DuiLib {

namespace {

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

bool TImageCacheKey::operator==(const TImageCacheKey& o) const {
    if (uImage != o.uImage || !SameRect(rcSource, o.rcSource) || szDest.cx != o.szDest.cx ||
        szDest.cy != o.szDest.cy || !SameRect(rcCorner, o.rcCorner) || nDPI != o.nDPI || dwMask != o.dwMask ||
        uFlags != o.uFlags || bMatrix != o.bMatrix)
        return false;
    // Without a matrix the stored numbers mean nothing, so they are not compared.
    if (!bMatrix) return true;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            if (matrix[i][j] != o.matrix[i][j]) return false;
        }
    }
    return true;
}

CImageBitmap::CImageBitmap(int cx, int cy) {
    if (cx <= 0 || cy <= 0) return;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = cx;
    // A negative height makes the rows run top-down, as GetBits promises.
    bmi.bmiHeader.biHeight = -cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_bitmap = ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!m_bitmap || !bits) return;
    m_dc = ::CreateCompatibleDC(nullptr);
    if (!m_dc) return;
    m_old = ::SelectObject(m_dc, m_bitmap);
    // Set only after every step has worked, since IsValid tests this pointer. After a failure the
    // size stays 0 and the destructor frees whatever was made.
    m_bits = static_cast<DWORD*>(bits);
    m_cx = cx;
    m_cy = cy;
}

CImageBitmap::~CImageBitmap() {
    if (m_dc) {
        // GDI will not delete a bitmap still selected into a DC, so the old object goes back
        // first.
        if (m_old) ::SelectObject(m_dc, m_old);
        ::DeleteDC(m_dc);
    }
    if (m_bitmap) ::DeleteObject(m_bitmap);
}

CImageBitmap* CImageCache::Find(const TImageCacheKey& key) {
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->key == key) {
            // Splicing relinks the node without copying it, so bitmap pointers handed out earlier
            // stay valid.
            if (it != m_entries.begin()) m_entries.splice(m_entries.begin(), m_entries, it);
            return m_entries.front().bitmap.get();
        }
    }
    return nullptr;
}

CImageBitmap* CImageCache::Add(const TImageCacheKey& key, int cx, int cy) {
    if (!m_enabled || cx <= 0 || cy <= 0) return nullptr;
    const size_t bytes = static_cast<size_t>(cx) * static_cast<size_t>(cy) * 4u;
    // The limit is 6291456 bytes: 1280 x 1024 needs 5242880 and is kept, 1600 x 1000 needs 6400000
    // and is refused before anything is dropped.
    if (bytes > kLargestBytes) return nullptr;
    while (!m_entries.empty() && m_bytes + bytes > kBudgetBytes) {
        m_bytes -= m_entries.back().bitmap->GetBytes();
        m_entries.pop_back();
    }
    auto bitmap = std::make_unique<CImageBitmap>(cx, cy);
    if (!bitmap->IsValid()) return nullptr;
    m_bytes += bitmap->GetBytes();
    m_entries.push_front(Entry{key, std::move(bitmap)});
    return m_entries.front().bitmap.get();
}

CImageBitmap* CImageCache::Scratch(int cx, int cy) {
    if (!m_scratch || m_scratch->GetWidth() < cx || m_scratch->GetHeight() < cy) {
        // Neither side ever shrinks: with 100 x 40 in hand, a request for 60 x 80 makes 100 x 80,
        // so alternating shapes soon stop reallocating.
        const int w = std::max(cx, m_scratch ? m_scratch->GetWidth() : 0);
        const int h = std::max(cy, m_scratch ? m_scratch->GetHeight() : 0);
        m_scratch = std::make_unique<CImageBitmap>(w, h);
    }
    return m_scratch->IsValid() ? m_scratch.get() : nullptr;
}

void CImageCache::Clear() {
    m_entries.clear();
    m_scratch.reset();
    m_bytes = 0;
}

void CImageCache::SetEnabled(bool bEnabled) {
    m_enabled = bEnabled;
    if (!bEnabled) Clear();
}

}  // namespace DuiLib
