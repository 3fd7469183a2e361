// The main window's language: the stored choice picks the entry at start, applying a language rebuilds the
// fonts only when the rule says so and stores the id, and a damaged list or the same index changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/window/LanguageFonts.h"
#include "app/window/LanguageList.h"
#include "common/TempDir.h"
#include "common/UserRegistry.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "e2e/AppHarness.h"
#include "e2e/UserInput.h"
#include "ui/UIResourceManager.h"

namespace {

using DuiLib::CResourceManager;
using testsupport::UserRegistry;

// A shared font no language would add: it survives exactly as long as no rebuild happens.
constexpr int kMarkerFont = 77;
// The face tells whether the marker font is still there. After a rebuild the marker's id is
// unknown and the paint manager answers with the default font, whose face has another name. It
// must therefore differ from each face a language can set.
constexpr wchar_t kMarkerFace[] = L"Marker Face";

// A missing text comes back as null, from which no std::wstring may be built. The placeholder
// turns that into a readable mismatch.
std::wstring Text(const wchar_t* key) {
    const wchar_t* text = CResourceManager::GetInstance()->GetText(key);
    return text ? text : L"(none)";
}

// One window per test, over a registry of its own (made first, gone last).
class LanguageWindow : public ::testing::Test {
protected:
    UserRegistry registry;
    std::unique_ptr<e2e::AppHarness> app = std::make_unique<e2e::AppHarness>();

