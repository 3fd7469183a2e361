#pragma once
// The styled JSON text of the program's files: members on their own lines indented by 3 spaces, short arrays
// of plain values on one line up to a right margin of 74, comments kept, non-ASCII text as \u escapes, a line
// end after the root. The layout is the one the JSON library's classic styled writer has always given these
// files; unlike that writer, a key holding a NUL character is written whole.
#include <json/json.h>

#include <string>

std::string StyledJsonText(const Json::Value& root);
