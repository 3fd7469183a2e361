#pragma once
// Messages that carry one number, built from a translated text.
#include "base/DuiString.h"

namespace DuiLib {
class CControlUI;
}

// The translated text with its one "%d" replaced by the number ("%%" gives "%"). A text that is no such
// format (no "%d", two of them, or any other conversion) is shown as it stands, a space and the number.
DuiLib::CDuiString FormatNumberedMessage(const DuiLib::CDuiString& translated, int number);

// Translates `key` through the hidden label (normally "str_test"), then formats it with the number. Without
// the label the key itself is formatted.
DuiLib::CDuiString BuildNumberedMessage(DuiLib::CControlUI* strTest, const DuiLib::CDuiString& key,
                                        int number);
