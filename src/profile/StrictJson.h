#pragma once
// The grammar check a user file passes before the JSON library parses it: strict JSON (one root value and
// nothing after it, no trailing commas, numbers only in their JSON form, no raw control characters inside
// strings), with // and /* */ comments allowed wherever white space is, and a UTF-8 byte order mark at the
// start. The library alone lets some of these through and silently drops what follows the root.
#include <string>

// Nesting deeper than this is refused.
constexpr int kMaxJsonDepth = 256;

bool IsStrictJsonText(const std::string& text);
