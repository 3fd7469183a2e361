// The program's private fonts: a font file that is there is added, a missing or empty one is left out
// without stopping anything, and every font goes again when released.
#include <gtest/gtest.h>

#include "StartupTestSupport.h"
#include "app/FontResource.h"
#include "app/Startup.h"

using namespace startup_test;

namespace {

class FontResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_font = FindAnyFontFile();
        ASSERT_FALSE(m_font.empty()) << "no font file on this machine to copy";
        MakeFontFolder(Folder());
    }
    std::wstring Folder() const { return m_dir.Path() + L"\\"; }

    testsupport::TempDir m_dir;
    std::wstring m_font;
};

enum class FileState { Present, Missing, Empty };

TEST_F(FontResourceTest, LoadsOnlyAFontFileWithBytes) {
    struct Case {
        const char* label;
        FileState state;
        bool loaded;
    };
    const Case cases[] = {
        {"present", FileState::Present, true},
        {"missing", FileState::Missing, false},
        {"empty", FileState::Empty, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const wchar_t* name = L"Font\\Case.ttf";
        ::DeleteFileW((Folder() + name).c_str());
        if (c.state == FileState::Present) PutFontFile(Folder(), name, m_font);
        if (c.state == FileState::Empty) PutFontFile(Folder(), name, std::wstring());
        FontResource font(Folder());
        EXPECT_EQ(font.Load(name), c.loaded);
        EXPECT_EQ(font.IsLoaded(), c.loaded);
        font.Release();
        EXPECT_FALSE(font.IsLoaded());
        font.Release();  // nothing held: does nothing
        EXPECT_FALSE(font.IsLoaded());
    }
}

// Each load names the file under the folder, never under the previous file's path.
TEST_F(FontResourceTest, ASecondLoadNamesItsOwnFile) {
    PutFontFile(Folder(), L"Font\\A.ttf", m_font);
    PutFontFile(Folder(), L"Font\\B.ttf", m_font);
    FontResource font(Folder());
    EXPECT_TRUE(font.Load(L"Font\\A.ttf"));
    EXPECT_TRUE(font.Load(L"Font\\B.ttf"));
    EXPECT_EQ(font.Path(), Folder() + L"Font\\B.ttf");
}

TEST(FontResourceDefaultTest, StartsFromTheProgramFolder) {
    FontResource font;
    EXPECT_EQ(font.Path(), TestExeFolder());
    EXPECT_FALSE(font.IsLoaded());
}

TEST_F(FontResourceTest, ProgramFontsLoadWhatIsThereAndReleaseAll) {
    ASSERT_EQ(kProgramFontCount, 4u);
    PutFontFile(Folder(), kProgramFontFiles[0], m_font);
    PutFontFile(Folder(), kProgramFontFiles[1], std::wstring());  // empty
    PutFontFile(Folder(), kProgramFontFiles[3], m_font);          // [2] missing
    ProgramFonts fonts(Folder());
    fonts.LoadAll();
    const bool expected[] = {true, false, false, true};
    for (std::size_t i = 0; i < kProgramFontCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fonts.Font(i).IsLoaded(), expected[i]);
        EXPECT_EQ(fonts.Font(i).Path(), Folder() + kProgramFontFiles[i]);
    }
    fonts.ReleaseAll();
    for (std::size_t i = 0; i < kProgramFontCount; ++i) EXPECT_FALSE(fonts.Font(i).IsLoaded());
}

TEST_F(FontResourceTest, NoFontFolderLoadsNothing) {
    testsupport::TempDir empty;
    ProgramFonts fonts(empty.Path() + L"\\");
    fonts.LoadAll();
    for (std::size_t i = 0; i < kProgramFontCount; ++i) EXPECT_FALSE(fonts.Font(i).IsLoaded());
}

}  // namespace

namespace {

// Whatever font the build put beside the program is one the system takes.
TEST(InstalledFontsTest, EveryInstalledFontLoads) {
    for (std::size_t i = 0; i < kProgramFontCount; ++i) {
        SCOPED_TRACE(i);
        const std::wstring path = TestExeFolder() + kProgramFontFiles[i];
        if (::GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) continue;  // allowed to be missing
        FontResource font;
        EXPECT_TRUE(font.Load(kProgramFontFiles[i]));
    }
}

}  // namespace
