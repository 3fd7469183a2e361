#pragma once
// Test images written as PNG files, and a 32-bit memory DC to draw them into.
#include <windows.h>

#include <objidl.h>
#include <gdiplus.h>

#include <cwchar>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace imagetest {

inline CLSID PngEncoder() {
    UINT count = 0, size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    std::vector<BYTE> buffer(size);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    Gdiplus::GetImageEncoders(count, size, encoders);
    for (UINT i = 0; i < count; ++i) {
        if (wcscmp(encoders[i].MimeType, L"image/png") == 0) return encoders[i].Clsid;
    }
    return CLSID{};
}

// A PNG of w x h pixels, each 0xAARRGGBB from colour(x, y).
inline void WritePng(const std::wstring& path, int w, int h, const std::function<DWORD(int, int)>& colour) {
    Gdiplus::Bitmap bmp(w, h, PixelFormat32bppARGB);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) bmp.SetPixel(x, y, Gdiplus::Color(colour(x, y)));
    }
    const CLSID png = PngEncoder();
    ASSERT_EQ(bmp.Save(path.c_str(), &png, nullptr), Gdiplus::Ok);
}

// A top-down 32-bit DIB section selected into a memory DC.
class Canvas {
public:
    Canvas(int cx, int cy) : m_cx(cx), m_cy(cy) {
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
        bmi.bmiHeader.biWidth = cx;
        bmi.bmiHeader.biHeight = -cy;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        m_dc = ::CreateCompatibleDC(nullptr);
        m_bitmap =
            ::CreateDIBSection(m_dc, &bmi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        m_old = ::SelectObject(m_dc, m_bitmap);
    }
    ~Canvas() {
        ::SelectObject(m_dc, m_old);
        ::DeleteObject(m_bitmap);
        ::DeleteDC(m_dc);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    HDC dc() const { return m_dc; }
    // Every pixel from colour(x, y), alpha included.
    void Fill(const std::function<DWORD(int, int)>& colour) {
        ::GdiFlush();
        for (int y = 0; y < m_cy; ++y) {
            for (int x = 0; x < m_cx; ++x) m_bits[y * m_cx + x] = colour(x, y);
        }
    }
    std::vector<DWORD> Pixels() const {
        ::GdiFlush();
        return std::vector<DWORD>(m_bits, m_bits + m_cx * m_cy);
    }

private:
    int m_cx;
    int m_cy;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    DWORD* m_bits = nullptr;
};

}  // namespace imagetest
