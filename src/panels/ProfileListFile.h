#pragma once
// "ProfileList.ini": the profiles of one device category, in the order of the profile combo's items.
// Every value is read type-checked; an entry of the wrong shape reads as an empty name and id.
#include <json/json.h>

#include <string>

#include "base/DuiString.h"
#include "profile/ProfileFile.h"

// The keys of "ProfileList.ini"; an entry's name and id are the profile file's own "profilename" and
// "profileUUID" (ProfileKey).
namespace ProfileListKey {
constexpr char ProfileList[] = "profilelist";
constexpr char ProfileSelect[] = "profileselect";
constexpr char ProfileIsLink[] = "profileislink";
constexpr char ProfileLinkName[] = "profilelinkmame";
}  // namespace ProfileListKey

// A JSON object whose "profilelist", when present, is an array.
bool IsProfileListDocument(const Json::Value& document);

class CProfileListFile {
public:
    // Anything but a usable list leaves a null root: nothing of a missing or unusable file is edited.
    UserFileState Load(const std::wstring& path);

    int Count() const;
    DuiLib::CDuiString NameAt(int index) const;
    std::string IdAt(int index) const;
    // "profileselect", or 0 when it is missing or names no element.
    int Selected() const;

    // Replaces everything with one entry, selected.
    void Reset(const DuiLib::CDuiString& name, const std::string& id);
    // Appends an entry; its index.
    int Append(const DuiLib::CDuiString& name, const std::string& id);
    bool Remove(int index);
    void SetNameAt(int index, const DuiLib::CDuiString& name);
    void SetSelected(int index);
    bool HasId(const std::string& id) const;

    const Json::Value& Root() const { return m_root; }

private:
    const Json::Value& Entry(int index) const;
    Json::Value& EnsureList();

    Json::Value m_root;
};
