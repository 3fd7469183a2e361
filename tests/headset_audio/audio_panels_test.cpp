// The two headset panels: their layouts, their accessors with controls missing, and a refresh that
// notifies nothing.
#include <pugixml.hpp>
#include <set>

#include "AudioTestSupport.h"
#include "common/LayoutCheck.h"

namespace audiotest {
namespace {

class PanelTest : public AudioTest {};

// Each character is cut to one byte, which is right only for ASCII such as control and file names.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The path is relative, so the test must run in the folder that holds skin. A failed load is
// reported but does not stop the test; the empty document then fails the name checks too.
pugi::xml_document LoadSkin(const wchar_t* file) {
    pugi::xml_document doc;
    const std::string path = "skin/" + Narrow(file);
    EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    return doc;
}

bool HasName(const pugi::xml_document& doc, const std::wstring& name) {
    const std::string n = Narrow(name);
    // The search covers the whole tree. A node without a name attribute gives an empty string, so
    // it cannot match a real name.
    return doc.find_node([&](pugi::xml_node node) { return n == node.attribute("name").value(); });
}

TEST(HeadsetPanelLayouts, HoldEveryControlTheProgramFinds) {
    const pugi::xml_document voice = LoadSkin(VoicePanelNames::LayoutFile);
    for (const wchar_t* name : VoicePanelNames::Singles) EXPECT_TRUE(HasName(voice, name)) << Narrow(name);
    // Preset options are numbered from 1 and band sliders from 0, so the two loops have different
    // bounds.
    for (int n = 1; n <= VoicePanelNames::EqPresetCount; ++n)
        EXPECT_TRUE(HasName(voice, VoicePanelNames::EqOptionPrefix + std::to_wstring(n))) << n;
    for (int n = 0; n < VoicePanelNames::EqBandCount; ++n)
        EXPECT_TRUE(HasName(voice, VoicePanelNames::EqBandSliderPrefix + std::to_wstring(n))) << n;
    EXPECT_TRUE(HasName(voice, VoicePanelNames::Instance));
    const pugi::xml_document magic = LoadSkin(MagicPanelNames::LayoutFile);
    for (const wchar_t* name : MagicPanelNames::Singles) EXPECT_TRUE(HasName(magic, name)) << Narrow(name);
    for (int n = 1; n <= MagicPanelNames::OptionCount; ++n)
        EXPECT_TRUE(HasName(magic, MagicPanelNames::OptionPrefix + std::to_wstring(n))) << n;
    EXPECT_TRUE(HasName(magic, MagicPanelNames::Instance));
}

TEST(HeadsetPanelLayouts, EveryTextKeyHasAText) {
    std::set<std::string> ids;
    const pugi::xml_document language = LoadSkin(L"lan_cn.xml");
    for (pugi::xml_node text : language.child("Language").children("Text"))
        ids.insert(text.attribute("id").value());
    int keys = 0;
    for (const wchar_t* layout : {VoicePanelNames::LayoutFile, MagicPanelNames::LayoutFile}) {
        const pugi::xml_document doc = LoadSkin(layout);
        for (pugi::xpath_node n : doc.select_nodes("//*[@text]")) {
            // With resourcetext="false" the text is shown as written and is no key into the
            // language file.
            if (std::string(n.node().attribute("resourcetext").value()) == "false") continue;
            const std::string key = n.node().attribute("text").value();
            EXPECT_TRUE(ids.count(key)) << "no text for " << key;
            ++keys;
        }
    }
    // Without this the test would pass unnoticed if the query found no text at all.
    EXPECT_GT(keys, 0);
}

TEST_F(PanelTest, BothLayoutsFitAtTheirSize) {
    for (const wchar_t* layout : {VoicePanelNames::LayoutFile, MagicPanelNames::LayoutFile}) {
        SCOPED_TRACE(Narrow(layout));
        DuiLib::CPaintManagerUI::SetResourcePath(GetProgramFolder() + L"skin\\");
        DuiLib::CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml");
        RegisterPanelControls();
        // 96 is 100 percent scaling and 144 is 150 percent. Each gets a tree of its own, so no
        // size from the first carries over into the second.
        for (int dpi : {96, 144}) {
            testsupport::DetachedTree layoutTree;
            testsupport::BuildAt(layoutTree, layout, 860, 460, dpi);
            ASSERT_NE(layoutTree.root, nullptr);
            const auto faults = testsupport::CheckLayout(layoutTree.root);
            EXPECT_TRUE(faults.empty()) << testsupport::Describe(faults);
        }
    }
}

TEST_F(PanelTest, PresetAndOptionSelectionsOutsideTheirRangeSelectNone) {
    BuildPanels();
    for (int preset : {0, 14, -3}) {
        SCOPED_TRACE(preset);
        // Preset 7 is selected first so that there is something to clear; a call that merely
        // ignored the bad value would still answer 7.
        voice->SelectEqPreset(7);
        voice->SelectEqPreset(preset);
        EXPECT_EQ(voice->GetSelectedEqPreset(), 0);
        for (int n = 1; n <= 13; ++n) {
            auto* option = static_cast<DuiLib::COptionUI*>(
                tree->pm.FindControl((VoicePanelNames::EqOptionPrefix + std::to_wstring(n)).c_str()));
            EXPECT_FALSE(option->IsSelected()) << n;
        }
    }
    magic->SelectMagicOption(2);
    // 5 lies outside the options, so option 2 loses its selection instead of keeping it.
    magic->SelectMagicOption(5);
    EXPECT_EQ(magic->GetSelectedMagicOption(), 0);
    EXPECT_FALSE(static_cast<DuiLib::COptionUI*>(tree->pm.FindControl(L"magic_option_2"))->IsSelected());
}

TEST_F(PanelTest, SelectingNoCustomEqClearsTheSelectionAndTheName) {
    BuildPanels();
    voice->AddCustomEqItem(L"A");
    voice->AddCustomEqItem(L"B");
    voice->SelectCustomEqItem(1);
    voice->SetCustomEqName(L"typed");
    // Selecting none also wipes a name that was being typed, so it cannot be used by a later save.
    voice->SelectCustomEqItem(-1);
    EXPECT_EQ(voice->GetCustomEqCurSel(), -1);
    EXPECT_TRUE(voice->GetCustomEqName().IsEmpty());
    EXPECT_EQ(voice->GetCustomEqItemText(1), DuiLib::CDuiString(L"B"));
    EXPECT_TRUE(voice->GetCustomEqItemText(2).IsEmpty());
    // Removing the first item moves "B" from index 1 to 0; callers must not keep an index across a
    // removal.
    voice->RemoveCustomEqItem(0);
    EXPECT_EQ(voice->GetCustomEqItemText(0), DuiLib::CDuiString(L"B"));
    voice->RemoveAllCustomEqItems();
    EXPECT_EQ(voice->GetCustomEqCount(), 0);
}

// Each row: a layout lacking some controls, and what the accessors then answer.
TEST_F(PanelTest, MissingControlsAnswerTheirFallbacks) {
    // The voice panel has no controls in it at all; the voice-effect panel has its option layout
    // but not its switch.
    BuildPanels(
        L"<VerticalLayout><Voice9170Control name=\"Voice9170ControlItem\"/>"
        L"<MagicControl name=\"MagicControlItem\"><HorizontalLayout name=\"magic_option_layout\"/>"
        L"</MagicControl></VerticalLayout>");
    ASSERT_NE(voice, nullptr);
    ASSERT_NE(magic, nullptr);
    // None of these setters may crash, and what they set is lost: the getters below answer -1, 0,
    // empty or false.
    voice->AddCustomEqItem(L"lost");
    voice->SelectCustomEqItem(0);
    voice->RemoveCustomEqItem(0);
    voice->RemoveAllCustomEqItems();
    voice->SetCustomEqName(L"x");
    voice->EnableCustomEqLayout(true);
    voice->SetMicInSelected(true);
    voice->SetMicInValue(10);
    voice->SetEqBandValue(0, 3);
    voice->SelectEqPreset(4);
    EXPECT_EQ(voice->GetCustomEqCurSel(), -1);
    EXPECT_EQ(voice->GetCustomEqCount(), 0);
    EXPECT_TRUE(voice->GetCustomEqItemText(0).IsEmpty());
    EXPECT_TRUE(voice->GetCustomEqName().IsEmpty());
    EXPECT_EQ(voice->GetMicInValue(), -1);
    EXPECT_EQ(voice->GetMicMoniterValue(), -1);
    EXPECT_FALSE(voice->IsMicInSelected());
    for (int band = 0; band < 10; ++band) EXPECT_EQ(voice->GetEqBandValue(band), -1) << band;
    // There is no option control to ask, so the 4 must come from the number the panel keeps
    // itself.
    EXPECT_EQ(voice->GetSelectedEqPreset(), 4);
    // Without its switch the voice-effect panel leaves the type layout as it was.
    magic->EnableMagicOptions(false);
    magic->SetMagicEnabled(true);
    EXPECT_FALSE(tree->pm.FindControl(MagicPanelNames::OptionLayout)->IsEnabled());
    EXPECT_FALSE(magic->IsMagicEnabled());
    magic->EnableMagicOptions(true);
    EXPECT_TRUE(tree->pm.FindControl(MagicPanelNames::OptionLayout)->IsEnabled());
}

TEST_F(PanelTest, ARefreshAndEveryOperationOnThePanelsNotifyNothing) {
    BuildPanels();
    Init();
    audio->LoadFromProfile();
    // What building and loading notified is dropped here; from now on no note may arrive. This
    // matters because a notification from a program-made change would look like the user's own
    // action.
    notes.notes.clear();
    audio->ShowOnPanels();
    voice->SelectCustomEqItem(2);
    audio->SelectEqPreset(13);
    // Going from 13 back to a preset covers both directions of enabling and disabling the custom
    // layout.
    audio->SelectEqPreset(6);
    voice->SetEqBandValue(1, 5);
    audio->SetEqBand(1);
    voice->SetCustomEqName(L"New");
    audio->SaveCustomEq();
    audio->DeleteCustomEq();
    // The toggles act on what the panel's switch shows, so it is changed before the call, as a
    // click would do.
    voice->SetMicInSelected(false);
    audio->ToggleMicIn();
    audio->ApplyMicInVolume();
    audio->ToggleMicMoniter();
    audio->ApplyMicMoniterVolume();
    audio->SetMagicVoiceType(4);
    audio->ToggleMagicVoice();
    std::wstring seen;
    // The senders and types are joined only so that a failure names the controls that notified.
    for (const testsupport::Note& n : notes.notes) seen += n.sender + L":" + n.type + L" ";
    EXPECT_TRUE(notes.notes.empty()) << Narrow(seen);
}

TEST_F(PanelTest, ARefreshShowsTheProfilesValues) {
    BuildPanels();
    // The library is not set up here, so the values shown are the profile's own: the microphone
    // stands at 75, not at the 56 the library would give.
    audio->LoadFromProfile();
    audio->ShowOnPanels();
    EXPECT_EQ(voice->GetSelectedEqPreset(), 4);
    EXPECT_EQ(voice->GetCustomEqCount(), 3);
    EXPECT_EQ(voice->GetCustomEqItemText(2), DuiLib::CDuiString(L"Game"));
    EXPECT_EQ(voice->GetCustomEqCurSel(), 0);
    EXPECT_FALSE(tree->pm.FindControl(VoicePanelNames::CustomEqLayout)->IsEnabled());
    EXPECT_EQ(voice->GetEqBandValue(9), 4);  // preset 4's stored table
    EXPECT_TRUE(voice->IsMicInSelected());
    EXPECT_EQ(voice->GetMicInValue(), 75);
    EXPECT_FALSE(voice->IsMicMoniterSelected());
    EXPECT_EQ(voice->GetMicMoniterValue(), 40);
    EXPECT_FALSE(magic->IsMagicEnabled());
    EXPECT_EQ(magic->GetSelectedMagicOption(), 2);
    EXPECT_FALSE(tree->pm.FindControl(MagicPanelNames::OptionLayout)->IsEnabled());
}

}  // namespace
}  // namespace audiotest
