// The shipped language list and text files: every listed entry can be applied, the two text files hold the
// same keys, and every English text is there and written in English.
#include <gtest/gtest.h>

#include <json/json.h>

#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>

#include "app/window/LanguageList.h"
#include "base/TextConvert.h"

namespace {

// Reads the two text files and the language list from disk and holds them against each other.
// Texts turns a file into a map from id to text, and Keys and Difference reduce two maps to the
// ids that one of them lacks. The list goes through ReadLanguageEntry and FindLanguageById, and
// each entry's file and text key are then looked up in the text files. The paths are relative, so
// the tests must run in the folder that holds skin and DefaultData.
std::map<std::string, std::string> Texts(const std::string& file) {
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_file(("skin/" + file).c_str());
    EXPECT_TRUE(result) << file << ": " << result.description();
    std::map<std::string, std::string> texts;
    for (pugi::xml_node node : doc.child("Language").children("Text")) {
        const std::string id = node.attribute("id").value();
        // emplace keeps the first text and reports false when the id is already in the map, which
        // is how a repeated id is noticed.
        EXPECT_TRUE(texts.emplace(id, node.attribute("value").value()).second) << file << " repeats " << id;
    }
    return texts;
}

// A file that can't be opened leaves the text empty, and the parse then fails the test. The check
// is an EXPECT because gtest's ASSERT macros can't be used in a function that returns a value.
Json::Value ShippedList() {
    std::ifstream in("DefaultData/Language.config", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Json::Value list;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const std::string s = text.str();
    EXPECT_TRUE(reader->parse(s.data(), s.data() + s.size(), &list, &errors)) << errors;
    return list;
}

std::set<std::string> Keys(const std::map<std::string, std::string>& texts) {
    std::set<std::string> keys;
    for (const auto& text : texts) keys.insert(text.first);
    return keys;
}

// Works in one direction only: with a = {x, y} and b = {y} it gives "x ", and the other way round
// nothing. A full comparison needs both calls.
std::string Difference(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::string missing;
    for (const std::string& key : a)
        if (!b.count(key)) missing += key + " ";
    return missing;
}

TEST(LanguageFiles, BothFilesHoldTheSameKeys) {
    const auto chinese = Keys(Texts("lan_cn.xml"));
    const auto english = Keys(Texts("lan_en.xml"));
    // Two files without any text would have equal key sets, so an empty result is ruled out first.
    EXPECT_FALSE(chinese.empty());
    EXPECT_EQ(Difference(chinese, english), "") << "missing from lan_en.xml";
    EXPECT_EQ(Difference(english, chinese), "") << "missing from lan_cn.xml";
}

bool IsAscii(const std::string& text) {
    // The bytes are taken as unsigned because a signed char holds the bytes of a UTF-8 sequence as
    // negative numbers, which would never reach 0x80.
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

// The arrow keys show arrows and the language list shows each language in its own name; anything else
// outside ASCII in the English file is an untranslated text.
TEST(LanguageFiles, EveryEnglishTextIsThereAndInEnglish) {
    // These ids are excused from the ASCII check only; their texts must still not be empty.
    const std::set<std::string> ownScript = {"keyboard_key_Right", "keyboard_key_Left",   "keyboard_key_Down",
                                             "keyboard_key_Up",    "language_zh_cn_text", "macro_rename_tip"};
    for (const auto& text : Texts("lan_en.xml")) {
        SCOPED_TRACE(text.first);
        EXPECT_FALSE(text.second.empty());
        if (!ownScript.count(text.first)) {
            EXPECT_TRUE(IsAscii(text.second)) << text.second;
        }
    }
}

TEST(LanguageFiles, EveryListedEntryCanBeAppliedAndIsOffered) {
    const Json::Value list = ShippedList();
    const auto chinese = Texts("lan_cn.xml");
    const auto english = Texts("lan_en.xml");
    const Json::Value& entries = list[LanguageNames::ListKey];
    ASSERT_TRUE(entries.isArray());
    // The loop below indexes two entries, so the count is asserted before it runs.
    ASSERT_EQ(entries.size(), 2u);
    const struct {
        int id;
        const wchar_t* file;
    } expected[] = {{2052, L"lan_cn.xml"}, {1033, L"lan_en.xml"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        LanguageEntry entry;
        ASSERT_TRUE(ReadLanguageEntry(list, i, entry));
        EXPECT_EQ(entry.id, expected[i].id);
        EXPECT_STREQ(entry.file.GetData(), expected[i].file);
        EXPECT_FALSE(entry.name.IsEmpty());
        // The search returns the first match, so getting i back also proves that no earlier entry
        // has the same id.
        EXPECT_EQ(FindLanguageById(list, static_cast<DWORD>(expected[i].id)), i);
        const Json::Value& text = entries[i][LanguageNames::TextKey];
        ASSERT_TRUE(text.isString());
        // The entry's text key is an id in the text files and has to be in both, since the list
        // can be shown in either language.
        EXPECT_TRUE(chinese.count(text.asString())) << text.asString();
        EXPECT_TRUE(english.count(text.asString())) << text.asString();
        Texts(WideToUtf8(entry.file.GetData()));  // parses
    }
}

}  // namespace
