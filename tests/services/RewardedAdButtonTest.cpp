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

#include <gtest/gtest.h>

namespace {

using game::RewardedAdButton;
using game::RewardedTimeManager;

// A free-hint button with its bar, time text and the text's backing, over a cool-down manager whose
// delay comes from remote configuration.
struct FreeButton {
    test::GameHarness h;
    plat::Engine& e = h.engine();
    RewardedTimeManager* timer = nullptr;
    RewardedAdButton* ad = nullptr;
    plat::Button* button = nullptr;
    plat::Image* bar = nullptr;
    plat::Text* time = nullptr;
    plat::GameObject* timeBg = nullptr;

    explicit FreeButton(int delay) {
        e.system<plat::RemoteConfigService>().setServerValues({{"REWARDED_AD_DELAY", delay}});
        e.createObject("FirebaseControl").addComponent<game::FirebaseControl>();
        h.step(10);
        timer = &e.createObject("RewardedTimeManager").addComponent<RewardedTimeManager>();
        h.step(2);

        auto& canvas = e.createObject("Canvas");
        canvas.addComponent<plat::Canvas>();
        auto& go = e.createObject("FreeHintButton", &canvas);
        go.addComponent<plat::Image>().setColor({0.95f, 0.78f, 0.3f, 1.0f});
        plat::RectTransform::of(go).setSize({300.0f, 120.0f});
        button = &go.addComponent<plat::Button>();
        auto& barGo = e.createObject("Bar", &go);
        bar = &barGo.addComponent<plat::Image>();
        bar->setColor({0.1f, 0.1f, 0.1f, 0.5f});
        bar->setFillMethod(plat::Image::FillMethod::Horizontal);
        bar->setRaycastTarget(false);
        plat::RectTransform::of(barGo).setSize({300.0f, 20.0f});
        plat::RectTransform::of(barGo).setAnchoredPosition({0.0f, -50.0f});
        auto& bgGo = e.createObject("TimerBg", &go);
        bgGo.addComponent<plat::Image>().setColor({0.0f, 0.0f, 0.0f, 1.0f});
        bgGo.getComponent<plat::Image>()->setRaycastTarget(false);
        plat::RectTransform::of(bgGo).setSize({160.0f, 60.0f});
        timeBg = &bgGo;
        auto& textGo = e.createObject("TimerText", &bgGo);
        time = &textGo.addComponent<plat::Text>();
        time->setRaycastTarget(false);
        time->setAlignment(plat::HorizontalAlignment::Center, plat::VerticalAlignment::Middle);
        plat::RectTransform::of(textGo).setSize({160.0f, 60.0f});
        go.setActive(false);
        ad = &go.addComponent<RewardedAdButton>();
        ad->progressImage = bar;
        ad->timerText = time;
        ad->timerBg = &bgGo;
        go.setActive(true);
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
    f.h.runFor(1.05f);
    EXPECT_EQ(f.time->text(), "01:04");
    EXPECT_NEAR(f.bar->fillAmount(), 64.0f / 65.0f, 0.01f);
    EXPECT_SCREEN_OK(f.h);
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
    EXPECT_EQ(f.time->text(), "");
    f.ad->gameObject().setActive(true); // back on mid-count: it shows the count
    EXPECT_FALSE(f.button->interactable());
    f.h.runFor(1.0f);
    EXPECT_EQ(f.time->text(), "00:03");
}

} // namespace
