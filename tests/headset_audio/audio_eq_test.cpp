// The equaliser: presets, bands moved by hand, and the named custom settings with their band tables.
#include "AudioTestSupport.h"

#include "devices/audio/EqPresets.h"

namespace audiotest {
namespace {

class EqTest : public AudioTest {
protected:
    // The save count and the mark are set last, so `saves` and NewCalls() cover only what the test
    // itself does, not the many calls of the start-up.
    void SetUp() override {
        AudioTest::SetUp();
        BuildPanels();
        Init();
        audio->LoadFromProfile();
        audio->ShowOnPanels();
        saves = 0;
        mark = standIn.Calls().size();
    }
    std::vector<std::wstring> NewCalls() const { return CallsFrom(standIn.Calls(), mark); }
    // The start stops before the band number, so it matches all ten bands but not the equaliser's
    // switch, Enable_EQ_GFX.
    std::vector<std::wstring> BandSets() const {
        return CallsStartingWith(NewCalls(), L"set 16,1,0,1 EQ_Slider");
    }
    std::vector<int> Sliders() const {
        std::vector<int> values;
        for (int band = 0; band < 10; ++band) values.push_back(voice->GetEqBandValue(band));
        return values;
    }
    // The library counts bands from 1 to 10 while the panel's sliders run from 0 to 9: slider 3 is
    // EQ_Slider4.
    std::wstring Library(int band) const {
        return standIn.Value(kOutput, (L"EQ_Slider" + std::to_wstring(band)).c_str(), 0);
    }
    // The Stored helpers load the file into a new document each time, so they show what was
    // written and not what `doc` holds in memory.
    std::vector<DuiLib::CDuiString> StoredNames() {
        CHs9170Profiledata reread;
        reread.LoadProfile(DuiLib::CDuiString(profilePath.c_str()));
        return reread.GetCustomEqNames();
    }
    Json::Value StoredEntry() {
        CHs9170Profiledata reread;
        return reread.LoadProfile(DuiLib::CDuiString(profilePath.c_str()));
    }
    std::vector<int> StoredCustom(int index) {
        CHs9170Profiledata reread;
        reread.LoadProfile(DuiLib::CDuiString(profilePath.c_str()));
        return reread.GetCustomEqBandValues(index);
    }
    // Selecting the item changes only the panel; ApplyCustomEq is what sends its table to the
    // library.
    void SelectCustom(int index) {
        voice->SelectCustomEqItem(index);
        audio->ApplyCustomEq();
    }

