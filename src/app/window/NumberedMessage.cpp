/*
 * Translates a key through a label, then puts the number in by hand once the text has passed a
 * format check; a text that fails gets the number appended, so the number is shown either way.
 */
#include "app/window/NumberedMessage.h"

#include <string>

#include "ui/UIControl.h"

using DuiLib::CDuiString;

namespace {

// True when the text holds exactly one "%d" and otherwise only "%%".
bool IsOneNumberFormat(const std::wstring& text) {
    int numbers = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'%') continue;
        if (i + 1 >= text.size()) return false;
        // The increment steps over the second character, so "%%d" is a literal "%" and a plain d,
        // which leaves the count at 0.
        const wchar_t next = text[++i];
        if (next == L'd') {
            ++numbers;
        } else if (next != L'%') {
            return false;
        }
    }
    return numbers == 1;
}

// The text is never handed to a printf-style function: it comes from a language file.
std::wstring Substitute(const std::wstring& text, int number) {
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'%' && i + 1 < text.size()) {
            const wchar_t next = text[++i];
            // After the check, only "%" can stand here besides d: "%d%%" with 50 gives "50%".
            out += next == L'd' ? std::to_wstring(number) : std::wstring(1, L'%');
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

CDuiString FormatNumberedMessage(const CDuiString& translated, int number) {
    const std::wstring text = translated.GetData();
    if (IsOneNumberFormat(text)) return CDuiString(Substitute(text, number).c_str());
    return CDuiString((text + L" " + std::to_wstring(number)).c_str());
}

CDuiString BuildNumberedMessage(DuiLib::CControlUI* strTest, const CDuiString& key, int number) {
    if (!strTest) return FormatNumberedMessage(key, number);
    // The label's former text is lost; it keeps the key after the call.
    strTest->SetText(key);
    return FormatNumberedMessage(strTest->GetText(), number);
}
