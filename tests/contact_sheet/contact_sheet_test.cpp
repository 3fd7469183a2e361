// Runs after every suite that leaves pictures in the screens folder: each picture must show something
// (a picture of one colour is a window that painted nothing), and all of them go on one labelled sheet,
// screens/contact_sheet.png, so a reader sees the whole program at a glance.
#include <gtest/gtest.h>
#include <windows.h>

#include <gdiplus.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/TextConvert.h"
#include "common/WindowShot.h"
#include "ui/UIImage.h"

namespace {

constexpr wchar_t kSheetName[] = L"contact_sheet.png";
constexpr int kColumns = 6;
constexpr int kThumbWidth = 320;
constexpr int kLabelHeight = 22;
constexpr int kGap = 10;

std::vector<std::wstring> PictureNames(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    HANDLE find = ::FindFirstFileW((folder + L"*.png").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        if (_wcsicmp(found.cFileName, kSheetName) != 0) names.push_back(found.cFileName);
    } while (::FindNextFileW(find, &found));
    ::FindClose(find);
    std::sort(names.begin(), names.end());
    return names;
}

// Every pixel the same colour as the first one.
bool OneColour(Gdiplus::Bitmap& picture) {
    const UINT w = picture.GetWidth(), h = picture.GetHeight();
    Gdiplus::Rect all(0, 0, static_cast<INT>(w), static_cast<INT>(h));
    Gdiplus::BitmapData data{};
    if (picture.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppRGB, &data) != Gdiplus::Ok)
        return true;
    const auto* first = static_cast<const BYTE*>(data.Scan0);
    const DWORD colour = *reinterpret_cast<const DWORD*>(first) & 0xFFFFFF;
    bool same = true;
    for (UINT y = 0; y < h && same; ++y) {
        const auto* row = reinterpret_cast<const DWORD*>(first + static_cast<ptrdiff_t>(y) * data.Stride);
        for (UINT x = 0; x < w && same; ++x) same = (row[x] & 0xFFFFFF) == colour;
    }
    picture.UnlockBits(&data);
    return same;
}

struct Picture {
    std::wstring name;
    std::unique_ptr<Gdiplus::Bitmap> image;
    int thumbHeight = 0;
};

TEST(ContactSheet, APictureOfOneColourIsBlankAndOneOddPixelIsNot) {
    DuiLib::EnsureGdiplus();
    const struct {
        int oddX, oddY;  // -1: no odd pixel
        Gdiplus::ARGB odd;
        bool blank;
    } rows[] = {{-1, -1, 0, true}, {0, 0, 0xFF102030, false}, {39, 29, 0xFFF0F0F1, false}};
    for (const auto& r : rows) {
        Gdiplus::Bitmap picture(40, 30, PixelFormat32bppRGB);
        {
            Gdiplus::Graphics g(&picture);
            g.Clear(Gdiplus::Color(255, 240, 240, 240));
        }
        if (r.oddX >= 0) picture.SetPixel(r.oddX, r.oddY, Gdiplus::Color(r.odd));
        EXPECT_EQ(OneColour(picture), r.blank) << r.oddX << "," << r.oddY;
    }
}

TEST(ContactSheet, EveryPictureShowsSomethingAndAllStandOnOneLabelledSheet) {
    DuiLib::EnsureGdiplus();
    const std::wstring folder = testsupport::ScreensFolder();
    std::vector<Picture> pictures;
    for (const std::wstring& name : PictureNames(folder)) {
        auto image = std::make_unique<Gdiplus::Bitmap>((folder + name).c_str());
        if (image->GetLastStatus() != Gdiplus::Ok || image->GetWidth() == 0 || image->GetHeight() == 0) {
            ADD_FAILURE() << WideToUtf8(name.c_str()) << " cannot be read as a picture";
            continue;
        }
        EXPECT_FALSE(OneColour(*image)) << WideToUtf8(name.c_str()) << " is blank: one colour only";
        Picture p;
        p.thumbHeight = std::max(1, static_cast<int>(image->GetHeight() * kThumbWidth / image->GetWidth()));
        p.name = name;
        p.image = std::move(image);
        pictures.push_back(std::move(p));
    }
    ASSERT_FALSE(pictures.empty()) << "no picture in " << WideToUtf8(folder.c_str());

    // Rows as tall as their tallest picture, so a tall window does not stretch every row.
    const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
    std::vector<int> rowTop(rows + 1, kGap);
    for (int r = 0; r < rows; ++r) {
        int tallest = 0;
        for (int c = 0; c < kColumns && r * kColumns + c < static_cast<int>(pictures.size()); ++c)
            tallest = std::max(tallest, std::min(pictures[r * kColumns + c].thumbHeight, kThumbWidth * 2));
        rowTop[r + 1] = rowTop[r] + tallest + kLabelHeight + kGap;
    }
    const int width = kGap + kColumns * (kThumbWidth + kGap);
    Gdiplus::Bitmap sheet(width, rowTop[rows], PixelFormat32bppRGB);
    {
        Gdiplus::Graphics g(&sheet);
        g.Clear(Gdiplus::Color(255, 236, 238, 242));
        g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        Gdiplus::Pen frame(Gdiplus::Color(255, 150, 156, 166));
        std::vector<RECT> labels;
        for (size_t i = 0; i < pictures.size(); ++i) {
            const int x = kGap + static_cast<int>(i % kColumns) * (kThumbWidth + kGap);
            const int y = rowTop[i / kColumns];
            // A very tall picture keeps its proportions inside a box twice as tall as wide.
            int w = kThumbWidth, h = pictures[i].thumbHeight;
            if (h > kThumbWidth * 2) {
                w = w * kThumbWidth * 2 / h;
                h = kThumbWidth * 2;
            }
            g.DrawImage(pictures[i].image.get(), Gdiplus::Rect(x, y, w, h));
            g.DrawRectangle(&frame, x, y, w - 1, h - 1);
            labels.push_back(RECT{x, y + h + 3, x + kThumbWidth, y + h + kLabelHeight});
        }
        // Labels by GDI, as the program draws its own texts: text drawn by GDI+ came out empty under Wine.
        HDC dc = g.GetHDC();
        HFONT font =
            ::CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, L"Tahoma");
        HGDIOBJ old = ::SelectObject(dc, font);
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, RGB(20, 24, 32));
        for (size_t i = 0; i < pictures.size(); ++i) {
            const std::wstring label = pictures[i].name.substr(0, pictures[i].name.size() - 4);
            RECT box = labels[i];
            ::DrawTextW(dc, label.c_str(), static_cast<int>(label.size()), &box,
                        DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        }
        ::SelectObject(dc, old);
        ::DeleteObject(font);
        g.ReleaseHDC(dc);
    }
    ASSERT_TRUE(testsupport::SavePngImage(sheet, folder + kSheetName));
    // The sheet itself passes the same check as every picture on it.
    Gdiplus::Bitmap written((folder + kSheetName).c_str());
    ASSERT_EQ(written.GetLastStatus(), Gdiplus::Ok);
    EXPECT_FALSE(OneColour(written));
}

}  // namespace
