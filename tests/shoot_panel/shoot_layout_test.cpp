// The editor's skin: every control the panel and the main window find by name, each option set one group,
// a picture per gun, a text for every key, and nothing out of place at the main window's sizes.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>
#include <string>

#include "ShootPanelSupport.h"
#include "common/DevicePageFit.h"
#include "common/LayoutCheck.h"
#include "ui/UISkinLog.h"

using namespace DuiLib;
using namespace ShootPanelNames;

namespace {

// The layout is first read as plain XML with pugixml, to compare its names, groups, pictures and
// text keys with the constants the code looks controls up by. It is then built into real controls,
// to catch names the skin builder does not know and to check the fit on a device page. The XML
// checks open files relative to the working directory, while the built tree takes its skin from
// the program folder. The list of reported names and the language table outlive a single test, so
// the tests that use them clear them.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }  // ASCII

// The constants may hold backslashes, which become slashes here. A file that does not load fails
// the test but still returns an empty document, so the lookups after it find nothing instead of
// crashing.
pugi::xml_document LoadSkinFile(const wchar_t* file) {
    pugi::xml_document doc;
    std::string path = "skin/" + Narrow(file);
    for (char& c : path)
        if (c == '\\') c = '/';
    EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    return doc;
}

// Gives the first match in the whole tree, or an empty node that tests as false. A node without a
// name attribute compares as an empty string.
pugi::xml_node Named(const pugi::xml_document& doc, const std::string& name) {
    return doc.find_node([&](pugi::xml_node n) { return name == n.attribute("name").value(); });
}

TEST(ShootSkin, LayoutHoldsEveryNamedControl) {
    const pugi::xml_document doc = LoadSkinFile(LayoutFile);
    const pugi::xml_node root = doc.first_child();
    EXPECT_EQ(Narrow(Class), root.name());
    EXPECT_EQ(Narrow(Instance), root.attribute("name").value());
    for (const wchar_t* name : Singles) EXPECT_TRUE(Named(doc, Narrow(name))) << Narrow(name);
    const struct {
        const wchar_t* prefix;
        int count;
    } groups[] = {{GunOptionPrefix, GunCount}, {BulletOptionPrefix, BulletCount}};
    for (const auto& g : groups) {
        // A set keeps each group name once, so size 1 means that all options share one group and
        // picking one releases the others. An option without the attribute adds an empty string,
        // which the size or the check for an empty name catches.
        std::set<std::string> groupNames;
        for (int n = 0; n < g.count; ++n) {
            const pugi::xml_node option = Named(doc, Narrow(IndexedControlName(g.prefix, n).str()));
            // Stops at the first absent option, since the checks below would only repeat the
            // failure on an empty node.
            ASSERT_TRUE(option) << Narrow(g.prefix) << n;
            EXPECT_STREQ(option.name(), "Option");
            groupNames.insert(option.attribute("group").value());
        }
        EXPECT_EQ(groupNames.size(), 1u) << Narrow(g.prefix);
        EXPECT_FALSE(groupNames.begin()->empty());
    }
    // One page per gun, each with its own picture.
    const pugi::xml_node pictures = Named(doc, Narrow(ImageSwitch));
    int pages = 0;
    for (pugi::xml_node page : pictures.children()) {
        const std::string image = page.attribute("bkimage").value();
        const std::string file = "skin/shoot/gun_" + std::to_string(pages) + ".png";
        // The picture path in the layout is relative to the skin folder, so the five characters of
        // "skin/" are dropped before the search. The search allows other text around the path in
        // the attribute.
        EXPECT_NE(image.find(file.substr(5)), std::string::npos) << image;
        EXPECT_NE(GetFileAttributesA(file.c_str()), INVALID_FILE_ATTRIBUTES) << file;
        ++pages;
    }
    EXPECT_EQ(pages, GunCount);
}

TEST(ShootSkin, EveryTextKeyHasAText) {
    std::set<std::string> ids;
    const pugi::xml_document language = LoadSkinFile(L"lan_cn.xml");
    for (pugi::xml_node text : language.child("Language").children("Text"))
        ids.insert(text.attribute("id").value());
    std::vector<std::string> keys;
    // These four texts are set from code and so do not have to appear in the layout; they are
    // added by hand.
    for (const wchar_t* key : {MoveLeftText, MoveRightText, MoveUpText, MoveDownText})
        keys.push_back(Narrow(key));
    const pugi::xml_document doc = LoadSkinFile(LayoutFile);
    for (pugi::xpath_node n : doc.select_nodes("//*[@text or @tooltip]")) {
        // Such a node shows its text literally, without looking it up.
        if (std::string(n.node().attribute("resourcetext").value()) == "false") continue;
        for (const char* attr : {"text", "tooltip"}) {
            const std::string value = n.node().attribute(attr).value();
            // The underscore tells a key from literal text; a value without one is not looked up
            // here.
            if (value.find('_') != std::string::npos) keys.push_back(value);
        }
    }
    for (const std::string& key : keys) EXPECT_TRUE(ids.count(key)) << "no text for " << key;
}

TEST(ShootSkin, BuildsWithKnownNamesOnly) {
    CPaintManagerUI::SetResourcePath(GetProgramFolder() + L"skin\\");
    RegisterPanelControls();
    // Names reported by tests that ran earlier in the same process would otherwise count against
    // this layout.
    ForgetReportedSkinNames();
    testsupport::DetachedTree tree;
    tree.Build(LayoutFile, 700, 420);
    ASSERT_NE(tree.root, nullptr);
    EXPECT_NE(tree.root->GetInterface(Class), nullptr);
    EXPECT_STREQ(tree.root->GetClass(), Class);
    for (const std::wstring& line : ReportedSkinNames()) ADD_FAILURE() << Narrow(line);
    ForgetReportedSkinNames();
}

// The panel below the power bar and the profile bar, as a device page shows it, at the main window's sizes.
class ShootLayout : public shoottest::ShootPanelTest {};

TEST_F(ShootLayout, FitsADevicePageAtTheWindowsSizes) {
    // With the language loaded, the fit is measured with the real texts and not with their keys.
    CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml");
    // Fills the panel of the page that is handed in, not the fixture's own panel, but uses the
    // fixture's folders. A failed ASSERT leaves only this lambda.
    const auto fill = [&](CControlUI* item, testsupport::DetachedTree&, const testsupport::PageSize&) {
        auto* shownPanel = static_cast<CShootControlUI*>(item->GetInterface(Class));
        ASSERT_NE(shownPanel, nullptr);
        shownPanel->SetUserFolder(userFolder.c_str());
        shownPanel->SetDefaultFolder(defaultFolder.c_str());
        shownPanel->BindControls();
        shownPanel->SelectGun(1);
        // Bullet 12 of gun 1 shows wide values: label 13, 110 + 12 = 122 to the right, and a delay
        // of 62.
        shownPanel->SelectBullet(12);
    };
    testsupport::CheckDevicePageFits(LayoutFile, Instance, fill);
    // Drops the shared resource manager so that the loaded language does not reach later tests.
    CResourceManager::Release();
}

}  // namespace
