// The key button's user tool tip: a title (the key's name) over a text (what it does now).
#include <gtest/gtest.h>

#include "controls/DeviceKeyButtonUI.h"
#include "ui/UIToolTip.h"

using namespace DuiLib;

namespace {

TEST(KeyButtonToolTip, UserTitleAndTextAreWhatTheTipShows) {
    CDeviceKeyButtonUI key;
    key.SetToolTip(L"logo");
    CDuiString title, text;
    ASSERT_TRUE(GetControlToolTip(&key, nullptr, title, text));
    EXPECT_EQ(title, L"");
    EXPECT_EQ(text, L"logo");  // until the page gives it a caption, the skin's tooltip shows

    key.SetUserToolTitle(L"Logo");
    key.SetUserToolText(L"Light set\nOverall light set Wave");
    EXPECT_EQ(key.GetUserToolTitle(), L"Logo");
    EXPECT_EQ(key.GetUserToolText(), L"Light set\nOverall light set Wave");
    ASSERT_TRUE(GetControlToolTip(&key, nullptr, title, text));
    EXPECT_EQ(title, L"Logo");
    EXPECT_EQ(text, L"Light set\nOverall light set Wave");
    // The skin's tooltip still names the button: the logo button is found by it.
    EXPECT_EQ(key.GetToolTip(), L"logo");
}

}  // namespace
