// Picking guns and bullets: the clamps at both ends, the options and the page that follow, and that
// nothing the panel does from code sends a notification.
#include "ShootPanelSupport.h"

using namespace shoottest;
using namespace ShootPanelNames;

namespace {

// Guns and bullets are picked through the panel's methods, and the outcome is read from the
// options, the index label, the picture page and the edits. A bullet pick loads that bullet's
// values, while a gun pick changes the gun and its picture and leaves the edits until
// LoadCurrentBullet runs. The recorder joins at the end of Bind, so a test sees only the
// notifications its own calls cause.
class ShootSelect : public ShootPanelTest {
protected:
    // Counts the ticked options of a set. Together with the check that the chosen one is ticked, a
    // count of 1 proves that no earlier pick stayed ticked.
    int SelectedCount(const wchar_t* prefix, int count) {
        int selected = 0;
        for (int n = 0; n < count; ++n) {
            if (Option(IndexedControlName(prefix, n).GetData())->IsSelected()) ++selected;
        }
        return selected;
    }
};

TEST_F(ShootSelect, BulletIsClampedAndShownOneBased) {
    Bind();
    const struct {
        int asked, selected;
        // Valid bullets are 0 to 29 and the label adds one: asking for 30 gives bullet 29, shown
        // as "30".
        const wchar_t* shown;
    } cases[] = {{30, 29, L"30"}, {-4, 0, L"1"}, {5, 5, L"6"}, {29, 29, L"30"}, {0, 0, L"1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        panel->SelectBullet(c.asked);
        EXPECT_EQ(panel->GetCurrentBullet(), c.selected);
        EXPECT_EQ(Text(BulletIndexLabel), c.shown);
        EXPECT_TRUE(panel->IsBulletOptionSelected(c.selected));
        EXPECT_EQ(SelectedCount(BulletOptionPrefix, BulletCount), 1);
    }
}

TEST_F(ShootSelect, PreviousAndNextStopAtTheEnds) {
    Bind();
    panel->SelectBullet(0);
    panel->SelectPrevBullet();
    EXPECT_EQ(panel->GetCurrentBullet(), 0);
    panel->SelectNextBullet();
    EXPECT_EQ(panel->GetCurrentBullet(), 1);
    panel->SelectBullet(29);
    // Already at the last bullet, so the step is ignored and does not wrap round to 0.
    panel->SelectNextBullet();
    EXPECT_EQ(panel->GetCurrentBullet(), 29);
    EXPECT_EQ(Text(BulletIndexLabel), L"30");
    panel->SelectPrevBullet();
    EXPECT_EQ(panel->GetCurrentBullet(), 28);
}

TEST_F(ShootSelect, GunIsClampedAndItsPictureShown) {
    Bind();
    auto* pictures = static_cast<DuiLib::CTabLayoutUI*>(tree.Find(ImageSwitch)->GetInterface(L"TabLayout"));
    // Valid guns are 0 to 3, so 7 ends at 3 and -2 at 0.
    const struct { int asked, selected; } cases[] = {{7, 3}, {-2, 0}, {2, 2}, {3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        panel->SelectGun(c.asked);
        EXPECT_EQ(panel->GetCurrentGun(), c.selected);
        EXPECT_EQ(pictures->GetCurSel(), c.selected);
        EXPECT_TRUE(panel->IsGunOptionSelected(c.selected));
        EXPECT_EQ(SelectedCount(GunOptionPrefix, GunCount), 1);
    }
    EXPECT_FALSE(panel->IsGunOptionSelected(0));
    // The last pick was gun 3. The queries do not clamp: 4 and 30 lie just past the ends and give
    // false, although picking them would select the last entry.
    EXPECT_FALSE(panel->IsGunOptionSelected(4));
    EXPECT_FALSE(panel->IsBulletOptionSelected(30));
}

TEST_F(ShootSelect, AGunShowsItsOwnBulletOnlyAfterLoading) {
    Bind();
    panel->SelectBullet(4);
    EXPECT_EQ(Text(XEdit), L"104");  // gun 0: 100 + bullet
    panel->SelectGun(2);
    EXPECT_EQ(Text(XEdit), L"104");  // the window follows a gun pick with the load
    panel->LoadCurrentBullet();
    // Gun 2 has seed 120, so bullet 4 moves by 120 + 4 = 124; its vertical amount and delay, 4 and
    // 50 + 4, are the same in every default gun.
    EXPECT_EQ(Text(XEdit), L"124");
    EXPECT_EQ(Text(YEdit), L"4");
    EXPECT_EQ(Text(DelayEdit), L"54");
}

TEST_F(ShootSelect, NothingDoneFromCodeNotifies) {
    Bind();
    panel->SelectGun(2);
    panel->LoadCurrentBullet();
    panel->SelectBullet(7);
    panel->SelectNextBullet();
    panel->SelectPrevBullet();
    panel->ResetCurrentGun();
    Type(XEdit, L"9");
    panel->SaveCurrentBullet();
    panel->UpdateXDirectionText();
    panel->UpdateYDirectionText();
    // The message is built only when the check fails, and then the list has a first note to name.
    EXPECT_TRUE(notes.notes.empty()) << notes.notes.size() << " notes, the first from "
                                     << std::string(notes.notes[0].sender.begin(),
                                                    notes.notes[0].sender.end());
}

}  // namespace
