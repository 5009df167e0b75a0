/*
 * Plays the joystick button and the gun panel with a simulated pointer and checks what they send
 * to their listeners. Each fixture builds its control from bare objects, sets the fields a scene
 * would supply, and registers a handler that collects the events. Time matters throughout: the
 * controls slide, fade, bounce and recoil over several frames, so the tests run the harness long
 * enough for a movement to end, or stop on purpose in the middle of it. The last test covers the
 * blinking of a sprite.
 */
#include "interaction/InteractionScene.h"
#include "interaction/items/ClickCatcher.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "playroom/common/DucksInputInfo.h"
#include "playroom/common/GunshotInputController.h"
#include "playroom/common/JoystickTouchInput.h"
#include "playroom/common/Utils.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using game::PlayRoom::HandlerId;
using game::PlayRoom::InputData::IInputInfo;

class JoystickTest : public test::InteractionScene {
protected:
    game::PlayRoom::JoystickTouchInput* joy = nullptr;
    plat::SpriteRenderer* bg = nullptr;
    glm::vec3 origin{3.0f, -2.0f, 0.0f};
    std::vector<const IInputInfo*> events;

    void SetUp() override {
        InteractionScene::SetUp();
        // Registered before the catcher below is bound, because that binding names its target
        // method by the string "OnClicked".
        game::PlayRoom::JustOnClickController::RegisterOperations();
        auto& bgGo = e.createObject("JoystickBackdrop", root);
        bg = &bgGo.addComponent<plat::SpriteRenderer>(plat::Sprite::placeholder("backdrop", {300, 300}));
        // Backdrop and button both start hidden, so that a test can see EnableInput bring them up.
        bgGo.setActive(false);
        auto& go = e.createObject("Joystick", root);
        go.transform().setLocalPosition(origin);
        go.addComponent<plat::SpriteRenderer>(plat::Sprite::placeholder("button", {150, 150}));
        go.addComponent<plat::BoxCollider2D>().setSize({1.5f, 1.5f});
        auto& catcher = go.addComponent<game::ClickCatcher>();
        joy = &go.addComponent<game::PlayRoom::JoystickTouchInput>();
        joy->_blackBg = bg;
        catcher.OnClicked.bind(*joy, "OnClicked");
        go.setActive(false);
        joy->AddOnControlTriggered({this}, [this](const IInputInfo* info) { events.push_back(info); });
        h.step();
    }
    // Looks at the collider alone: a button can be visible and still take no clicks.
    bool clickable() { return joy->gameObject().getComponent<plat::Collider2D>()->enabled(); }
    glm::vec3 pos() { return joy->transform().localPosition(); }
};

TEST_F(JoystickTest, RisesIntoPlaceAndTakesClicksOnlyWhenThere) {
    joy->EnableInput(true);
    EXPECT_TRUE(joy->gameObject().activeSelf());
    EXPECT_TRUE(bg->gameObject().activeSelf());
    EXPECT_FALSE(clickable());
    // The rise starts one unit below the resting place, at -3 for an origin of -2, and fully
    // transparent.
    EXPECT_FLOAT_EQ(pos().y, origin.y - 1.0f);
    EXPECT_FLOAT_EQ(joy->sr->color().a, 0.0f);
    h.runFor(0.5f);
    EXPECT_FLOAT_EQ(joy->sr->color().a, 1.0f); // faded in within 0.4 s
    pointer.tap(glm::vec2(origin));
    EXPECT_TRUE(events.empty()); // still rising
    // With the 0.5 s before it this makes 1.1 s, enough for the whole rise. The fade is over
    // sooner, so a fully opaque button may not be clickable yet.
    h.runFor(0.6f);
    EXPECT_TRUE(clickable());
    EXPECT_NEAR(pos().y, origin.y, 1e-4f);
    pointer.tap(glm::vec2(origin));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], nullptr); // taps carry no content
}

TEST_F(JoystickTest, EnablingAShowingButtonOnlyTurnsClicksOn) {
    joy->EnableInput(true);
    h.runFor(1.2f);
    joy->EnableInput(false);
    EXPECT_FALSE(joy->gameObject().activeSelf());
    EXPECT_FALSE(bg->gameObject().activeSelf());
    joy->EnableInput(true);
    h.runFor(1.2f);
    // The qualified name calls the base class version, which switches the clicks off without
    // hiding the button. The joystick's own EnableInput(false) hides it, as seen above.
    joy->JustOnClickController::EnableInput(false); // clicks off, still shown
    EXPECT_FALSE(clickable());
    joy->EnableInput(true);
    EXPECT_TRUE(clickable()); // at once, no rise
    EXPECT_NEAR(pos().y, origin.y, 1e-4f);
}