    // Writes into the data folder of this test's harness. Written before Start, the list decides
    // the first language; written later, it is picked up by the next ApplyLanguage that goes on to
    // read it.
    void WriteList(const std::string& json) {
        testsupport::WriteBytes(app->folders.DefaultDataFolder() + L"Language.config", json);
    }
    void Start() {
        app->Start();
        app->Settle();
    }
    CMainWnd& Wnd() { return app->wnd; }
    // Has to be called again before each change that is to be watched, since a rebuild removes the
    // marker.
    void SetMarker() { app->Pm().AddFont(kMarkerFont, kMarkerFace, 9, false, false, false, true); }
    bool Rebuilt() { return app->Pm().GetFontInfo(kMarkerFont)->sFontName != kMarkerFace; }
    // Reads the value straight from the registry instead of through ReadStoredLanguageId, so that
    // a mistake shared by storing and reading can't hide.
    bool StoredId(DWORD& id) { return registry.ReadDword(LanguageNames::RegistryValue, id); }
    std::wstring DefaultFace() { return app->Pm().GetDefaultFontInfo()->sFontName.GetData(); }
    // The face a language's table is drawn with here: its own, or the skin's when the system lacks it.
    std::wstring Drawn(const wchar_t* face) {
        return LanguageFonts::IsInstalled(face) ? face : Wnd().GetSkinFontFace().GetData();
    }
};

TEST_F(LanguageWindow, FirstStartAppliesTheFirstEntryRebuildsTheFontsAndStoresItsId) {
    ASSERT_TRUE(registry.InstallProductKey());
    Start();
    EXPECT_EQ(Wnd().GetLanguageIndex(), 0);
    DWORD id = 0;
    ASSERT_TRUE(StoredId(id));
    EXPECT_EQ(id, 2052u);
    // One line in the log means the first apply stored the id exactly once.
    EXPECT_EQ(app->log.Count(LanguageNames::StoredLine), 1);
    EXPECT_EQ(Text(L"no_device_text"), L"未检测到设备");
    EXPECT_STREQ(CResourceManager::GetInstance()->GetLanguage(), L"简体中文");
    // The whole table, in the face of the first entry.
    for (const LanguageFonts::FontRow& row : LanguageFonts::Rows) {
        SCOPED_TRACE(row.id);
        // The default font has no lookup by its row id; it is reached through its own call.
        const DuiLib::TFontInfo* font = row.id == LanguageFonts::DefaultId ? app->Pm().GetDefaultFontInfo()
                                                                           : app->Pm().GetFontInfo(row.id);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(std::wstring(font->sFontName.GetData()), Drawn(LanguageFonts::ChineseFace));
        EXPECT_EQ(font->iSize, row.size);
        EXPECT_EQ(font->bBold, row.bold);
        EXPECT_EQ(font->bUnderline, row.underline);
        EXPECT_FALSE(font->bItalic);
    }
}

TEST_F(LanguageWindow, WithoutTheInstallersKeyNothingIsStoredAndNoKeyIsMade) {
    Start();
    EXPECT_EQ(Wnd().GetLanguageIndex(), 0);
    EXPECT_FALSE(registry.ProductKeyExists());
    EXPECT_EQ(app->log.Count(LanguageNames::StoredLine), 0);
    // Storing fails without the key, yet the language must still change. The index moves to 1 and
    // the switch does not create the key.
    Wnd().ApplyLanguage(1);
    EXPECT_EQ(Wnd().GetLanguageIndex(), 1);
    EXPECT_FALSE(registry.ProductKeyExists());
}

struct StartCase {
    const char* what;
    bool englishFirst;
    DWORD type;  // REG_NONE: no value
    std::vector<BYTE> bytes;
    // The expected position in the list, which depends on the order of the entries as well as on
    // the id.
    int index;
    const wchar_t* noDevice;
};

// The two lists hold the same entries in opposite order, so one stored id has to lead to different
// positions: 2052 is at 0 in this list and at 1 in the other.
const char kChineseFirst[] =
    R"({"Language":[{"Language_ID":2052,"Language_name":"简体中文","Language_file":"lan_cn.xml"},)"
    R"({"Language_ID":1033,"Language_name":"English","Language_file":"lan_en.xml"}]})";
const char kEnglishFirst[] =
    R"({"Language":[{"Language_ID":1033,"Language_name":"English","Language_file":"lan_en.xml"},)"
    R"({"Language_ID":2052,"Language_name":"简体中文","Language_file":"lan_cn.xml"}]})";

// Takes no members from LanguageWindow, because the registry value and the list must both be in
// place before the window starts.
class LanguageStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(LanguageStart, TheStoredIdPicksItsEntryWhereverItStands) {
    const StartCase& c = GetParam();
    // Made before the harness and so destroyed after it, which keeps the registry there for the
    // whole life of the window.
    UserRegistry registry;
    ASSERT_TRUE(registry.InstallProductKey());
    if (c.type != REG_NONE) {
        ASSERT_TRUE(registry.SetValue(LanguageNames::RegistryValue, c.type, c.bytes.data(),
                                      static_cast<DWORD>(c.bytes.size())));
    }
    e2e::AppHarness app;
    // The list has to be written before Start, where the first language is chosen.
    testsupport::WriteBytes(app.folders.DefaultDataFolder() + L"Language.config",
                            c.englishFirst ? kEnglishFirst : kChineseFirst);
    app.Start();
    app.Settle();
    EXPECT_EQ(app.wnd.GetLanguageIndex(), c.index);
    EXPECT_EQ(Text(L"no_device_text"), c.noDevice);
    DuiLib::CControlUI* setButton = app.Control(L"setbtn");
    ASSERT_NE(setButton, nullptr);
    // The expected tooltip follows from the language of the other text. It shows that the controls
    // built from the layout got the chosen language too, not only the text table.
    EXPECT_EQ(std::wstring(setButton->GetToolTip().GetData()),
              std::wstring(c.noDevice) == L"No device detected" ? L"Settings" : L"设置");
}

// The bytes are little-endian: 0x0F, 0x27 is 0x270F = 9999, an id neither entry has. When the
// stored value can't be used the first entry is taken, whichever language that is: the case
// without a value lists English first and starts in English.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageStart,
    ::testing::Values(
        StartCase{"English stored", false, REG_DWORD, {0x09, 0x04, 0, 0}, 1, L"No device detected"},
        StartCase{"Chinese stored, listed second", true, REG_DWORD, {0x04, 0x08, 0, 0}, 1, L"未检测到设备"},
        StartCase{
            "English stored, listed first", true, REG_DWORD, {0x09, 0x04, 0, 0}, 0, L"No device detected"},
        StartCase{"no value", true, REG_NONE, {}, 0, L"No device detected"},
        StartCase{"an id no entry has", false, REG_DWORD, {0x0F, 0x27, 0, 0}, 0, L"未检测到设备"},
        StartCase{
            "the id as text", false, REG_SZ, {'1', 0, '0', 0, '3', 0, '3', 0, 0, 0}, 0, L"未检测到设备"},
        StartCase{"the id as binary", false, REG_BINARY, {0x09, 0x04, 0, 0}, 0, L"未检测到设备"}));

