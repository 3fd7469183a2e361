/*
 * Drives a switch and a set of numbered options inside one panel. Controls are looked up by name
 * through m_binder: the option layout and the switch are kept once found, and a lookup that fails
 * is tried again on the next call. The chosen number is held in m_selectedOption, apart from the
 * controls.
 */
#include "panels/MagicControlUI.h"

using namespace DuiLib;
using namespace MagicPanelNames;

CMagicControlUI::CMagicControlUI() = default;

CMagicControlUI::~CMagicControlUI() = default;

CControlUI* CMagicControlUI::CreateControl() { return new CMagicControlUI; }

LPVOID CMagicControlUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, Class) == 0) return this;
    return CHorizontalLayoutUI::GetInterface(pstrName);
}

CControlUI* CMagicControlUI::OptionLayout() {
    if (!m_optionLayout) m_optionLayout = m_binder.Find(this, MagicPanelNames::OptionLayout);
    return m_optionLayout;
}

COptionUI* CMagicControlUI::Option(int option) {
    m_option = m_binder.Find<COptionUI>(this, IndexedControlName(OptionPrefix, option), L"Option");
    return m_option;
}

COptionUI* CMagicControlUI::EnableOption() {
    if (!m_enableOption)
        m_enableOption = m_binder.Find<COptionUI>(this, MagicPanelNames::EnableOption, L"Option");
    return m_enableOption;
}

void CMagicControlUI::EnableMagicOptions(bool enabled) {
    if (CControlUI* layout = OptionLayout()) layout->SetEnabled(enabled);
}

void CMagicControlUI::SetMagicEnabled(bool enabled) {
    COptionUI* option = EnableOption();
    // Without the switch the option layout is left alone too, so the two do not drift apart.
    if (!option) return;
    option->Selected(enabled, false);
    EnableMagicOptions(enabled);
}

bool CMagicControlUI::IsMagicEnabled() {
    COptionUI* option = EnableOption();
    return option && option->IsSelected();
}

void CMagicControlUI::SelectMagicOption(int option) {
    for (int n = 1; n <= OptionCount; ++n) {
        if (COptionUI* found = Option(n)) found->Selected(false, false);
    }
    // Numbers outside 1 to 4 are stored as 0, which means none: 3 stays 3, while 5 becomes 0 and
    // leaves the options as the loop cleared them.
    m_selectedOption = option >= 1 && option <= OptionCount ? option : 0;
    if (m_selectedOption == 0) return;
    if (COptionUI* found = Option(m_selectedOption)) found->Selected(true, false);
}