TEST_F(JoystickTest, EveryPressBouncesEvenDuringABounce) {
    joy->EnableInput(true);
    h.runFor(1.2f);
    pointer.press(glm::vec2(origin));
    h.step(3);
    EXPECT_LT(pos().y, origin.y - 0.01f); // bouncing down
    pointer.release();
    pointer.tap(glm::vec2(origin)); // again, mid-bounce
    // The first press with its release makes one event and the tap during the bounce another, so a
    // running bounce swallows no input.
    EXPECT_EQ(events.size(), 2u);
    h.runFor(0.4f);
    // The button comes back to its resting height and not to the point where the second press
    // caught it, so quick taps don't leave it lower each time.
    EXPECT_NEAR(pos().y, origin.y, 1e-4f);
}

TEST_F(JoystickTest, HandlersAddAndRemoveOneRegistrationAtATime) {
    joy->EnableInput(true);
    h.runFor(1.2f);
    int other = 0;
    joy->AddOnControlTriggered({&other}, [&](const IInputInfo*) { ++other; });
    joy->AddOnControlTriggered({&other}, [&](const IInputInfo*) { ++other; });
    pointer.tap(glm::vec2(origin));
    EXPECT_EQ(other, 2);
    EXPECT_EQ(events.size(), 1u);
    // Takes away one of the two equal registrations, so the next tap adds 1 to other and not 2.
    joy->RemoveOnControlTriggered({&other});
    pointer.tap(glm::vec2(origin));
    EXPECT_EQ(other, 3);
    joy->RemoveOnControlTriggered({this});
    pointer.tap(glm::vec2(origin));
    // The fixture's own handler is gone by the third tap: events stays at 2 while other goes on to
    // 4.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(other, 4);
}

class GunTest : public test::InteractionScene {
protected:
    game::PlayRoom::GunshotInputController* gun = nullptr;
    plat::GameObject* gunGo = nullptr;
    plat::GameObject* aim = nullptr;
    std::vector<plat::GameObject*> shots;

    // Sets the panel up and brings it into play in order: configure, show, wait for the slide from
    // -6 to 0, then enable input. The gun starts at (0, -2) with a tilt of 359 degrees.
    void SetUp() override {
        InteractionScene::SetUp();
        auto& panel = e.createObject("GunPanel", root);
        panel.addComponent<plat::BoxCollider2D>().setSize({16, 8});
        panel.addComponent<plat::AudioSource>();
        gunGo = &e.createObject("Gun", &panel);
        gunGo->transform().setLocalPosition({0, -2, 0});
        gunGo->transform().setLocalEulerAngles({359, 0, 0});
        aim = &e.createObject("Aim", &panel);
        gun = &panel.addComponent<game::PlayRoom::GunshotInputController>();
        gun->_gun = gunGo;
        gun->_gunAim = aim;
        gun->_bordLeftX = -2;
        gun->_bordRightX = 2;
        // Both rotations are offsets from the starting tilt: 0 gives a top of 359 and -30 a bottom
        // of 329.
        gun->_gunTopRotation = 0;
        gun->_gunBottomRotation = -30;
        gun->_aimLeftPos = -3;
        gun->_aimRightPos = 3;
        gun->_aimUpPos = 2;
        gun->_aimDownPos = -1;
        gun->panelUpPos = 0;
        gun->panelLowPos = -6;
        gun->recoilPosDelta = {0.1f, 0.3f};
        gun->recoilRotDelta = {-5, 0, 0};
        gun->shotSound = clip("shot");
        gun->AddOnControlTriggered({this}, [this](const IInputInfo* info) {
            auto* shot = dynamic_cast<const game::PlayRoom::InputData::DucksInputInfo*>(info);
            // ASSERT_NE returns from this handler only, which is enough to keep a failed cast from
            // being dereferenced below.
            ASSERT_NE(shot, nullptr);
            shots.push_back(shot->currentAimPosition.get());
        });
        h.step();
        gun->show();
        h.runFor(0.6f);
        gun->EnableInput(true);
    }
};

TEST_F(GunTest, ADragFarToTheSideStopsAtTheBorder) {
    EXPECT_NEAR(gun->transform().localPosition().y, 0.0f, 1e-4f); // slid up
    pointer.press({0, 0});
    for (int i = 1; i <= 10; ++i) {
        pointer.moveTo({static_cast<float>(i), 0});
    }
    EXPECT_FLOAT_EQ(gunGo->transform().position().x, 2.0f);
    // The gun's range of -2 to 2 is mapped onto the aim's range of -3 to 3, so at the border both
    // are at their ends.
    EXPECT_FLOAT_EQ(aim->transform().localPosition().x, 3.0f);
    // Both sweeps carry the pointer beyond the 16 wide panel, whose sides are at -8 and 8, and the
    // drag still holds.
    for (int i = 9; i >= -12; --i) {
        pointer.moveTo({static_cast<float>(i), 0});
    }
    EXPECT_FLOAT_EQ(gunGo->transform().position().x, -2.0f);
    EXPECT_FLOAT_EQ(aim->transform().localPosition().x, -3.0f);
    pointer.release();
}

