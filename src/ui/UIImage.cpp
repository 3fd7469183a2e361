/*
 * Turns image strings into drawing settings and image bytes into premultiplied bitmaps.
 * ParseImageString only reads text and opens no file, so a name in its result does not show that
 * the image exists. Skin files and program resources reach their bytes by different routes but
 * meet in DecodeImage, which starts GDI+ first and returns null on failure. LoadSkinImage gives
 * its caller a fresh object to own, while GetResourceImage keeps ownership in a static map and
 * lends out a plain pointer.
 */
#include "ui/UIImage.h"

#include <objidl.h>
#include <gdiplus.h>
#include <shlwapi.h>

#include <atomic>
#include <cwchar>
#include <cwctype>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/ScopedHandle.h"
#include "ui/UIManager.h"
#include "ui/UIParse.h"

namespace DuiLib {

TImageInfo::TImageInfo() {
    // One counter serves every instance and is raised before use, so serials start at 1 and 0 is
    // not handed out. Being atomic, it also gives distinct numbers to images made on different
    // threads.
    static std::atomic<uint64_t> next{0};
    uSerial = ++next;
}
TImageInfo::~TImageInfo() = default;

namespace {

int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

// "h,s,l"; a part that is missing keeps its neutral value.
void ParseHsl(const wchar_t* value, TDrawInfo& info) {
    int parts[3] = {0, 100, 100};
    const wchar_t* p = value;
    for (int i = 0; i < 3 && p && *p; ++i) {
        while (iswspace(*p)) ++p;
        // An empty part is skipped but its comma still counts: "30,,120" gives hue 30, saturation
        // 100 and lightness 120.
        if (*p != L',') parts[i] = ParseInt(p, parts[i]);
        p = wcschr(p, L',');
        if (p) ++p;
    }
    info.nHue = Clamp(parts[0], -180, 180);
    info.nSaturation = Clamp(parts[1], 0, 200);
    info.nLightness = Clamp(parts[2], 0, 200);
}

}  // namespace

TDrawInfo ParseImageString(const wchar_t* str) {
    TDrawInfo info;
    if (!str || !*str) return info;
    auto attrs = ParseAttributeList(str);
    // Text that yields no attributes is taken whole as the image name, with every other setting
    // left at its default.
    if (attrs.empty()) {
        info.sImageName = str;
        return info;
    }
    for (const auto& a : attrs) {
        const wchar_t* key = a.first.c_str();
        const wchar_t* value = a.second.c_str();
        // Both keys write the same field, so the later one wins if a string has both.
        if (_wcsicmp(key, L"file") == 0 || _wcsicmp(key, L"res") == 0) {
            info.sImageName = a.second;
        } else if (_wcsicmp(key, L"restype") == 0) {
            info.sResType = a.second;
        } else if (_wcsicmp(key, L"mask") == 0) {
            // A colour that does not read (0) keys nothing out rather than black.
            info.dwMask = ParseColor(value);
            info.bHasMask = info.dwMask != 0;
        } else if (_wcsicmp(key, L"hole") == 0) {
            info.bHole = ParseBool(value);
        } else if (_wcsicmp(key, L"xtiled") == 0) {
            info.bTiledX = ParseBool(value);
        } else if (_wcsicmp(key, L"ytiled") == 0) {
            info.bTiledY = ParseBool(value);
        } else if (_wcsicmp(key, L"hsl") == 0) {
            ParseHsl(value, info);
        } else if (_wcsicmp(key, L"source") == 0) {
            info.rcSource = ParseRect(value);
            info.bHasSource = true;
        } else if (_wcsicmp(key, L"dest") == 0) {
            info.rcDest = ParseRect(value);
            info.bHasDest = true;
        } else if (_wcsicmp(key, L"corner") == 0) {
            info.rcCorner = ParseRect(value);
        } else if (_wcsicmp(key, L"fade") == 0) {
            int fade = ParseInt(value, 255);
            // Clamped before narrowing to a byte; otherwise 256 would wrap to 0 and make the image
            // fully transparent.
            info.uFade = static_cast<BYTE>(fade < 0 ? 0 : (fade > 255 ? 255 : fade));
        }
    }
    return info;
}

void EnsureGdiplus() {
    // A static initialiser runs once, even when several threads arrive together, so each decode
    // can call this without starting GDI+ again.
    static ULONG_PTR token = [] {
        ULONG_PTR t = 0;
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&t, &input, nullptr);
        return t;
    }();
    (void)token;
}

