// The panels' layouts hold every control the program finds by name, list their table rows in table order,
// and every text key they or the key tables use has a text in the language file.
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "base/DeviceKind.h"
#include "panels/KeySetControls.h"
#include "profile/KeyTables.h"
#include "panels/LightControls.h"
#include "panels/LightSections.h"
#include "panels/PowerControls.h"
#include "panels/PowerReport.h"
#include "panels/ProfileControls.h"

namespace {

// Relative, like the DefaultData path further down, so the tests must run in the folder that holds
// both.
const char* const kSkin = "skin/";

// Reports a failed load but still returns the document, because an ASSERT cannot be used in a
// function that returns a value. The lookups that follow then fail with their own messages.
pugi::xml_document Load(const std::string& file) {
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_file((std::string(kSkin) + file).c_str());
    EXPECT_TRUE(result) << file << ": " << result.description();
    return doc;
}

std::string Narrow(const wchar_t* text) {
    std::string out;
    for (; *text; ++text) out += static_cast<char>(*text);  // names, keys and file names are ASCII
    return out;
}

pugi::xml_document Layout(const wchar_t* layoutFile) { return Load(Narrow(layoutFile)); }

// Finds the first element below the given node with this name, or an empty node, which tests as
// false. The result is a handle into the document, so the document has to outlive it.
pugi::xml_node Named(const pugi::xml_node& doc, const std::string& name) {
    return doc.find_node([&](pugi::xml_node n) { return name == n.attribute("name").value(); });
}

pugi::xml_node Named(const pugi::xml_node& doc, const wchar_t* name) { return Named(doc, Narrow(name)); }

template <class Names>
std::vector<std::string> NameList(const Names& names) {
    std::vector<std::string> out;
    for (const wchar_t* name : names) out.push_back(Narrow(name));
    return out;
}

// Counts from 0: a count of 3 gives the prefix followed by 0, 1 and 2.
std::vector<std::string> Numbered(const wchar_t* prefix, int count) {
    std::vector<std::string> out;
    for (int n = 0; n < count; ++n) out.push_back(Narrow(prefix) + std::to_string(n));
    return out;
}

// Reads the direct children in document order, which is the order of the rows. An empty node gives
// an empty list, so a missing combo looks like one without rows.
std::vector<std::string> ItemTexts(const pugi::xml_node& combo) {
    std::vector<std::string> texts;
    for (pugi::xml_node item : combo.children("ListLabelElement"))
        texts.push_back(item.attribute("text").value());
    return texts;
}

// Goes on after a miss, so one run reports each name the layout lacks.
void ExpectNames(const wchar_t* layout, const std::vector<std::string>& names) {
    const pugi::xml_document doc = Layout(layout);
    for (const std::string& name : names)
        EXPECT_TRUE(Named(doc, name)) << Narrow(layout) << " lacks " << name;
}

TEST(SkinData, KeySetLayoutHoldsEveryBoundControl) {
    using namespace KeySetPanelNames;
    ExpectNames(LayoutFile, NameList(Singles));
    ExpectNames(LayoutFile, NameList(Combos));
    ExpectNames(LayoutFile, NameList(Edits));
    ExpectNames(LayoutFile, Numbered(ModifierPrefix, KeyModifierOptionCount));
}

// Each row is compared with the table entry of the same index, so a row inserted, dropped or moved
// in either place fails here.
TEST(SkinData, KeySetCombosListTheirTablesInOrder) {
    const pugi::xml_document doc = Layout(KeySetPanelNames::LayoutFile);
    const auto texts = [&](KeyCombo combo) { return ItemTexts(Named(doc, KeySetPanelNames::Of(combo))); };
    const struct {
        KeyCombo combo;
        const wchar_t* const* names;
        int count;
    } tables[] = {
        {KeyCombo::MouseKey, MouseButtonNameTable, MouseButtonKeyTableCount},
        {KeyCombo::MouseDpi, DpiNameTable, DpiKeyTableCount},
        {KeyCombo::Media, MediaNameTable, MediaKeyTableCount},
        {KeyCombo::System, SystemNameTable, SystemKeyTableCount},
        {KeyCombo::GunKey, GunKeyNameTable, GunKeyNameTableCount},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(Narrow(KeySetPanelNames::Of(t.combo)));
        const std::vector<std::string> items = texts(t.combo);
        // Must hold before the loop, which indexes the rows up to the table's count.
        ASSERT_EQ(static_cast<int>(items.size()), t.count);
        for (int i = 0; i < t.count; ++i) EXPECT_EQ(items[i], Narrow(t.names[i])) << "item " << i;
    }
    // The wheel combo lists the vertical pair in table order, then the horizontal pair reversed,
    // entry 1 before entry 0. The swing combo below has the same pair in table order, so the two
    // cannot share one row mapping.
    const std::vector<std::string> wheel = {Narrow(VWheelNameTable[0]), Narrow(VWheelNameTable[1]),
                                            Narrow(HWheelNameTable[1]), Narrow(HWheelNameTable[0])};
    EXPECT_EQ(texts(KeyCombo::MouseWheel), wheel);
    EXPECT_EQ(texts(KeyCombo::MouseSwing),
              (std::vector<std::string>{Narrow(HWheelNameTable[0]), Narrow(HWheelNameTable[1])}));
    EXPECT_EQ(static_cast<int>(texts(KeyCombo::ComboKey).size()), CtrlShortcutKeyTableCount);
    // The count alone would not notice rows changing places, so one row is pinned by its text.
    EXPECT_EQ(texts(KeyCombo::ComboKey)[4], "Ctrl+C");
    EXPECT_EQ(texts(KeyCombo::MacroOver).size(), 5u);
    // The layout itself must give the macro combo no rows.
    EXPECT_TRUE(texts(KeyCombo::Macro).empty());
}

TEST(SkinData, FunctionItemsAndPagesAreNumberedByFunction) {
    using namespace KeySetPanelNames;
    const pugi::xml_document doc = Layout(LayoutFile);
    int id = 0;
    for (pugi::xml_node item : Named(doc, Of(KeyCombo::Function)).children("ListLabelElement")) {
        // The default of -1 makes a row without user data fail; the usual default of 0 would let
        // the first row pass.
        EXPECT_EQ(item.attribute("userdata").as_int(-1), id++);
    }
    EXPECT_EQ(id, 12);
    const pugi::xml_node tabs = Named(doc, FunctionPages);
    std::vector<pugi::xml_node> pages;
    // Pages are taken in document order, so the position of a page is its function number, the
    // same number the rows above carry as user data.
    for (pugi::xml_node page : tabs.children()) pages.push_back(page);
    // The page numbers below index this vector, so the count has to be right first.
    ASSERT_EQ(pages.size(), 12u);
    // Each page holds the controls its function reads; the swing controls share the wheel's page.
    const std::string lastModifier = Numbered(ModifierPrefix, KeyModifierOptionCount).back();
    const std::map<int, std::vector<std::string>> pageControls = {
        {FuncMouseButton, {Narrow(Of(KeyCombo::MouseKey))}},
        {FuncWheel,
         {Narrow(Of(KeyCombo::MouseWheel)), Narrow(Of(KeyCombo::MouseSwing)), Narrow(Of(KeyEdit::SwingDelay)),
          Narrow(Of(KeyEdit::SwingSpeed)), Narrow(Of(KeyEdit::SwingNum))}},
        {FuncDpi, {Narrow(Of(KeyCombo::MouseDpi))}},
        {FuncFire, {Narrow(Of(KeyEdit::FireInterval)), Narrow(Of(KeyEdit::FireNum))}},
        {FuncKeyboard, {lastModifier, Narrow(Of(KeyEdit::KeyboardText))}},
        {FuncMedia, {Narrow(Of(KeyCombo::Media))}},
        {FuncSystem, {Narrow(Of(KeyCombo::System))}},
        {FuncMacro,
         {Narrow(Of(KeyCombo::Macro)), Narrow(Of(KeyCombo::MacroOver)), Narrow(Of(KeyEdit::MacroCycle)),
          Narrow(CycleLayout)}},
        {FuncGunKey, {Narrow(Of(KeyCombo::GunKey))}},
        {FuncComboKey, {Narrow(Of(KeyCombo::ComboKey))}},
    };
    for (const auto& entry : pageControls) {
        for (const std::string& name : entry.second) {
            // The search begins at the page, so a control that sits on another page does not
            // count.
            EXPECT_TRUE(Named(pages[entry.first], name)) << name << " on page " << entry.first;
        }
    }
}

TEST(SkinData, ProfileLightAndPowerLayoutsHoldTheirControls) {
    {
        using namespace ProfilePanelNames;
        // The blocks keep the two namespaces apart: both have a LayoutFile, an Instance and
        // Singles, which would be ambiguous in one scope.
        ExpectNames(LayoutFile, {Narrow(Instance)});
        ExpectNames(LayoutFile, NameList(Singles));
        ExpectNames(LayoutFile, NameList(Tabs));
    }
    {
        using namespace LightPanelNames;
        ExpectNames(LayoutFile, {Narrow(Instance)});
        ExpectNames(LayoutFile, NameList(Singles));
        // A count of 1 checks just the first preset color, the prefix followed by 0.
        ExpectNames(LayoutFile, Numbered(PresetColorPrefix, 1));
    }
    ExpectNames(PowerPanelNames::LayoutFile, NameList(PowerPanelNames::Singles));
}

// Every text key and image the panels' logic can hand to a control, found by running the logic.
struct PanelOutputs {
    // Both lists may hold the same entry many times, since many inputs lead to the same output.
    std::vector<std::string> textKeys;
    std::vector<std::string> images;
};

// Takes the file name out of an image string with attributes: "file='a.png' dest='0,0,9,9'" gives
// a.png, as the 6 skips file=' itself. A string without that part is returned whole, being the
// plain file name.
std::string ImageFile(const wchar_t* image) {
    const std::string text = Narrow(image);
    const size_t open = text.find("file='");
    if (open == std::string::npos) return text;
    const size_t start = open + 6;
    return text.substr(start, text.find('\'', start) - start);
}

// Tries each kind with 64 light modes and with 4 x 2 x 5 = 40 power reports, 320 reports in all. A
// new device kind has to be added to the list by hand, or its texts and images go unchecked.
PanelOutputs CollectPanelOutputs() {
    PanelOutputs out;
    const int kinds[] = {KindKeyboard, KindMouse,         KindMousePad,   KindHeadset,
                         KindHub,      KindMouseReceiver, KindUsbHeadset, KindKeyboardReceiver};
    for (int kind : kinds) {
        for (int mode = 0; mode < 64; ++mode) {
            const LightSections s = ComputeLightSections(kind, mode);
            for (const wchar_t* key : {s.leftText, s.rightText}) {
                // A null pointer means that the section has no text for this kind and mode. The
                // tooltip and images below are treated the same way.
                if (key) out.textKeys.push_back(Narrow(key));
            }
        }
        for (uint8_t charge = 0; charge < 4; ++charge) {
            for (uint8_t wireless = 0; wireless < 2; ++wireless) {
                for (uint8_t phone = 0; phone < 5; ++phone) {
                    // The charge state goes in byte 1, the wireless flag in byte 3 and the phone
                    // state in byte 5. The first byte stays at 50, so images that depend on it are
                    // not varied here.
                    const uint8_t report[6] = {50, charge, 0, wireless, 0, phone};
                    const PowerDisplayState d = ComputePowerDisplay(report, 6, kind);
                    if (d.phoneTooltip) out.textKeys.push_back(Narrow(d.phoneTooltip));
                    for (const wchar_t* image : {d.statusImage, d.phoneImage}) {
                        if (image) out.images.push_back(ImageFile(image));
                    }
                }
            }
        }
    }
    return out;
}

TEST(SkinData, EveryImageOfThePowerDisplayExists) {
    std::vector<std::string> images = CollectPanelOutputs().images;
    // Without this the test could pass on the layout's images alone if the logic stopped handing
    // any out.
    EXPECT_GT(images.size(), 0u);
    const pugi::xml_document doc = Layout(PowerPanelNames::LayoutFile);
    // Adds the images the layout names itself, which the logic does not know of.
    for (pugi::xpath_node n : doc.select_nodes("//*[@bkimage]")) {
        const std::string value = n.node().attribute("bkimage").value();
        images.push_back(ImageFile(std::wstring(value.begin(), value.end()).c_str()));
    }
    // The set drops repeats, so each file is opened and reported once.
    for (const std::string& image : std::set<std::string>(images.begin(), images.end())) {
        FILE* f = fopen((std::string(kSkin) + image).c_str(), "rb");
        unsigned char magic[4] = {};
        // False for a missing file as well as for one shorter than four bytes; the null test comes
        // first, since fread needs an open file. Bytes 1 to 3 of a PNG file spell PNG, so an image
        // of another format under the same name fails too.
        const bool read = f && fread(magic, 1, 4, f) == 4;
        if (f) fclose(f);
        EXPECT_TRUE(read && magic[1] == 'P' && magic[2] == 'N' && magic[3] == 'G') << image;
    }
}

// Collects the ids and checks the language file on the way: an id that occurs twice fails, as the
// set refuses the second insert, and so does a text with an empty value.
std::set<std::string> LanguageIds() {
    std::set<std::string> ids;
    const pugi::xml_document doc = Load("lan_cn.xml");
    for (pugi::xml_node text : doc.child("Language").children("Text")) {
        EXPECT_TRUE(ids.insert(text.attribute("id").value()).second)
            << "twice: " << text.attribute("id").value();
        EXPECT_STRNE(text.attribute("value").value(), "") << text.attribute("id").value();
    }
    return ids;
}

// Gathers keys from the tables, the panels' logic, the four layouts and the default light
// configuration, then looks each one up among the language ids.
TEST(SkinData, EveryTextKeyHasAText) {
    const std::set<std::string> ids = LanguageIds();
    std::vector<std::string> keys;
    const auto addTable = [&](const wchar_t* const* table, int count) {
        for (int i = 0; i < count; ++i) keys.push_back(Narrow(table[i]));
    };
    addTable(KeyNameTable, KeyNameTableCount);
    addTable(MouseButtonNameTable, MouseButtonKeyTableCount);
    addTable(HWheelNameTable, 2);
    addTable(VWheelNameTable, 2);
    addTable(DpiNameTable, DpiKeyTableCount);
    addTable(MediaNameTable, MediaKeyTableCount);
    addTable(SystemNameTable, SystemKeyTableCount);
    addTable(EditShortcutNameTable, EditShortcutKeyTableCount);
    addTable(MouseFunctionNameTable, MouseFunctionKeyTableCount);
    addTable(GunKeyNameTable, GunKeyNameTableCount);
    keys.push_back(Narrow(FireKeyName));
    const std::vector<std::string> logicKeys = CollectPanelOutputs().textKeys;
    // Makes sure that running the logic gave any keys at all, as an empty list would pass
    // unnoticed.
    EXPECT_GT(logicKeys.size(), 0u);
    keys.insert(keys.end(), logicKeys.begin(), logicKeys.end());
    // Texts of the layouts that go through the language table: every one with a '_' is a key.
    for (const wchar_t* layout : {KeySetPanelNames::LayoutFile, ProfilePanelNames::LayoutFile,
                                  LightPanelNames::LayoutFile, PowerPanelNames::LayoutFile}) {
        const pugi::xml_document doc = Layout(layout);
        for (pugi::xpath_node n : doc.select_nodes("//*[@text or @tooltip]")) {
            // Elements marked this way show their text as it stands, so an underscore in it does
            // not make it a key.
            if (std::string(n.node().attribute("resourcetext").value()) == "false") continue;
            for (const char* attr : {"text", "tooltip"}) {
                // An attribute the element lacks reads as an empty string, which has no underscore
                // and is dropped below.
                const std::string value = n.node().attribute(attr).value();
                if (value.find('_') != std::string::npos) keys.push_back(value);
            }
        }
    }
    // The light names of the default light configuration.
    FILE* f = fopen("DefaultData/default_light.json", "rb");
    // Ends the test here, because the reads below need an open file.
    ASSERT_TRUE(f);
    std::string json;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, f)) > 0;) json.append(buffer, n);
    fclose(f);
    const std::string tag = "\"LightName\"";
    int lightNames = 0;
    // Scans the text instead of parsing it. For "LightName": "a_b" it finds the colon after the
    // tag, then the next quote, and takes what lies before the closing one, a_b. This needs each
    // value to be a string without escaped quotes.
    for (size_t pos = json.find(tag); pos != std::string::npos; pos = json.find(tag, pos + 1)) {
        const size_t open = json.find('"', json.find(':', pos) + 1);
        keys.push_back(json.substr(open + 1, json.find('"', open + 1) - open - 1));
        ++lightNames;
    }
    // If the tag were renamed in the file, the loop would find nothing and the light names would
    // go unchecked.
    EXPECT_GT(lightNames, 0);
    for (const std::string& key : keys) EXPECT_TRUE(ids.count(key)) << "no text for " << key;
}

}  // namespace