    size_t mark = 0;
};

TEST_F(EqTest, PresetFiveSetsEveryBandToZeroWithTheEqualiserOn) {
    audio->SelectEqPreset(5);
    EXPECT_EQ(standIn.Value(kOutput, L"Enable_EQ_GFX", 0), L"1");
    for (int band = 1; band <= 10; ++band) EXPECT_EQ(Library(band), L"0") << band;
    EXPECT_EQ(BandSets().size(), 10u);
    EXPECT_EQ(Sliders(), std::vector<int>(10, 0));
    EXPECT_EQ(voice->GetSelectedEqPreset(), 5);
    // The custom layout is enabled for type 13 alone; a preset switches it off.
    EXPECT_FALSE(tree->pm.FindControl(VoicePanelNames::CustomEqLayout)->IsEnabled());
    EXPECT_EQ(Stored().EqType, 5);
    EXPECT_EQ(saves, 1);
}

TEST_F(EqTest, EveryPresetSendsItsTableInBandOrder) {
    for (int preset = 1; preset <= 12; ++preset) {
        SCOPED_TRACE(preset);
        // Moving the mark each round leaves only this preset's calls to compare.
        mark = standIn.Calls().size();
        audio->SelectEqPreset(preset);
        // The result is a pointer and is dereferenced unchecked, so the loop must stay within the
        // presets that have a table, 1 to 12; 13 is the custom setting.
        const std::array<int, 10>& bands = *EqPresetBands(preset);
        std::vector<std::wstring> expected;
        for (int band = 0; band < 10; ++band)
            expected.push_back(L"set 16,1,0,1 EQ_Slider" + std::to_wstring(band + 1) + L" - " +
                               std::to_wstring(bands[band]));
        EXPECT_EQ(BandSets(), expected);
        // The equaliser is switched on before the first band is sent.
        EXPECT_EQ(NewCalls().front(), L"set 16,1,0,1 Enable_EQ_GFX - 1");
        EXPECT_EQ(audio->EqBands(), std::vector<int>(bands.begin(), bands.end()));
    }
    CHs9170Profiledata reread;
    reread.LoadProfile(DuiLib::CDuiString(profilePath.c_str()));
    // The profile began with tables for indexes 0 to 4 only, so index 12 can be read back because
    // selecting the preset stored it.
    EXPECT_EQ(reread.GetEqBandValues(12), std::vector<int>({2, 1, -2, -4, -8, 4, 12, 16, 18, 15}));
}

TEST_F(EqTest, PresetsOutsideOneToThirteenDoNothing) {
    // 0 and 14 are the nearest values on either side of the valid range; neither may reach the
    // library, the save callback or the type in memory.
    for (int preset : {0, 14, -1}) audio->SelectEqPreset(preset);
    EXPECT_TRUE(NewCalls().empty());
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(audio->SystemSetStages().EqType, 4);
}

TEST_F(EqTest, CustomWithoutASelectedEqEnablesTheLayoutAndSendsNoBand) {
    // The set-up selected the profile's first custom EQ, so it has to be deselected to reach this
    // case.
    voice->SelectCustomEqItem(-1);
    audio->SelectEqPreset(13);
    EXPECT_TRUE(tree->pm.FindControl(VoicePanelNames::CustomEqLayout)->IsEnabled());
    EXPECT_EQ(voice->GetSelectedEqPreset(), 13);
    EXPECT_TRUE(NewCalls().empty());
    EXPECT_EQ(audio->SystemSetStages().EqType, 13);
    // The save callback ran once, yet the file still says 4: type 13 stays in memory until there
    // is a custom EQ to go with it.
    EXPECT_EQ(Stored().EqType, 4);
    EXPECT_EQ(saves, 1);
}

TEST_F(EqTest, CustomWithASelectedEqSendsItsTable) {
    // Item 1 is "Vocal", whose table is ten 2s; that is the 2 expected in the library and on the
    // sliders.
    voice->SelectCustomEqItem(1);
    audio->SelectEqPreset(13);
    EXPECT_EQ(BandSets().size(), 10u);
    EXPECT_EQ(Library(10), L"2");
    EXPECT_EQ(Sliders(), std::vector<int>(10, 2));
    EXPECT_EQ(Stored().EqType, 13);
    EXPECT_EQ(Stored().CustomEqSeletIndex, 1);
}

TEST_F(EqTest, MovingABandOfAPresetMakesTheCustomSettingInMemoryOnly) {
    ASSERT_EQ(audio->SystemSetStages().EqType, 4);
    voice->SelectCustomEqItem(0);
    // The new value is read from the slider, so it is set there first; SetEqBand takes only the
    // index. Slider 3 at -7 becomes EQ_Slider4 with -7.
    voice->SetEqBandValue(3, -7);
    audio->SetEqBand(3);
    EXPECT_EQ(NewCalls(), std::vector<std::wstring>{L"set 16,1,0,1 EQ_Slider4 - -7"});
    EXPECT_EQ(audio->SystemSetStages().EqType, 13);
    EXPECT_EQ(voice->GetSelectedEqPreset(), 13);
    // The selection goes from item 0 to none, so a save without a name cannot overwrite "Bass"
    // with the moved bands.
    EXPECT_EQ(voice->GetCustomEqCurSel(), -1);
    EXPECT_TRUE(tree->pm.FindControl(VoicePanelNames::CustomEqLayout)->IsEnabled());
    EXPECT_EQ(Stored().EqType, 4);
    EXPECT_EQ(saves, 0);
    // Valid bands are 0 to 9, so the two neighbours add no call to the one already logged.
    for (int band : {-1, 10}) audio->SetEqBand(band);
    EXPECT_EQ(NewCalls().size(), 1u);
}

TEST_F(EqTest, SavingANewNameAddsItsTableAndSelectsIt) {
    audio->SelectEqPreset(13);
    // The sliders get -5 to 4, a different value for each band, so a table stored out of order
    // would show.
    for (int band = 0; band < 10; ++band) voice->SetEqBandValue(band, band - 5);
    voice->SetCustomEqName(L"Night");
    // The calls made by choosing type 13 are left behind, so that BandSets() below speaks only for
    // the save.
    mark = standIn.Calls().size();
    EXPECT_EQ(audio->SaveCustomEq(), 1);
    EXPECT_EQ(voice->GetCustomEqCount(), 4);
    EXPECT_EQ(voice->GetCustomEqCurSel(), 3);
    EXPECT_EQ(voice->GetCustomEqItemText(3), DuiLib::CDuiString(L"Night"));
    EXPECT_TRUE(voice->GetCustomEqName().IsEmpty());
    EXPECT_EQ(StoredNames().size(), 4u);
    EXPECT_EQ(StoredCustom(3), std::vector<int>({-5, -4, -3, -2, -1, 0, 1, 2, 3, 4}));
    EXPECT_EQ(Stored().CustomEqSeletIndex, 3);
    // Nothing new goes to the library: the bands went as they moved.
    EXPECT_TRUE(BandSets().empty());
}

TEST_F(EqTest, SavingWithoutANameUpdatesTheSelectedEq) {
    // The sliders still show preset 4's stored bands: what they show is what is kept.
    voice->SelectCustomEqItem(2);
    voice->SetEqBandValue(0, 9);
    // SaveCustomEq answers 1 when it stored something, 0 when the name is already taken and -1
    // when there was nothing to save or no room.
    EXPECT_EQ(audio->SaveCustomEq(), 1);
    // Only slider 0 was moved, so the other nine keep the 4s of preset 4 and replace the 3s "Game"
    // had.
    EXPECT_EQ(StoredCustom(2), std::vector<int>({9, 4, 4, 4, 4, 4, 4, 4, 4, 4}));
    EXPECT_EQ(Stored().CustomEqSeletIndex, 2);
    voice->SelectCustomEqItem(-1);
    EXPECT_EQ(audio->SaveCustomEq(), -1);
}

TEST_F(EqTest, ANameDifferingOnlyInCaseIsRefusedAndATwentyFirstIsNotSaved) {
    voice->SetCustomEqName(L"bASS");
    EXPECT_EQ(audio->SaveCustomEq(), 0);
    EXPECT_EQ(voice->GetCustomEqCount(), 3);
    // The profile brings three EQs and the loop adds 17, which makes the 20 that are allowed.
    for (int n = 4; n <= 20; ++n) {
        voice->SetCustomEqName((L"Eq" + std::to_wstring(n)).c_str());
        ASSERT_EQ(audio->SaveCustomEq(), 1) << n;
    }
    voice->SetCustomEqName(L"One more");
    EXPECT_EQ(audio->SaveCustomEq(), -1);
    EXPECT_EQ(StoredNames().size(), 20u);
    EXPECT_EQ(voice->GetCustomEqCount(), 20);
}

TEST_F(EqTest, DeletingTheMiddleOfThreeKeepsNamesAndTablesPaired) {
    // Applying "Vocal" first puts its 2s into the library, so the check at the end can tell that
    // deleting left them there.
    SelectCustom(1);
    mark = standIn.Calls().size();
    voice->SelectCustomEqItem(1);
    audio->DeleteCustomEq();
    const std::vector<DuiLib::CDuiString> names = StoredNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], DuiLib::CDuiString(L"Bass"));
    EXPECT_EQ(names[1], DuiLib::CDuiString(L"Game"));
    EXPECT_EQ(StoredCustom(0), std::vector<int>(10, 1));
    // "Game" moves from index 1+1 to index 1 and must bring its 3s along; 2s here would mean that
    // only the name was removed.
    EXPECT_EQ(StoredCustom(1), std::vector<int>(10, 3));
    EXPECT_EQ(StoredEntry()["CustomEQHzValueInfo"].size(), 2u);
    EXPECT_EQ(voice->GetCustomEqCurSel(), 0);
    EXPECT_EQ(voice->GetCustomEqCount(), 2);
    EXPECT_EQ(Sliders(), std::vector<int>(10, 1));
    EXPECT_EQ(Stored().CustomEqSeletIndex, 0);
    // The library keeps the deleted setting's bands.
    EXPECT_TRUE(NewCalls().empty());
    EXPECT_EQ(Library(1), L"2");
}