TEST_F(LanguageWindow, SwitchingBackAndForthRebuildsTheFontsAndStoresTheId) {
    ASSERT_TRUE(registry.InstallProductKey());
    Start();
    // Set after Start, because the first apply rebuilds the fonts and would have removed it.
    SetMarker();
    Wnd().ApplyLanguage(1);
    EXPECT_EQ(Wnd().GetLanguageIndex(), 1);
    EXPECT_TRUE(Rebuilt());  // leaving the first entry's own face
    EXPECT_EQ(DefaultFace(), Drawn(LanguageFonts::CommonFace));
    EXPECT_EQ(Text(L"no_device_text"), L"No device detected");
    EXPECT_STREQ(CResourceManager::GetInstance()->GetLanguage(), L"English");
    DWORD id = 0;
    ASSERT_TRUE(StoredId(id));
    EXPECT_EQ(id, 1033u);
    // The switch to English removed the marker, so the way back needs a new one.
    SetMarker();
    Wnd().ApplyLanguage(0);
    EXPECT_TRUE(Rebuilt());
    EXPECT_EQ(DefaultFace(), Drawn(LanguageFonts::ChineseFace));
    EXPECT_EQ(Text(L"no_device_text"), L"未检测到设备");
    ASSERT_TRUE(StoredId(id));
    EXPECT_EQ(id, 2052u);
}

TEST_F(LanguageWindow, TheSameIndexAgainDoesNothingAtAll) {
    ASSERT_TRUE(registry.InstallProductKey());
    Start();
    // 9 replaces the id that the start stored. If applying the same index stored anything, the
    // value would turn back to 2052.
    ASSERT_TRUE(registry.SetDword(LanguageNames::RegistryValue, 9));
    SetMarker();
    // The start has already written such a line, so the count is compared with its value before
    // the call and not with zero.
    const int stored = app->log.Count(LanguageNames::StoredLine);
    Wnd().ApplyLanguage(0);
    EXPECT_FALSE(Rebuilt());
    EXPECT_EQ(app->log.Count(LanguageNames::StoredLine), stored);
    DWORD id = 0;
    ASSERT_TRUE(StoredId(id));
    EXPECT_EQ(id, 9u);
}

// Each transition starts from a fresh marker; the list has enough entries for the faces of their own.
TEST_F(LanguageWindow, TheRebuildRuleHoldsInTheWindow) {
    // Builds 16 entries, at positions 0 to 15, so that the last one reaches the Thai face. Entry
    // 3, for example, has the id 3003, the name L3 and, being odd, the English file.
    std::string list = R"({"Language":[)";
    for (int i = 0; i < 16; ++i) {
        if (i) list += ",";
        list += R"({"Language_ID":)" + std::to_string(3000 + i) + R"(,"Language_name":"L)" +
                std::to_string(i) + R"(","Language_file":")" + (i % 2 ? "lan_en.xml" : "lan_cn.xml") +
                R"("})";
    }
    // Written before Start, so the window opens on entry 0 of this list and the first step goes
    // from 0 to 1.
    WriteList(list + "]}");
    Start();
    struct Step {
        int index;
        bool rebuilds;
        const wchar_t* face;
    };
    // Each step starts where the one before ended, so the order matters: 1 to 3 and 5 to 6 stay on
    // the common face and keep the marker, and the others change the face.
    const Step steps[] = {{1, true, LanguageFonts::CommonFace},      {3, false, LanguageFonts::CommonFace},
                          {2, true, LanguageFonts::TraditionalFace}, {4, true, LanguageFonts::CommonFace},
                          {15, true, LanguageFonts::ThaiFace},       {5, true, LanguageFonts::CommonFace},
                          {6, false, LanguageFonts::CommonFace},     {0, true, LanguageFonts::ChineseFace}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.index);
        SetMarker();
        Wnd().ApplyLanguage(s.index);
        EXPECT_EQ(Wnd().GetLanguageIndex(), s.index);
        EXPECT_EQ(Rebuilt(), s.rebuilds);
        // Checked for steps without a rebuild as well, where the face must still be the one set
        // earlier.
        EXPECT_EQ(DefaultFace(), Drawn(s.face));
    }
}

struct DamageCase {
    const char* what;
    const char* list;  // null: no file at all
};