// All or nothing: a short read clears the buffer, so a truncated image never reaches the decoder.
// A file that is missing, empty or too large gives the same empty result.
static std::vector<BYTE> ReadWholeFile(const std::wstring& path) {
    std::vector<BYTE> bytes;
    CScopedHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsValid()) return bytes;
    LARGE_INTEGER size = {};
    // Skin images are small; a huge file is refused rather than read.
    if (GetFileSizeEx(file.Get(), &size) && size.QuadPart > 0 && size.QuadPart < (64 << 20)) {
        bytes.resize(static_cast<size_t>(size.QuadPart));
        DWORD read = 0;
        if (!ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
            read != bytes.size()) {
            bytes.clear();
        }
    }
    return bytes;
}

static std::unique_ptr<TImageInfo> DecodeImage(const BYTE* bytes, size_t size) {
    EnsureGdiplus();
    if (!bytes || size == 0 || size >= (64u << 20)) return nullptr;
    IStream* stream = SHCreateMemStream(bytes, static_cast<UINT>(size));
    if (!stream) return nullptr;
    std::unique_ptr<TImageInfo> info;
    {
        // Lives in an inner block so that it is destroyed before the stream it reads from is
        // released.
        Gdiplus::Bitmap decoded(stream);
        const int w = static_cast<int>(decoded.GetWidth());
        const int h = static_cast<int>(decoded.GetHeight());
        if (decoded.GetLastStatus() == Gdiplus::Ok && w > 0 && h > 0) {
            // A copy of our own: the decoder keeps reading its stream, which goes away below.
            auto copy = std::make_unique<Gdiplus::Bitmap>(w, h, PixelFormat32bppPARGB);
            Gdiplus::Graphics g(copy.get());
            g.DrawImage(&decoded, 0, 0, w, h);
            info = std::make_unique<TImageInfo>();
            // Only the pointer moves, not the pixels, so the Graphics still attached to the bitmap
            // stays valid until the block ends.
            info->pBitmap = std::move(copy);
            info->nX = w;
            info->nY = h;
        }
    }
    stream->Release();
    return info;
}

std::unique_ptr<TImageInfo> LoadSkinImage(const std::wstring& path) {
    std::vector<BYTE> bytes = ReadWholeFile(path);
    return DecodeImage(bytes.data(), bytes.size());
}

// A resource name or type: "#12" or "12" is a number, anything else a name.
static LPCWSTR ResourceId(const std::wstring& text, std::wstring& holder) {
    const wchar_t* digits = text.c_str() + (text.size() > 1 && text[0] == L'#' ? 1 : 0);
    bool number = *digits != 0;
    for (const wchar_t* p = digits; *p; ++p) number = number && iswdigit(*p);
    if (number) {
        const unsigned long id = wcstoul(digits, nullptr, 10);
        // Only 1 to 65535 fits a numeric resource id, so "70000" is looked up as a name instead. A
        // name's pointer refers into holder, which must outlive the lookup; that is why the caller
        // declares one for each argument.
        if (id > 0 && id <= 0xFFFF) return MAKEINTRESOURCEW(id);
    }
    holder = text;
    return holder.c_str();
}

const TImageInfo* GetResourceImage(const std::wstring& name, const std::wstring& type) {
    // Resources never change while the program runs; a missing one is remembered as missing.
    static std::map<std::wstring, std::unique_ptr<TImageInfo>> cache;
    if (name.empty() || type.empty()) return nullptr;
    HMODULE module = CPaintManagerUI::GetInstance();
    // The module handle is part of the key, so after a change of instance the same name is looked
    // up afresh.
    const std::wstring key = std::to_wstring(reinterpret_cast<uintptr_t>(module)) + L"|" + type + L"|" + name;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second.get();
    std::wstring nameHolder;
    std::wstring typeHolder;
    std::unique_ptr<TImageInfo> image;
    if (HRSRC res = ::FindResourceW(module, ResourceId(name, nameHolder), ResourceId(type, typeHolder))) {
        HGLOBAL data = ::LoadResource(module, res);
        const void* bytes = data ? ::LockResource(data) : nullptr;
        if (bytes) image = DecodeImage(static_cast<const BYTE*>(bytes), ::SizeofResource(module, res));
    }
    // Stored even when null, which is how a failed lookup is remembered. Entries are not erased,
    // so the returned pointer stays good.
    return (cache[key] = std::move(image)).get();
}

}  // namespace DuiLib