TEST_F(EqTest, DeletingTheOnlyEqFallsBackToPresetOne) {
    ReloadProfile(HeadsetProfileText());
    // Item 0 is deleted each time because the rest move up: "Bass" goes, then "Vocal", and "Game"
    // is left.
    for (int i = 0; i < 2; ++i) {
        voice->SelectCustomEqItem(0);
        audio->DeleteCustomEq();
    }
    ASSERT_EQ(voice->GetCustomEqCount(), 1);
    voice->SelectCustomEqItem(0);
    audio->DeleteCustomEq();
    EXPECT_EQ(voice->GetCustomEqCount(), 0);
    EXPECT_EQ(voice->GetSelectedEqPreset(), 1);
    EXPECT_FALSE(tree->pm.FindControl(VoicePanelNames::CustomEqLayout)->IsEnabled());
    // Preset 1's stored table, not the built-in one.
    EXPECT_EQ(Sliders(), std::vector<int>(10, -1));
    EXPECT_EQ(Stored().EqType, 1);
    EXPECT_TRUE(StoredNames().empty());
    EXPECT_EQ(StoredEntry()["CustomEQHzValueInfo"].size(), 0u);
    EXPECT_EQ(StoredEntry()["CustomEQNameInfo"].size(), 0u);
    EXPECT_TRUE(BandSets().empty());
    audio->DeleteCustomEq();  // nothing selected: nothing happens
    EXPECT_EQ(Stored().EqType, 1);
}

TEST_F(EqTest, WithoutPanelsTheEqOperationsSkipThem) {
    audio->SetPanels(nullptr, nullptr);
    audio->SelectEqPreset(3);
    // Preset 3's first band is 10, so the table still reaches the library without a panel to show
    // it.
    EXPECT_EQ(Library(1), L"10");
    audio->SetEqBand(2);
    EXPECT_EQ(audio->SystemSetStages().EqType, 13);
    // The name and the selection come from the panel, so without one there is nothing to save, and
    // the three stored names stay.
    EXPECT_EQ(audio->SaveCustomEq(), -1);
    audio->DeleteCustomEq();
    audio->ApplyCustomEq();
    EXPECT_EQ(StoredNames().size(), 3u);
}

}  // namespace
}  // namespace audiotest
