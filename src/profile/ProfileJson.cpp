/*
 * Gives writers a JSON path they can fill without checking types, and reads the light list into
 * fixed slots. The four public accessors differ only in the type they ask for and whether they go
 * by key or index; TypedMember and TypedElement do the work. They return references into the
 * caller's document, so calls can be nested to build a deep path, and what is assigned through
 * them changes that document.
 */
#include "profile/ProfileJson.h"

#include "profile/JsonAccess.h"
#include "profile/ProfileFields.h"

namespace {

Json::Value& MakeObject(Json::Value& parent) {
    // Indexing a Json::Value by key is an error when it holds a number, text or array, so such a
    // parent becomes an empty object first, and its old value is lost.
    if (!parent.isObject()) parent = Json::Value(Json::objectValue);
    return parent;
}

Json::Value& TypedMember(Json::Value& parent, const char* key, Json::ValueType type) {
    Json::Value& member = MakeObject(parent)[key];
    // A key not there before has just been created as null and becomes an empty container here. A
    // member of the right type keeps its content, which lets a writer change some values and leave
    // the others.
    if (member.type() != type) member = Json::Value(type);
    return member;
}

Json::Value& TypedElement(Json::Value& array, Json::ArrayIndex index, Json::ValueType type) {
    if (!array.isArray()) array = Json::Value(Json::arrayValue);
    // An index past the end lengthens the array: index 3 on an empty one gives size 4, with
    // elements 0-2 reading as null.
    Json::Value& element = array[index];
    if (element.type() != type) element = Json::Value(type);
    return element;
}

}  // namespace

Json::Value& ObjectMember(Json::Value& parent, const char* key) {
    return TypedMember(parent, key, Json::objectValue);
}

Json::Value& ArrayMember(Json::Value& parent, const char* key) {
    return TypedMember(parent, key, Json::arrayValue);
}

Json::Value& ObjectElement(Json::Value& array, Json::ArrayIndex index) {
    return TypedElement(array, index, Json::objectValue);
}

Json::Value& ArrayElement(Json::Value& array, Json::ArrayIndex index) {
    return TypedElement(array, index, Json::arrayValue);
}

void ParseLightListEntries(const Json::Value& list, std::vector<LightListEntry>& entries) {
    // The caller sets the number of slots through the size of entries; list elements beyond it are
    // ignored. With 3 slots and a single object in the list, Present becomes 1, 0, 0.
    for (size_t i = 0; i < entries.size(); ++i) {
        // Starting from a zeroed entry keeps values of an earlier parse from surviving in a slot
        // whose element is absent or not an object.
        LightListEntry entry{};
        const Json::Value& element = JsonElement(list, static_cast<Json::ArrayIndex>(i));
        if (element.isObject()) {
            ReadJsonRecord(element, kLightListFields, entry);
            entry.Present = 1;
        }
        entries[i] = entry;
    }
}
