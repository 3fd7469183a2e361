#pragma once
// CMagicControlUI: the headset's voice-effect switch and its four type options. A passive panel: the main
// window handles its options' notifications and the headset sets it through the accessors below, none of
// which notifies. A missing control makes a setter do nothing and a getter answer false.
#include "panels/ControlBinder.h"
#include "panels/MagicControls.h"
#include "ui/UILib.h"

class CMagicControlUI : public DuiLib::CHorizontalLayoutUI {
public:
    CMagicControlUI();
    ~CMagicControlUI() override;
    static DuiLib::CControlUI* CreateControl();

    // Found by the headset through this interface; the class name stays the layout's.
    LPVOID GetInterface(LPCTSTR pstrName) override;

    void SetDeviceKind(int kind) { m_kind = kind; }
    void EnableMagicOptions(bool enabled);
    void SetMagicEnabled(bool enabled);
    bool IsMagicEnabled();
    void SelectMagicOption(int option);
    int GetSelectedMagicOption() const { return m_selectedOption; }

private:
    DuiLib::CControlUI* OptionLayout();
    DuiLib::COptionUI* Option(int option);
    DuiLib::COptionUI* EnableOption();

    DuiLib::CControlUI* m_optionLayout = nullptr;
    DuiLib::COptionUI* m_option = nullptr;  // the type option last looked up
    DuiLib::COptionUI* m_enableOption = nullptr;
    int m_kind = 0;
    int m_selectedOption = 0;
    CControlBinder m_binder{MagicPanelNames::LayoutFile};
};