TEST_F(GunTest, AVerticalDragTiltsFiftyDegreesPerUnitWithinItsRange) {
    pointer.press({0, 0});
    pointer.moveTo({0, -0.2f});
    // 0.2 units at 50 degrees each is 10 degrees down: 359 - 10 = 349.
    EXPECT_NEAR(gun->GunTilt(), 349.0f, 1e-3f);
    // A third of the way from the top tilt to the bottom one.
    EXPECT_NEAR(aim->transform().localPosition().y, 1.0f, 1e-3f);
    EXPECT_NEAR(aim->transform().localPosition().x, 0.0f, 1e-4f);
    // Another 2.8 units would be 140 degrees more; the tilt stops at its lower end, and the aim
    // with it.
    pointer.moveTo({0, -3.0f});
    EXPECT_NEAR(gun->GunTilt(), 329.0f, 1e-3f); // the bottom
    EXPECT_NEAR(aim->transform().localPosition().y, -1.0f, 1e-3f);
    // Seven units up would be 350 degrees. The stop at the top keeps the angle from running on
    // past 359.
    pointer.moveTo({0, 4.0f});
    EXPECT_NEAR(gun->GunTilt(), 359.0f, 1e-3f); // the top
    EXPECT_NEAR(aim->transform().localPosition().y, 2.0f, 1e-3f);
    pointer.release();
}

TEST_F(GunTest, ReleaseFiresAtTheAimAndRecoils) {
    pointer.press({0, 0});
    EXPECT_TRUE(aim->activeSelf());
    pointer.moveTo({1, 0});
    pointer.release();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0], aim);
    // The aim shows only while the pointer is held. The shot still carries the aim object itself,
    // so a listener can read its place after it is hidden.
    EXPECT_FALSE(aim->activeSelf());
    EXPECT_TRUE(oneShotPlayed(gun->shotSound));
    float lowest = 0.0f, leftmost = 10.0f;
    for (int i = 0; i < 8; ++i) { // the kick: 0.06 s out
        h.step();
        lowest = std::min(lowest, gunGo->transform().localPosition().y);
        leftmost = std::min(leftmost, gunGo->transform().localPosition().x);
    }
    // The kick is subtracted from the place where the drag left the gun, (1, -2): with a recoil of
    // (0.1, 0.3) it gets to (0.9, -2.3) and then returns.
    EXPECT_NEAR(lowest, -2.3f, 1e-3f);
    EXPECT_NEAR(leftmost, 0.9f, 1e-3f);
    h.runFor(0.2f);
    EXPECT_NEAR(gunGo->transform().localPosition().y, -2.0f, 1e-3f);
    EXPECT_NEAR(gunGo->transform().localPosition().x, 1.0f, 1e-3f);
    EXPECT_NEAR(gun->GunTilt(), 359.0f, 1e-2f);
}

TEST_F(GunTest, NoShotWhileTheTouchAreaIsOff) {
    gun->EnableInput(false);
    EXPECT_FALSE(aim->activeSelf());
    pointer.tap({0, 0});
    EXPECT_TRUE(shots.empty());
}

TEST(PlayRoomUtils, BlinkEndsShownAfterEightSteps) {
    test::Harness h;
    auto& go = h.engine().createObject("Player");
    auto& sr = go.addComponent<plat::SpriteRenderer>(plat::Sprite::placeholder("player", {10, 10}));
    auto& owner = h.engine().createObject("Game").addComponent<plat::SpriteRenderer>(
        plat::Sprite::placeholder("game", {10, 10}));
    std::vector<bool> seen;
    auto routine = owner.startRoutine(game::PlayRoom::Utils::BlinkGameOverPlayer(&sr));
    // Read before any step: the routine hides the sprite as soon as it is started, so the first
    // entry is false.
    seen.push_back(sr.enabled());
    while (routine.isRunning()) {
        h.step();
        // Only changes are stored, so the length of seen counts the blink's steps and not the
        // frames. The check follows the step, so a change made in the routine's last frame is
        // caught too.
        if (seen.back() != sr.enabled()) {
            seen.push_back(sr.enabled());
        }
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, false, true, false, true}));
    EXPECT_TRUE(sr.enabled());
}

} // namespace
