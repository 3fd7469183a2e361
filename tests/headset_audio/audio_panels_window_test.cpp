// Both headset panels in one real window 1000 wide, filled by the audio settings from a profile and the
// library's stand-in as the headset's page would be; the picture is written as
// screens/headset_audio_panels.png and checked as a user would see it.
#include "AudioTestSupport.h"
#include "base/TextConvert.h"
#include "common/LayoutCheck.h"
#include "common/MessagePump.h"
#include "common/WindowShot.h"

namespace audiotest {
namespace {

const wchar_t* const kPanels =
    L"<Window size=\"1000,600\">"
    L"<Font id=\"0\" name=\"Microsoft YaHei\" size=\"13\" default=\"true\"/>"
    L"<VerticalLayout bkcolor=\"#FF15171B\" childpadding=\"6\">"
    L"<VerticalLayout height=\"440\"><Include "
    L"source=\"XML\\CustomControlXML\\Voice9170Control.xml\"/></VerticalLayout>"
    L"<Include source=\"XML\\CustomControlXML\\MagicControl.xml\"/>"
    L"</VerticalLayout></Window>";

class CPanelsWnd : public DuiLib::WindowImplBase {
protected:
    LPCTSTR GetWndClassName() const override { return L"RX7KAHeadsetAudioPanels"; }
    DuiLib::CDuiString GetSkinLayoutName() override { return kPanels; }
};

TEST_F(AudioTest, BothPanelsAreWholeAndDrawnWithTheLibrarysValues) {
    testsupport::ParkPointer();
    DuiLib::CPaintManagerUI::SetResourcePath(GetProgramFolder() + L"skin\\");
    ASSERT_TRUE(DuiLib::CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
    RegisterPanelControls();
    CPanelsWnd wnd;
    HWND hwnd = wnd.Create(nullptr, L"headset audio", WS_POPUP | WS_VISIBLE, 0, 0, 0, 1000, 600);
    ASSERT_NE(hwnd, nullptr);
    DuiLib::CPaintManagerUI* pm = wnd.GetPaintManager();
    voice = static_cast<CVoice9170ControlUI*>(
        pm->FindControl(VoicePanelNames::Instance)->GetInterface(VoicePanelNames::Class));
    magic = static_cast<CMagicControlUI*>(
        pm->FindControl(MagicPanelNames::Instance)->GetInterface(MagicPanelNames::Class));
    audio->SetPanels(voice, magic);
    // The custom setting with its second EQ, as the page shows it after connecting.
    std::string text = HeadsetProfileText();
    text.replace(text.find("\"EqType\":4,\"CustomEqSeletIndex\":0"), 33,
                 "\"EqType\":13,\"CustomEqSeletIndex\":1");
    ReloadProfile(text);
    audio->LoadFromProfile();
    Init();
    audio->ShowOnPanels();
    pm->NeedUpdate();
    InvalidateRect(hwnd, nullptr, TRUE);
    testsupport::PumpFor(300);

    testsupport::WindowShot shot(hwnd);
    EXPECT_TRUE(shot.SavePng(L"headset_audio_panels.png"));
    const auto faults = testsupport::CheckLayout(pm->GetRoot());
    EXPECT_TRUE(faults.empty()) << testsupport::Describe(faults);
    for (const auto& name : testsupport::LabelsWithoutText(shot, pm->GetRoot()))
        ADD_FAILURE() << "no text drawn: " << WideToUtf8(name.c_str());
    EXPECT_EQ(voice->GetMicInValue(), 56);
    EXPECT_EQ(voice->GetCustomEqItemText(voice->GetCustomEqCurSel()), DuiLib::CDuiString(L"Vocal"));
    EXPECT_TRUE(pm->FindControl(VoicePanelNames::CustomEqLayout)->IsEnabled());
    EXPECT_GT(shot.CountNear(voice->GetPos(), 0x1F2228, 0), 1000);

    DestroyWindow(hwnd);
    testsupport::PumpPending(3);
}

}  // namespace
}  // namespace audiotest
