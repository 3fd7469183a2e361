#pragma once
// The grammar check a user file passes before the JSON library parses it: strict JSON (one root value and
// nothing after it, no trailing commas, numbers only in their JSON form, no raw control characters inside
// strings), with // and /* */ comments allowed wherever white space is, and a UTF-8 byte order mark at the
// start. The library alone lets some of these through and silently drops what follows the root.
#include <string>

// Nesting deeper than this is refused.
constexpr int kMaxJsonDepth = 256;

bool IsStrictJsonText(const std::string& text);

// How far a reader that wants only the first elements of the root object's array member must go.
enum class JsonArrayHead {
    Short,       // the member holds at most the limit (or is missing, or no array): read the whole document
    Long,        // the first limit + 1 elements are well formed: the array is longer than the limit
    Unfinished,  // the text ended, or broke, before either was known
};

// Walks the root object of `text` as IsStrictJsonText would, up to the member named `key` (its first
// occurrence, spelt without escapes) and through its first limit + 1 elements, never further. For Long,
// [arrayStart, headEnd) is the array's '[' and its first `limit` elements with what lies between them.
JsonArrayHead ScanJsonArrayHead(const std::string& text, const std::string& key, size_t limit,
                                size_t& arrayStart, size_t& headEnd);
