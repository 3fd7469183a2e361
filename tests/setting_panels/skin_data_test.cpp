// The panels' layouts hold every control the program finds by name, list their table rows in table order,
// and every text key they or the key tables use has a text in the language file.
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "panels/KeyTables.h"

namespace {

const char* const kSkin = "skin/";

pugi::xml_document Load(const std::string& file) {
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_file((std::string(kSkin) + file).c_str());
    EXPECT_TRUE(result) << file << ": " << result.description();
    return doc;
}

pugi::xml_document Layout(const char* name) { return Load(std::string("XML/CustomControlXML/") + name); }

pugi::xml_node Named(const pugi::xml_document& doc, const std::string& name) {
    return doc.find_node([&](pugi::xml_node n) { return name == n.attribute("name").value(); });
}

std::string Narrow(const wchar_t* text) {
    std::string out;
    for (; *text; ++text) out += static_cast<char>(*text);  // text keys are ASCII
    return out;
}

std::vector<std::string> ItemTexts(const pugi::xml_node& combo) {
    std::vector<std::string> texts;
    for (pugi::xml_node item : combo.children("ListLabelElement"))
        texts.push_back(item.attribute("text").value());
    return texts;
}

void ExpectNames(const char* layout, const std::vector<std::string>& names) {
    const pugi::xml_document doc = Layout(layout);
    for (const std::string& name : names) EXPECT_TRUE(Named(doc, name)) << layout << " lacks " << name;
}

TEST(SkinData, KeySetLayoutHoldsEveryBoundControl) {
    ExpectNames("KeySetControl.xml", {"keyset_layout",
                                      "keyset_function_combo",
                                      "key_butt_keysave",
                                      "key_butt_keycancel",
                                      "key_butt_prosave",
                                      "key_butt_keydefalut",
                                      "function_switch_tablayout",
                                      "text_test",
                                      "keyset_mousekey_combo",
                                      "keyset_mouseswing_combo",
                                      "keyset_mouseswing_delay_edit",
                                      "keyset_mouseswing_speed_edit",
                                      "keyset_mouseswing_num_edit",
                                      "keyset_mousewheel_combo",
                                      "keyset_mousedpi_combo",
                                      "keyset_mousefire_interval_edit",
                                      "keyset_mousefire_num_edit",
                                      "key_ComBox_check_0",
                                      "key_ComBox_check_1",
                                      "key_ComBox_check_2",
                                      "key_ComBox_check_3",
                                      "key_ComBox_check_4",
                                      "keyset_keyboard_text_edit",
                                      "keyset_media_combo",
                                      "keyset_system_combo",
                                      "keyset_macro_combo",
                                      "keyset_macro_over_combo",
                                      "keyset_macro_cycle_edit",
                                      "keyset_macro_cycle_layout",
                                      "keyset_gunkey_combo",
                                      "keyset_combokey_combo"});
}

TEST(SkinData, KeySetCombosListTheirTablesInOrder) {
    const pugi::xml_document doc = Layout("KeySetControl.xml");
    const auto texts = [&](const char* combo) { return ItemTexts(Named(doc, combo)); };
    const struct {
        const char* combo;
        const wchar_t* const* names;
        int count;
    } tables[] = {
        {"keyset_mousekey_combo", MouseButtonNameTable, MouseButtonKeyTableCount},
        {"keyset_mousedpi_combo", DpiNameTable, DpiKeyTableCount},
        {"keyset_media_combo", MediaNameTable, MediaKeyTableCount},
        {"keyset_system_combo", SystemNameTable, SystemKeyTableCount},
        {"keyset_gunkey_combo", GunKeyNameTable, GunKeyNameTableCount},
    };
    for (const auto& t : tables) {
        const std::vector<std::string> items = texts(t.combo);
        ASSERT_EQ(static_cast<int>(items.size()), t.count) << t.combo;
        for (int i = 0; i < t.count; ++i) EXPECT_EQ(items[i], Narrow(t.names[i])) << t.combo << " item " << i;
    }
    const std::vector<std::string> wheel = {Narrow(VWheelNameTable[0]), Narrow(VWheelNameTable[1]),
                                            Narrow(HWheelNameTable[1]), Narrow(HWheelNameTable[0])};
    EXPECT_EQ(texts("keyset_mousewheel_combo"), wheel);
    EXPECT_EQ(texts("keyset_mouseswing_combo"),
              (std::vector<std::string>{Narrow(HWheelNameTable[0]), Narrow(HWheelNameTable[1])}));
    EXPECT_EQ(static_cast<int>(texts("keyset_combokey_combo").size()), CtrlShortcutKeyTableCount);
    EXPECT_EQ(texts("keyset_combokey_combo")[4], "Ctrl+C");
    EXPECT_EQ(texts("keyset_macro_over_combo").size(), 5u);
    EXPECT_TRUE(texts("keyset_macro_combo").empty());
}

TEST(SkinData, FunctionItemsAndPagesAreNumberedByFunction) {
    const pugi::xml_document doc = Layout("KeySetControl.xml");
    int id = 0;
    for (pugi::xml_node item : Named(doc, "keyset_function_combo").children("ListLabelElement")) {
        EXPECT_EQ(item.attribute("userdata").as_int(-1), id++);
    }
    EXPECT_EQ(id, 12);
    const pugi::xml_node tabs = Named(doc, "function_switch_tablayout");
    std::vector<pugi::xml_node> pages;
    for (pugi::xml_node page : tabs.children()) pages.push_back(page);
    ASSERT_EQ(pages.size(), 12u);
    // Each page holds the controls its function reads; the swing controls share the wheel's page.
    const std::map<int, std::vector<std::string>> pageControls = {
        {1, {"keyset_mousekey_combo"}},
        {3, {"keyset_mousewheel_combo", "keyset_mouseswing_combo", "keyset_mouseswing_num_edit"}},
        {4, {"keyset_mousedpi_combo"}},
        {5, {"keyset_mousefire_interval_edit"}},
        {6, {"key_ComBox_check_4", "keyset_keyboard_text_edit"}},
        {7, {"keyset_media_combo"}},
        {8, {"keyset_system_combo"}},
        {9, {"keyset_macro_combo", "keyset_macro_cycle_edit"}},
        {10, {"keyset_gunkey_combo"}},
        {11, {"keyset_combokey_combo"}},
    };
    for (const auto& entry : pageControls) {
        for (const std::string& name : entry.second) {
            const pugi::xml_node found = pages[entry.first].find_node(
                [&](pugi::xml_node n) { return name == n.attribute("name").value(); });
            EXPECT_TRUE(found) << name << " on page " << entry.first;
        }
    }
}

TEST(SkinData, ProfileLightAndPowerLayoutsHoldTheirControls) {
    ExpectNames("DeviceProfile.xml", {"DeviceProfileItem",
                                      "device_profile_combo",
                                      "device_profile_name_edit",
                                      "profile_menu_layout",
                                      "deng_Op_tab",
                                      "key_Op_tab",
                                      "macro_Op_tab",
                                      "system_Op_tab",
                                      "cursor_Op_tab",
                                      "9170_voice_Op_tab",
                                      "magic_Op_tab",
                                      "Virtual7.1_Op_tab",
                                      "profile_fun_spread_btn",
                                      "device_profile_edit_save_btn",
                                      "device_add_btn",
                                      "device_sub_btn",
                                      "device_copy_btn",
                                      "device_import_btn",
                                      "device_export_btn",
                                      "device_reset_btn"});
    ExpectNames("LightControl.xml", {"LightControlItem",
                                     "deng_Color_Pallet",
                                     "light_combo_modeSelect",
                                     "deng_light_slider",
                                     "deng_speed_slider",
                                     "deng_same_mode",
                                     "deng_colordp_btn",
                                     "deng_edit_R",
                                     "deng_edit_G",
                                     "deng_edit_B",
                                     "deng_7color_check",
                                     "color_option_0",
                                     "deng_FXL_check",
                                     "deng_FXR_check",
                                     "light_combo_custommodeSelect",
                                     "light_combo_ZZCCmodeSelect",
                                     "lighteffect_layout",
                                     "deng_color_layout",
                                     "colorpallet_layout",
                                     "deng_light_layout",
                                     "deng_speed_layout",
                                     "deng_fx_layout",
                                     "light_color_layout",
                                     "lightcustom_layout",
                                     "light_combo_ZZCCmodeSelectLayout",
                                     "text_test"});
    ExpectNames("MpDevicePower.xml", {"device_power_Layout", "device_power_value", "device_wuxian_logo",
                                      "device_power_status", "device_Power_progress", "device_phone_type"});
}

TEST(SkinData, PowerImagesExist) {
    for (const char* image : {"power.png", "powered.png", "powering.png", "wuxian_powering.png",
                              "wuxian_logo.png", "Phone_type_iphone.png", "Phone_type_samsung.png",
                              "Phone_type_other.png", "Phone_type_no_device.png"}) {
        FILE* f = fopen((std::string(kSkin) + "power/" + image).c_str(), "rb");
        unsigned char magic[4] = {};
        const bool read = f && fread(magic, 1, 4, f) == 4;
        if (f) fclose(f);
        EXPECT_TRUE(read && magic[1] == 'P' && magic[2] == 'N' && magic[3] == 'G') << image;
    }
}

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
    for (const char* k :
         {"light_set_right_to_left_text", "light_set_left_to_right_text", "light_set_clockwise_text",
          "light_set_anticlockwise_text", "light_set_up_to_down_text", "light_set_down_to_up_text",
          "light_set_inside_to_outside_text", "light_set_outside_to_inside_text", "Phone_type_iphone",
          "Phone_type_samsung", "Phone_type_other", "Phone_type_no_device"}) {
        keys.push_back(k);
    }
    // Texts of the layouts that go through the language table: every one with a '_' is a key.
    for (const char* layout :
         {"KeySetControl.xml", "DeviceProfile.xml", "LightControl.xml", "MpDevicePower.xml"}) {
        const pugi::xml_document doc = Layout(layout);
        for (pugi::xpath_node n : doc.select_nodes("//*[@text or @tooltip]")) {
            if (std::string(n.node().attribute("resourcetext").value()) == "false") continue;
            for (const char* attr : {"text", "tooltip"}) {
                const std::string value = n.node().attribute(attr).value();
                if (value.find('_') != std::string::npos) keys.push_back(value);
            }
        }
    }
    // The light names of the default light configuration.
    pugi::xml_document dummy;
    FILE* f = fopen("DefaultData/default_light.json", "rb");
    ASSERT_TRUE(f);
    std::string json;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, f)) > 0;) json.append(buffer, n);
    fclose(f);
    const std::string tag = "\"LightName\"";
    int lightNames = 0;
    for (size_t pos = json.find(tag); pos != std::string::npos; pos = json.find(tag, pos + 1)) {
        const size_t open = json.find('"', json.find(':', pos) + 1);
        keys.push_back(json.substr(open + 1, json.find('"', open + 1) - open - 1));
        ++lightNames;
    }
    EXPECT_GT(lightNames, 0);
    for (const std::string& key : keys) EXPECT_TRUE(ids.count(key)) << "no text for " << key;
}

}  // namespace