TEST_F(LanguageWindow, ADamagedListChangesNothing) {
    ASSERT_TRUE(registry.InstallProductKey());
    Start();
    const std::string cn = R"({"Language_ID":2052,"Language_name":"简体中文","Language_file":"lan_cn.xml"})";
    const std::string badId =
        R"({"Language_ID":"1033","Language_name":"English","Language_file":"lan_en.xml"})";
    const std::string badFile =
        R"({"Language_ID":1033,"Language_name":"English","Language_file":"..\\x.xml"})";
    const std::string badName = R"({"Language_ID":1033,"Language_name":null,"Language_file":"lan_en.xml"})";
    // In turn: text that is no JSON, a list too short for index 1, a bad id, file or name in the
    // second entry, an entry that is an array, an object in place of the list, and an empty file.
    // Where the list is readable the first entry is good, so the refusal comes from the entry
    // asked for.
    const std::string lists[] = {
        "{ this is no JSON",
        R"({"Language":[)" + cn + "]}",
        R"({"Language":[)" + cn + "," + badId + "]}",
        R"({"Language":[)" + cn + "," + badFile + "]}",
        R"({"Language":[)" + cn + "," + badName + "]}",
        R"({"Language":[)" + cn + ",[1033]]}",
        R"({"Language":{"1":)" + cn + "}}",
        "",
    };
    for (const std::string& list : lists) {
        SCOPED_TRACE(list);
        WriteList(list);
        // The id, the marker and the count are set up anew in each pass, so a change made by one
        // list can't be blamed on another.
        ASSERT_TRUE(registry.SetDword(LanguageNames::RegistryValue, 9));
        SetMarker();
        const int stored = app->log.Count(LanguageNames::StoredLine);
        Wnd().ApplyLanguage(1);
        // The language is checked as a whole: index, fonts, log, stored id and texts must all
        // stay, because a refusal halfway would leave them disagreeing.
        EXPECT_EQ(Wnd().GetLanguageIndex(), 0);
        EXPECT_FALSE(Rebuilt());
        EXPECT_EQ(app->log.Count(LanguageNames::StoredLine), stored);
        DWORD id = 0;
        ASSERT_TRUE(StoredId(id));
        EXPECT_EQ(id, 9u);
        EXPECT_EQ(Text(L"no_device_text"), L"未检测到设备");
    }
    ::DeleteFileW((app->folders.DefaultDataFolder() + L"Language.config").c_str());
    // The marker from the last pass is still in place, so it also shows whether the missing file
    // led to a rebuild.
    Wnd().ApplyLanguage(1);
    EXPECT_EQ(Wnd().GetLanguageIndex(), 0);
    EXPECT_FALSE(Rebuilt());
}

TEST_F(LanguageWindow, AFaceTheSystemLacksGivesWayToTheSkinsFace) {
    Start();
    EXPECT_EQ(std::wstring(Wnd().GetSkinFontFace().GetData()), L"Microsoft YaHei");  // the layout's default
    // Makes sure that the made-up name is really missing on this system; otherwise the fallback
    // would not be tested.
    ASSERT_FALSE(LanguageFonts::IsInstalled(L"No Such Face At All"));
    // SetupFonts is called directly with a face that no language has, which tests the fallback
    // apart from the rebuild rule.
    Wnd().SetupFonts(L"No Such Face At All");
    EXPECT_EQ(DefaultFace(), L"Microsoft YaHei");
    // Font 50, the last row of the table, is looked at besides the default to show that the
    // fallback reached the whole table.
    EXPECT_EQ(std::wstring(app->Pm().GetFontInfo(50)->sFontName.GetData()), L"Microsoft YaHei");
    // Any installed face other than the skin's is taken as it is.
    const wchar_t* installed = nullptr;
    for (const wchar_t* face : {L"Tahoma", L"DejaVu Sans", L"WenQuanYi Micro Hei", L"Noto Sans Thai"}) {
        // Takes the first face of the list that is installed; the later ones are skipped once one
        // is found.
        if (!installed && LanguageFonts::IsInstalled(face)) installed = face;
    }
    // Without an installed face the rest can't be tested, and a null pointer must not reach
    // SetupFonts.
    ASSERT_NE(installed, nullptr) << "no known face is installed";
    Wnd().SetupFonts(installed);
    EXPECT_EQ(DefaultFace(), installed);
    EXPECT_EQ(std::wstring(app->Pm().GetFontInfo(11)->sFontName.GetData()), installed);
    // Every earlier font of the window went with the rebuild: an id outside the table is the default.
    EXPECT_EQ(app->Pm().GetFontInfo(12), app->Pm().GetDefaultFontInfo());
}

