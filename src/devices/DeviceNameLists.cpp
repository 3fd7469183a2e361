/*
 * Fills a page's name lists from JSON files, each loaded into a local document. RowOf picks the
 * device class's array and returns a reference into that document, so the document must stay alive
 * while the row is read. A missing file, table or row ends up as a null value, which the light and
 * area loaders take as leave the list alone, while the macro list is cleared before its file is
 * looked at.
 */
#include "devices/DeviceNameLists.h"

#include <json/json.h>

#include "profile/JsonAccess.h"
#include "profile/JsonFileHelper.h"

namespace {

Json::Value LoadFrom(const DuiLib::CDuiString& folder, const wchar_t* name) {
    // Without a folder the bare file name would be looked up in the process's current directory.
    if (folder.IsEmpty()) return Json::Value();
    return CJsonFileHelper().LoadJsonFile(folder + name);
}

// The row of a per-device-class table, or null when the table has no array there.
const Json::Value& RowOf(const Json::Value& document, const char* table, int row) {
    // Static, because callers keep the returned reference after this function ends.
    static const Json::Value kNone;
    // Tested before the cast to an unsigned index, where -1 would become 4294967295.
    if (row < 0) return kNone;
    const Json::Value& element = JsonElement(JsonMember(document, table), static_cast<Json::ArrayIndex>(row));
    return element.isArray() ? element : kNone;
}

void FillNames(const Json::Value& row, std::vector<DuiLib::CDuiString>& names) {
    names.clear();
    // An element without a name still adds an entry, so list positions keep matching the rows of
    // the file.
    for (Json::ArrayIndex i = 0; i < row.size(); ++i) names.push_back(JsonDuiString(row[i], "LightName"));
}

void LoadMacroNames(const NameListSources& sources, std::vector<DuiLib::CDuiString>& names) {
    names.clear();
    // The list is already empty here, so a null file name means no macros.
    if (!sources.macroListFile) return;
    const Json::Value list = LoadFrom(sources.userDataFolder, sources.macroListFile);
    const Json::Value& info = JsonMember(list, "MacroInfo");
    if (!info.isArray()) return;
    for (Json::ArrayIndex i = 0; i < info.size(); ++i) names.push_back(JsonDuiString(info[i], "MacroName"));
}

void LoadDefaultNames(const NameListSources& sources, DeviceNameLists& lists) {
    const Json::Value defaults = LoadFrom(sources.defaultDataFolder, kDefaultLightFile);
    if (defaults.isNull()) return;
    const Json::Value& modes = RowOf(defaults, "DefaultLightName", sources.deviceClassRow);
    // An empty array is not null: it empties both lists, while a missing row keeps them.
    if (!modes.isNull()) {
        FillNames(modes, lists.lightModeNames);
        // Rebuilt from the same row as the names, so both lists keep equal length; a mode without
        // the flag counts as not visible.
        lists.lightModeVisible.clear();
        for (Json::ArrayIndex i = 0; i < modes.size(); ++i) {
            lists.lightModeVisible.push_back(JsonBool(modes[i], "visible", false) ? 1 : 0);
        }
    }
    const Json::Value& areas = RowOf(defaults, "AreaLightName", sources.deviceClassRow);
    if (!areas.isNull()) FillNames(areas, lists.areaNames);
}

void LoadCustomNames(const NameListSources& sources, DeviceNameLists& lists) {
    const Json::Value config = LoadFrom(sources.userDataFolder, kUserLightConfigFile);
    const Json::Value& custom = RowOf(config, "LightInfo", sources.deviceClassRow);
    if (!custom.isNull()) FillNames(custom, lists.customLightNames);
}

}  // namespace

void LoadDeviceNameLists(const NameListSources& sources, DeviceNameLists& lists) {
    LoadMacroNames(sources, lists.macroNames);
    LoadDefaultNames(sources, lists);
    LoadCustomNames(sources, lists);
}
