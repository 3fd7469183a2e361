#pragma once
// CVoice9170ControlUI: the headset's equaliser (13 preset options, 10 band sliders, the custom EQ name edit
// and list) with the microphone and monitor switches and levels. A passive panel: the main window handles
// its controls' notifications and the headset reads and sets it through the accessors below, none of which
// notifies. A missing control makes a setter do nothing and a getter answer -1, 0 or an empty text.
#include "base/DuiString.h"
#include "panels/ControlBinder.h"
#include "panels/Voice9170Controls.h"
#include "ui/UILib.h"

class CVoice9170ControlUI : public DuiLib::CHorizontalLayoutUI {
public:
    CVoice9170ControlUI();
    ~CVoice9170ControlUI() override;
    static DuiLib::CControlUI* CreateControl();

    // Found by the headset through this interface; the class name stays the layout's.
    LPVOID GetInterface(LPCTSTR pstrName) override;

    void SetDeviceKind(int kind) { m_kind = kind; }
    void EnableCustomEqLayout(bool enabled);
    void SelectEqPreset(int preset);
    int GetSelectedEqPreset() const { return m_selectedPreset; }
    void SetEqBandValue(int band, int value);
    int GetEqBandValue(int band);
    bool HasEqBand(int band);
    void SetMicInSelected(bool selected);
    void SetMicMoniterSelected(bool selected);
    // The option as the user left it; false when it is missing.
    bool IsMicInSelected();
    bool IsMicMoniterSelected();
    bool HasMicInOption();
    bool HasMicMoniterOption();
    void SetMicInValue(int value);
    int GetMicInValue();
    void SetMicMoniterValue(int value);
    int GetMicMoniterValue();
    void SetCustomEqName(const DuiLib::CDuiString& name);
    DuiLib::CDuiString GetCustomEqName();
    void AddCustomEqItem(const DuiLib::CDuiString& name);
    int GetCustomEqCurSel();
    int GetCustomEqCount();
    void SelectCustomEqItem(int index);
    void RemoveCustomEqItem(int index);
    void RemoveAllCustomEqItems();
    DuiLib::CDuiString GetCustomEqItemText(int index);

private:
    DuiLib::COptionUI* EqOption(int preset);
    DuiLib::CSliderUI* BandSlider(int band);
    DuiLib::CControlUI* CustomLayout();
    DuiLib::CSliderUI* MicInSlider();
    DuiLib::CSliderUI* MicMoniterSlider();
    DuiLib::COptionUI* MicInOption();
    DuiLib::COptionUI* MicMoniterOption();
    DuiLib::CEditUI* NameEdit();
    DuiLib::CComboUI* NameCombo();

    DuiLib::COptionUI* m_eqOption = nullptr;    // the preset option last looked up
    DuiLib::CSliderUI* m_bandSlider = nullptr;  // the band slider last looked up
    DuiLib::CControlUI* m_customLayout = nullptr;
    DuiLib::CSliderUI* m_micMoniterSlider = nullptr;
    DuiLib::CSliderUI* m_micInSlider = nullptr;
    DuiLib::COptionUI* m_micInOption = nullptr;
    DuiLib::COptionUI* m_micMoniterOption = nullptr;
    DuiLib::CEditUI* m_nameEdit = nullptr;
    DuiLib::CComboUI* m_nameCombo = nullptr;
    int m_kind = 0;
    int m_selectedPreset = 0;
    CControlBinder m_binder{VoicePanelNames::LayoutFile};
};