// Draws one character in black on white and keeps the pixels.
std::vector<DWORD> Draw(HFONT font, const wchar_t* text) {
    constexpr int kSize = 48;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = kSize;
    // A negative height makes the bitmap top-down, so the first pixel in memory is the top left
    // one.
    info.bmiHeader.biHeight = -kSize;
    info.bmiHeader.biPlanes = 1;
    // With 32 bits a pixel is exactly one DWORD and the rows need no padding, so the bitmap can be
    // read as 48 * 48 values in a row.
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(nullptr);
    HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // The old objects are kept so they can be selected back at the end: a bitmap or font should
    // not be deleted while a device context holds it.
    HGDIOBJ oldBitmap = ::SelectObject(dc, bitmap);
    HGDIOBJ oldFont = ::SelectObject(dc, font);
    RECT all = {0, 0, kSize, kSize};
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::SetTextColor(dc, RGB(0, 0, 0));
    ::SetBkMode(dc, TRANSPARENT);
    ::TextOutW(dc, 4, 4, text, static_cast<int>(wcslen(text)));
    ::GdiFlush();
    // The pixels belong to the bitmap and go with it, so they are copied before it is deleted. The
    // flush before this makes sure that GDI's queued drawing has reached the memory.
    std::vector<DWORD> pixels(static_cast<const DWORD*>(bits),
                              static_cast<const DWORD*>(bits) + kSize * kSize);
    ::SelectObject(dc, oldFont);
    ::SelectObject(dc, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    return pixels;
}

int Ink(const std::vector<DWORD>& pixels) {
    int dark = 0;
    // Looks at the lowest byte, the blue part of the pixel. White gives 0xFF and black 0, and
    // anything below 0x80 counts as dark; the comparison adds 1 or 0.
    for (DWORD p : pixels) dark += (p & 0xFF) < 0x80;
    return dark;
}

// A face the system lacks still draws real glyphs: two different characters never come out as the same
// box, in the Chinese face and in the common one (whose list still shows Chinese).
TEST_F(LanguageWindow, FacesThatAreNotInstalledStillDrawRealGlyphs) {
    Start();
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        // For index 0 this changes nothing, since the window already started with that entry; for
        // 1 it switches to the common face.
        Wnd().ApplyLanguage(index);
        // Fetched after the language is applied, because a rebuild replaces the fonts and an
        // earlier handle would no longer be valid.
        const HFONT font = app->Pm().GetFont(0);
        const auto first = Draw(font, L"设");
        const auto second = Draw(font, L"备");
        // More than ten dark pixels rule out an empty drawing, and the comparison below rules out
        // the same box for both characters.
        EXPECT_GT(Ink(first), 10);
        EXPECT_GT(Ink(second), 10);
        EXPECT_NE(first, second);
        EXPECT_NE(Draw(font, L"A"), Draw(font, L"B"));
    }
}

TEST_F(LanguageWindow, MainWindowInBothLanguages) {
    // The window is really shown here, because the test takes pictures of it.
    ASSERT_TRUE(app->StartShown());
    EXPECT_TRUE(app->Screenshot(L"language_main_chinese.png"));
    Wnd().ApplyLanguage(1);
    EXPECT_TRUE(app->Screenshot(L"language_main_english.png"));
    EXPECT_EQ(std::wstring(app->Control(L"setbtn")->GetToolTip().GetData()), L"Settings");
    // A device page in English, for a look at how the longer texts fit.
    app->PlugWiredMouse();
    // The mouse page exists only some time after plugging in, so the condition checks the pointer
    // before it asks whether the page is listed. Going on earlier would hand a null page to the
    // search for the tabs.
    ASSERT_TRUE(
        app->AdvanceUntil([&] { return app->Mouse() && app->View(app->Mouse()).Listed(); }, 30000, 6000));
    EXPECT_TRUE(app->Screenshot(L"language_mouse_english.png"));
    const struct {
        const wchar_t* tab;
        const wchar_t* shot;
    } tabs[] = {{L"key_Op_tab", L"language_mouse_keys_english.png"},
                {L"mouse_device_seting_option_1", L"language_mouse_dpi_english.png"}};
    for (const auto& t : tabs) {
        // The tab is searched below the mouse page and not in the whole window, so a control of
        // the same name elsewhere can't be clicked instead.
        EXPECT_TRUE(e2e::Click(app->Pm().FindSubControlByName(app->Mouse(), t.tab)));
        // Lets the timers run on after the click before the picture is taken.
        app->AdvanceTimers(100);
        EXPECT_TRUE(app->Screenshot(t.shot));
    }
}

}  // namespace
