/*
 * Checks that the free-hint button follows a cool-down it is never told about directly. FreeButton
 * puts the pieces together in order: the remote delay, FirebaseControl, the RewardedTimeManager
 * and last the button. A test then calls RewardedAdUsed() on the manager, lets game time run and
 * reads the button, bar and time text.
 */
#include "services/RewardedAdButton.h"

#include "platform/scene/Engine.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/FirebaseControl.h"
#include "services/RewardedTimeManager.h"
#include "support/Harness.h"
#include "support/ScreenChecks.h"
#include "ui/market/RewardedAdButtonBuilder.h"
#include "ui/menus/CaptionButton.h"

#include <gtest/gtest.h>

namespace {

using game::RewardedAdButton;
using game::RewardedTimeManager;

// The game's free-hint button with its bar, time text and the text's backing, over a cool-down
// manager whose delay comes from remote configuration.
struct FreeButton {
    test::GameHarness h;
    // Members are initialised in the order they are declared, so h has to stay above e.
    plat::Engine& e = h.engine();
    RewardedTimeManager* timer = nullptr;
    RewardedAdButton* ad = nullptr;
    plat::Button* button = nullptr;
    plat::Image* bar = nullptr;
    plat::Text* time = nullptr;
    plat::GameObject* timeBg = nullptr;

    explicit FreeButton(int delay) {
        // The delay is set before FirebaseControl exists, and ten steps pass before the manager is
        // created, so the manager starts with the configured value in place.
        e.system<plat::RemoteConfigService>().setServerValues({{"REWARDED_AD_DELAY", delay}});
        e.createObject("FirebaseControl").addComponent<game::FirebaseControl>();
        h.step(10);
        timer = &e.createObject("RewardedTimeManager").addComponent<RewardedTimeManager>();
        h.step(2);

        auto& canvas = e.createObject("Canvas");
        canvas.addComponent<plat::Canvas>();
        button = &game::CaptionButton::build(e, canvas, "FreeHintButton", "Watch an ad for a hint",
                                             {560.0f, 130.0f});
        ad = &game::RewardedAdButtonBuilder::build(e, *button);
        bar = ad->progressImage.get();
        time = ad->timerText.get();
        timeBg = ad->timerBg.get();
    }
};

TEST(RewardedAdButtonTest, ACoolDownDisablesTheButtonAndDrainsTheBar) {
    FreeButton f(65);
    EXPECT_TRUE(f.button->interactable());
    EXPECT_FALSE(f.bar->gameObject().activeSelf());
    EXPECT_FALSE(f.timeBg->activeSelf());

    f.timer->RewardedAdUsed();
    EXPECT_FALSE(f.button->interactable());
    EXPECT_TRUE(f.bar->gameObject().activeSelf());
    EXPECT_TRUE(f.timeBg->activeSelf());
    EXPECT_FLOAT_EQ(f.bar->fillAmount(), 1.0f);
    // The extra 0.05 s carries the run past the one-second tick: 65 - 1 leaves 64 s, shown as
    // 01:04, with the bar at 64/65.
    f.h.runFor(1.05f);
    EXPECT_EQ(f.time->text(), "01:04");
    EXPECT_NEAR(f.bar->fillAmount(), 64.0f / 65.0f, 0.01f);
    EXPECT_SCREEN_OK(f.h);
    // Together with the 1.05 s above this makes 65.05 s, just past the delay.
    f.h.runFor(64.0f);
    EXPECT_TRUE(f.button->interactable());
    EXPECT_FALSE(f.bar->gameObject().activeSelf());
    EXPECT_FALSE(f.timeBg->activeSelf());
}

TEST(RewardedAdButtonTest, WithoutARemoteDelayTheButtonStaysUsable) {
    FreeButton f(0);
    f.timer->RewardedAdUsed();
    f.h.step(2);
    EXPECT_TRUE(f.button->interactable());
    EXPECT_FALSE(f.bar->gameObject().activeSelf());
}

TEST(RewardedAdButtonTest, ADisabledButtonNoLongerListens) {
    FreeButton f(5);
    f.ad->gameObject().setActive(false);
    f.timer->RewardedAdUsed();
    f.h.runFor(1.05f);
    // The first tick has passed, yet the text was not written while the object was inactive.
    EXPECT_EQ(f.time->text(), "");
    f.ad->gameObject().setActive(true); // back on mid-count: it shows the count
    EXPECT_FALSE(f.button->interactable());
    // The count went on meanwhile: 2.05 s of the 5 are over, which leaves 3.
    f.h.runFor(1.0f);
    EXPECT_EQ(f.time->text(), "00:03");
}

} // namespace
