#pragma once
// Images kept as drawn at one size, as premultiplied 32-bit DIB sections: repainting an unchanged image
// is one clipped AlphaBlend instead of a GDI+ resample, which under Wine costs milliseconds per image.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>

namespace DuiLib {

// Everything that shapes the drawn pixels except where they land and a colour scale applied afterwards.
struct TImageCacheKey {
    uint64_t uImage = 0;  // TImageInfo::uSerial
    RECT rcSource = {0, 0, 0, 0};
    SIZE szDest = {0, 0};
    RECT rcCorner = {0, 0, 0, 0};
    int nDPI = 0;
    DWORD dwMask = 0;
    unsigned uFlags = 0;   // mask, hole, tiled x, tiled y
    bool bMatrix = false;  // a colour matrix applied before resampling
    float matrix[5][5] = {};
    bool operator==(const TImageCacheKey& other) const;
};

// One DIB section selected into its own memory DC.
class CImageBitmap {
public:
    CImageBitmap(int cx, int cy);
    ~CImageBitmap();
    CImageBitmap(const CImageBitmap&) = delete;
    CImageBitmap& operator=(const CImageBitmap&) = delete;
    bool IsValid() const { return m_bits != nullptr; }
    HDC GetDC() const { return m_dc; }
    DWORD* GetBits() const { return m_bits; }  // top-down rows of premultiplied 0xAARRGGBB
    int GetWidth() const { return m_cx; }
    int GetHeight() const { return m_cy; }
    size_t GetBytes() const { return static_cast<size_t>(m_cx) * static_cast<size_t>(m_cy) * 4u; }
    // A rectangle of pixels at full alpha (empty when none was found): drawn at full strength that part
    // covers what lies under it, so a plain copy gives what a blend would.
    const RECT& GetOpaqueRect() const { return m_opaque; }
    void SetOpaqueRect(const RECT& opaque) { m_opaque = opaque; }

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    DWORD* m_bits = nullptr;
    int m_cx = 0;
    int m_cy = 0;
    RECT m_opaque = {0, 0, 0, 0};
};

class CImageCache {
public:
    static constexpr size_t kBudgetBytes = size_t{24} << 20;
    // A single image larger than this is drawn directly: it would push out everything else.
    static constexpr size_t kLargestBytes = kBudgetBytes / 4;

    CImageBitmap* Find(const TImageCacheKey& key);  // and marks it the most recently used
    // A new transparent bitmap for key, the least recently used ones dropped to stay in budget; null
    // when it is too large or cannot be made.
    CImageBitmap* Add(const TImageCacheKey& key, int cx, int cy);
    // A bitmap of at least cx x cy for a one-off copy; its contents are left from before.
    CImageBitmap* Scratch(int cx, int cy);
    void Clear();
    size_t GetCount() const { return m_entries.size(); }
    size_t GetBytes() const { return m_bytes; }
    void SetEnabled(bool bEnabled);
    bool IsEnabled() const { return m_enabled; }

private:
    struct Entry {
        TImageCacheKey key;
        std::unique_ptr<CImageBitmap> bitmap;
    };
    std::list<Entry> m_entries;  // most recently used first
    size_t m_bytes = 0;
    bool m_enabled = true;
    std::unique_ptr<CImageBitmap> m_scratch;
};

}  // namespace DuiLib
