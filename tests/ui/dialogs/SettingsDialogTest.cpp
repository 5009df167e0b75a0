/*
 * Opens the settings dialog from the map and checks that its switches show the stored sound state,
 * write it back when pressed, and that its other buttons lead to the social page, the consent
 * window and the language dialog. The check box and the toggle group are also tested on small
 * objects of their own, away from the map. The toggle tests record each select and deselect event
 * in one list, so that order can be checked as well as number.
 */
#include "ui/dialogs/SettingsDialog.h"

#include "core/sound/SoundManager.h"
#include "platform/locale/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "support/ContentDriver.h"
#include "support/ScreenChecks.h"
#include "ui/consent/GDPRWindowController.h"
#include "ui/dialogs/CheckBox.h"
#include "ui/dialogs/ToggleGroup.h"
#include "ui/locale/LocaleDialog.h"
#include "ui/map/MapScreenFixture.h"

#include <string>
#include <vector>

namespace {

using game::CheckBox;
using game::PlayerPrefs;
using game::SettingsDialog;
using game::SoundManager;

class SettingsDialogTest : public test::MapScreenFixture {
protected:
    SettingsDialog* openFromMap() {
        open(game::MapType::MapDefault);
        plat::GameObject* button = findIn(menu->gameObject(), "SettingsButton");
        // EXPECT is used because ASSERT needs a function returning void; the null return below
        // lets the caller stop instead.
        EXPECT_NE(button, nullptr);
        if (!button) {
            return nullptr;
        }
        tapObject(*button);
        SettingsDialog* d = nullptr;
        EXPECT_TRUE(h.runUntil(
            [&] {
                d = dialog<SettingsDialog>();
                // Waits for the dialog to settle as well as exist, so that the caller can tap at
                // once.
                return d && d->isSettled();
            },
            300));
        return d;
    }
    std::string picture(CheckBox& box) { return box.image->picture(); }
    std::string link(const char* path) { return e.system<plat::Settings>().getString(path); }
};

TEST_F(SettingsDialogTest, TheMapsSettingsButtonOpensTheSwitchesAsStoredAndAPressFlipsAndStoresMusic) {
    // The two switches are stored in opposite states before the dialog opens, so swapped switches
    // or pictures that ignore the stored state would fail.
    SoundManager::shared().SetMusicOn(true);
    SoundManager::shared().SetSFXOn(false);
    SettingsDialog* d = openFromMap();
    ASSERT_NE(d, nullptr);
    EXPECT_SCREEN_OK(h, test::ScreenCheckOptions{{&d->gameObject()}, true, true, {}});
    EXPECT_EQ(picture(*d->musicCheck), d->musicCheck->stateON);
    EXPECT_EQ(picture(*d->sfxCheck), d->sfxCheck->stateOFF);
    EXPECT_EQ(d->localeName->text(), "English");
    EXPECT_FALSE(d->privacyButton->activeSelf());
    EXPECT_TRUE(d->privacyButtonForAndroid->activeSelf());

    tapObject(d->musicCheck->gameObject());
    EXPECT_FALSE(SoundManager::shared().IsMusicOn());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt(SoundManager::MUSIC_KEY, -1), 0);
    EXPECT_EQ(picture(*d->musicCheck), d->musicCheck->stateOFF);
    tapObject(d->musicCheck->gameObject());
    EXPECT_TRUE(SoundManager::shared().IsMusicOn());
    EXPECT_EQ(picture(*d->musicCheck), d->musicCheck->stateON);

    tapObject(d->sfxCheck->gameObject());
    EXPECT_TRUE(SoundManager::shared().IsSFXOn());
    EXPECT_EQ(picture(*d->sfxCheck), d->sfxCheck->stateON);
}

TEST_F(SettingsDialogTest, TheVoiceOverSwitchStoresItsPressButAlwaysShowsOff) {
    SettingsDialog* d = openFromMap();
    ASSERT_NE(d, nullptr);
    tapObject(d->voiceOverCheck->gameObject());
    // The press reaches the preference as 1, yet the manager still reports voice-over as off, and
    // the picture agrees with the manager and not with the stored value.
    EXPECT_EQ(PlayerPrefs::GetInt(SoundManager::VOICE_OVER_KEY, -1), 1);
    EXPECT_FALSE(SoundManager::shared().IsVoiceOverOn());
    EXPECT_EQ(picture(*d->voiceOverCheck), d->voiceOverCheck->stateOFF);
}

TEST_F(SettingsDialogTest, TheFollowButtonOpensTheSocialPageAndPrivacyTheConsentWindowAgain) {
    SettingsDialog* d = openFromMap();
    ASSERT_NE(d, nullptr);
    tapDialogButton(*d, "FollowButton");
    h.step();
    EXPECT_EQ(opener.opened(), (std::vector<std::string>{link("links.socialPage")}));

    plat::Prefs& prefs = e.system<plat::Prefs>();
    // Remembers the answer given during the boot, to compare once the window has been accepted a
    // second time.
    const int answer = prefs.getInt("cons", -1);
    tapDialogButton(*d, "PrivacyButtonAndroid");
    h.step(2);
    auto* window = e.findObjectOfType<game::GDPRWindowController>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->_acceptButton.get(), nullptr);
    test::ContentDriver(h).click(window->_acceptButton->gameObject());
    h.step(2);
    EXPECT_EQ(e.findObjectOfType<game::GDPRWindowController>(), nullptr);
    EXPECT_EQ(prefs.getInt("cons", -1), answer); // accepting again only closes it
}

