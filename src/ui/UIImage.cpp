#include "ui/UIImage.h"

#include <objidl.h>
#include <gdiplus.h>
#include <shlwapi.h>

#include <cwchar>
#include <vector>

#include "base/ScopedHandle.h"
#include "ui/UIParse.h"

namespace DuiLib {

TImageInfo::TImageInfo() = default;
TImageInfo::~TImageInfo() = default;

TDrawInfo ParseImageString(const wchar_t* str) {
    TDrawInfo info;
    if (!str || !*str) return info;
    auto attrs = ParseAttributeList(str);
    if (attrs.empty()) {
        info.sImageName = str;
        return info;
    }
    for (const auto& a : attrs) {
        const wchar_t* key = a.first.c_str();
        const wchar_t* value = a.second.c_str();
        if (_wcsicmp(key, L"file") == 0) {
            info.sImageName = a.second;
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
            info.uFade = static_cast<BYTE>(fade < 0 ? 0 : (fade > 255 ? 255 : fade));
        }
    }
    return info;
}

void EnsureGdiplus() {
    static ULONG_PTR token = [] {
        ULONG_PTR t = 0;
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&t, &input, nullptr);
        return t;
    }();
    (void)token;
}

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

std::unique_ptr<TImageInfo> LoadSkinImage(const std::wstring& path) {
    EnsureGdiplus();
    std::vector<BYTE> bytes = ReadWholeFile(path);
    if (bytes.empty()) return nullptr;
    IStream* stream = SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size()));
    if (!stream) return nullptr;
    std::unique_ptr<TImageInfo> info;
    {
        Gdiplus::Bitmap decoded(stream);
        const int w = static_cast<int>(decoded.GetWidth());
        const int h = static_cast<int>(decoded.GetHeight());
        if (decoded.GetLastStatus() == Gdiplus::Ok && w > 0 && h > 0) {
            // A copy of our own: the decoder keeps reading its stream, which goes away below.
            auto copy = std::make_unique<Gdiplus::Bitmap>(w, h, PixelFormat32bppPARGB);
            Gdiplus::Graphics g(copy.get());
            g.DrawImage(&decoded, 0, 0, w, h);
            info = std::make_unique<TImageInfo>();
            info->pBitmap = std::move(copy);
            info->nX = w;
            info->nY = h;
        }
    }
    stream->Release();
    return info;
}

}  // namespace DuiLib
