#pragma once
// Finding the named controls of one layout under the control built from it. A name the layout lacks is
// logged once per binder, with the layout file, so a skin that has drifted from the code shows in the log
// rather than as a control that silently does nothing.
#include <string>
#include <vector>

#include "base/DuiString.h"

namespace DuiLib {
class CControlUI;
}

// The hidden label of a page or window that translates a text key: set its text to the key, read the
// translation back.
inline constexpr wchar_t kTextTestLabel[] = L"text_test";

class CControlBinder {
public:
    explicit CControlBinder(const wchar_t* layoutFile = L"") : m_layoutFile(layoutFile ? layoutFile : L"") {}

    // The file the lookups are reported against; a device page learns its file only at set-up.
    void SetLayoutFile(const wchar_t* layoutFile) { m_layoutFile = layoutFile ? layoutFile : L""; }

    // The control named `name` under `root`. While `root` is in no paint manager's tree nothing can be
    // found and nothing is reported.
    DuiLib::CControlUI* Find(DuiLib::CControlUI* root, const wchar_t* name);
    // The same control seen through the interface `iface`; a control of another kind counts as missing.
    template <class T>
    T* Find(DuiLib::CControlUI* root, const wchar_t* name, const wchar_t* iface) {
        return static_cast<T*>(FindInterface(root, name, iface));
    }
    // Logs once per name the line "<layout file>: no <what> "<name>"". Lookups report through it; a page
    // that finds a control another way (a child by its class) reports through it too.
    void ReportMissing(const wchar_t* what, const wchar_t* name);

private:
    void* FindInterface(DuiLib::CControlUI* root, const wchar_t* name, const wchar_t* iface);
    bool Reported(const wchar_t* name) const;

    std::wstring m_layoutFile;
    std::vector<std::wstring> m_reported;
};

// "key_ComBox_check_" and 3 -> "key_ComBox_check_3": the names the layouts number.
DuiLib::CDuiString IndexedControlName(const wchar_t* prefix, int number);