TEST_F(SettingsDialogTest, TheLanguageButtonClosesTheDialogAndThenOpensTheLanguageDialog) {
    SettingsDialog* d = openFromMap();
    ASSERT_NE(d, nullptr);
    // A handle is needed because the dialog is destroyed during this test and the raw pointer
    // would not show it.
    plat::Handle<plat::GameObject> root(&d->gameObject());
    tapDialogButton(*d, "LocaleButton");
    game::LocaleDialog* locale = nullptr;
    ASSERT_TRUE(h.runUntil(
        [&] {
            locale = dialog<game::LocaleDialog>();
            return locale != nullptr;
        },
        300));
    // Gives the closed settings dialog two more frames to be released.
    h.step(2);
    EXPECT_FALSE(root); // the settings dialog was released
}

TEST_F(SettingsDialogTest, ACheckBoxWithoutCallbackOnlyLogs) {
    auto& go = e.createObject("Box", canvas);
    auto& image = go.addComponent<plat::Image>();
    auto& box = go.addComponent<CheckBox>();
    box.image = &image;
    box.stateON = "on";
    box.stateOFF = "off";
    // Sets the picture by hand. The click below must leave it alone: with no callback the box does
    // not flip itself.
    box.updateState(false);
    box.clicked();
    EXPECT_EQ(image.picture(), "off");
    EXPECT_TRUE(plat::Log::contains("1111, name: Box"));
    EXPECT_FALSE(plat::Log::contains("2222"));
}

// A toggle that records how it looks.
class LookToggle : public game::ToggleButton {
public:
    // The starting mark is neither state, so a toggle whose look was never updated can be told
    // apart.
    std::string look = "?";
    void UpdateSelectedState() override { look = "on"; }
    void UpdateDeselectedState() override { look = "off"; }
};

class LookGroup : public game::ToggleGroup<LookToggle> {
public:
    // Counts the Setup() calls, to show that Init() runs it once.
    int setups = 0;

protected:
    void Setup() override { ++setups; }
};

class ToggleGroupTest : public ::testing::Test {
protected:
    test::GameHarness h;
    plat::Engine& e = h.engine();
    LookGroup* group = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        auto& go = e.createObject("Group");
        group = &go.addComponent<LookGroup>();
        for (int i = 0; i < 3; ++i) {
            auto& b = e.createObject("B" + std::to_string(i), &go);
            // The toggle's own button field is not set here, so the toggle has to pick up this
            // Button from its object; press() clicks through that field.
            b.addComponent<plat::Button>();
            group->buttons.emplace_back(&b.addComponent<LookToggle>());
        }
        // A plus or a minus with the button's index goes into one shared list. Moving from button
        // 0 to button 2 thus reads "-0", "+2", which fixes the order.
        group->OnButtonSelected.add(
            [this](game::ToggleButton& b) { events.push_back("+" + std::to_string(b.index())); });
        group->OnButtonDeselected.add(
            [this](game::ToggleButton& b) { events.push_back("-" + std::to_string(b.index())); });
    }
    LookToggle& b(int i) { return *group->buttons[static_cast<std::size_t>(i)]; }
    void press(int i) { b(i).button->click(); }
};

TEST_F(ToggleGroupTest, InitWithMinusOneSelectsNoneAndRaisesNothing) {
    // Selecting none still refreshes the looks to "off", but raises no event.
    group->Init(-1);
    EXPECT_EQ(group->setups, 1);
    EXPECT_TRUE(events.empty());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(b(i).isSelected());
        EXPECT_EQ(b(i).look, "off");
    }
    group->Init(5); // out of range: none either
    EXPECT_TRUE(events.empty());
}

TEST_F(ToggleGroupTest, PressingAnotherButtonDeselectsTheSelectedOneFirst) {
    // The starting selection raises its event too, so "+0" is in the list before any press.
    group->Init(0);
    EXPECT_EQ(events, (std::vector<std::string>{"+0"}));
    press(2);
    EXPECT_EQ(events, (std::vector<std::string>{"+0", "-0", "+2"}));
    EXPECT_EQ(b(0).look, "off");
    EXPECT_EQ(b(2).look, "on");
}

TEST_F(ToggleGroupTest, PressingTheSelectedButtonDeselectsItOnlyWhenTheGroupMayHaveNone) {
    group->Init(1);
    // A second press on the selected button clears it, since the group may have none selected by
    // default.
    press(1);
    EXPECT_EQ(events, (std::vector<std::string>{"+1", "-1"}));
    EXPECT_FALSE(b(1).isSelected());

    // Button 1 is deselected at this point. The first press selects it again, its event is cleared
    // away, and the next press on the now selected button must change nothing and raise nothing.
    group->canHaveNonSelectedButtons = false;
    press(1);
    events.clear();
    press(1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(b(1).isSelected());
}

} // namespace
