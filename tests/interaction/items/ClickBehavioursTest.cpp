/*
 * Drives clickable scene items with a scripted pointer and checks the state, sounds, callbacks and
 * poses that result. Items are created, given a frame and then initialised by hand, after which
 * taps and drags reach them through their colliders, and simulated time is run forward to chosen
 * instants of a tween or clip. Sounds show up in two places, as a clip on the common source or as
 * a one-shot of the item's own clip. Placed state and the collider tell whether an item is
 * finished or can be clicked again. Timings are tight, so a changed duration in an item moves the
 * instants checked here.
 */
#include "core/run/Findable.h"
#include "interaction/InteractionScene.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemClickPlayAnim.h"
#include "interaction/items/ItemCommonDoor.h"
#include "interaction/items/ItemDecoyClick.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/items/ItemDefDoubleClicked.h"
#include "interaction/items/ItemMultipurpose.h"
#include "interaction/swipe/ItemWhoIsHiddenBeforeSwipe.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using game::SwipeDirection;

// An apple on a shelf, with a Findable on the same object as its click item. The click item is
// initialised before the Findable, and the callback is added last, so the list starts empty for
// each test.
class FindableTest : public test::InteractionScene {
protected:
    plat::GameObject* shelf = nullptr;
    game::ItemDefClick* apple = nullptr;
    game::Findable* findable = nullptr;
    // One entry per report, in order: the Findable that was found and whether it was the first
    // time.
    std::vector<std::pair<game::Findable*, bool>> founds;

    void SetUp() override {
        InteractionScene::SetUp();
        shelf = &e.createObject("Shelf", root);
        shelf->transform().setPosition({2, 1, 0});
        // The shelf's offset and doubled scale make a wrong move to the root visible: keeping the
        // local values there would shift the apple and halve its size on screen.
        shelf->transform().setLocalScale({2, 2, 1});
        apple = &item<game::ItemDefClick>("Apple", {2, 1}, shelf);
        findable = &apple->gameObject().addComponent<game::Findable>();
        // Enters the peak size checked below: at a local scale of 1 the apple grows to 1.5 * 1.6 =
        // 2.4.
        findable->finalFxScaleFactor = 1.5f;
        h.step();
        apple->InitializeItem(nullptr);
        findable->init(3, false, &root->transform());
        findable->foundCallback.add([this](game::Findable* f, bool first) { founds.emplace_back(f, first); });
    }
};

TEST_F(FindableTest, InitBindsTheClickItemOnTheSameObject) {
    EXPECT_EQ(findable->itemDef(), apple);
    EXPECT_EQ(findable->index(), 3);
    EXPECT_FALSE(findable->isFound());
    EXPECT_EQ(apple->findable(), findable);
}

TEST_F(FindableTest, ClickFindsItAndTheEffectEndsScaledToZero) {
    // Read before the tap, because the click reparents the apple at once and its local scale then
    // no longer includes the shelf's factor of 2.
    const glm::vec3 S = apple->transform().lossyScale(); // its local scale once under the root
    const glm::vec3 worldPos = apple->transform().position();
    pointer.tapObject("Apple");
    ASSERT_EQ(founds.size(), 1u);
    EXPECT_EQ(founds[0].first, findable);
    EXPECT_TRUE(founds[0].second);
    EXPECT_TRUE(findable->isFound());
    EXPECT_TRUE(findable->isCurrentlyFound());
    EXPECT_TRUE(apple->isPlaced());
    EXPECT_FALSE(apple->attachedCollider()->enabled());
    EXPECT_EQ(commonClip(), "found");

    // Moved to the location's root where it was; on top, with its own copy of the glow material.
    EXPECT_EQ(apple->transform().parent(), &root->transform());
    EXPECT_NEAR(glm::distance(apple->transform().position(), worldPos), 0.0f, 1e-5f);
    plat::SpriteRenderer* sr = apple->sr();
    EXPECT_EQ(sr->sortingLayerName(), "VeryTop");
    EXPECT_EQ(sr->sortingOrder(), 30);
    EXPECT_EQ(sr->material().name(), "Collect");
    EXPECT_EQ(gm->collectEffectMaterial.getFloat("_B"), 0.0f); // the shared one is untouched

    // Stops just short of the 0.45 s mark, where growth and glow are both close to their peak. The
    // tolerance of 0.05 allows for the remaining hundredth of a second.
    h.runFor(0.44f);
    EXPECT_NEAR(apple->transform().localScale().x, S.x * 1.5f * 1.6f, 0.05f);
    EXPECT_NEAR(sr->material().getFloat("_B"), 1.0f, 0.05f);
    EXPECT_EQ(e.findObject("Collect effect"), nullptr);
    // Brings the total since the tap to 0.45 + 0.405 + 0.175 + 0.02 = 1.05 s. By then the glow has
    // faded back to 0 and the particle object exists.
    h.runFor(0.45f + 0.405f + 0.175f - 0.44f + 0.02f); // past the particle's appearance
    plat::GameObject* fx = e.findObject("Collect effect");
    ASSERT_NE(fx, nullptr);
    EXPECT_NEAR(glm::distance(fx->transform().position(), worldPos), 0.0f, 1e-4f);
    EXPECT_NEAR(sr->material().getFloat("_B"), 0.0f, 1e-4f);
    // At about 2.25 s in total the particle object has been removed, while the apple is merely
    // shrunk to zero and transparent.
    h.runFor(1.2f);
    EXPECT_EQ(apple->transform().localScale(), glm::vec3(0.0f));
    EXPECT_EQ(sr->color().a, 0.0f);
    EXPECT_EQ(e.findObject("Collect effect"), nullptr);
    EXPECT_NE(e.findObject("Apple"), nullptr); // the object itself stays
}

TEST_F(FindableTest, FoundAgainReportsNotFirstTimeAndPlaysTheEffectAgain) {
    findable->found(apple);
    // Long enough for the first effect to run out, so that two effects do not animate the same
    // scale.
    h.runFor(2.5f);
    // The first effect left the scale at zero. The next one multiplies the scale it finds, so
    // without this reset the peak would stay 0 instead of 2.4.
    apple->transform().setLocalScale({1, 1, 1});
    findable->found(apple);
    ASSERT_EQ(founds.size(), 2u);
    // A repeat is still reported, with the flag false, so listeners that count finds have to look
    // at the flag.
    EXPECT_FALSE(founds[1].second);
    h.runFor(0.44f);
    EXPECT_NEAR(apple->transform().localScale().x, 1.5f * 1.6f, 0.05f);
}

TEST_F(FindableTest, SwipeOrReleasedDragIsAWrongClickAndFindsNothing) {
    pointer.dragObject("Apple", {4, 1}, 2); // quick and long: a swipe
    EXPECT_EQ(commonClip(), "wrongClicked");
    EXPECT_TRUE(founds.empty());
    EXPECT_TRUE(apple->attachedCollider()->enabled());
    // Clears the clip left by the swipe. Otherwise the second sound check would pass even if the
    // slow drag played nothing.
    game::SoundManager::shared().findableAudioSource()->setClip(nullptr);
    pointer.press({2, 1});
    pointer.moveTo({2.3f, 1});
    h.runFor(0.7f);
    pointer.release(); // a slow drag: no swipe, still a wrong click on release
    EXPECT_EQ(commonClip(), "wrongClicked");
    EXPECT_TRUE(founds.empty());
}

// Adds nothing to the base scene. The tests set an item's fields first, let one frame pass and
// then call InitializeItem, with a null location.
class ClickItemsTest : public test::InteractionScene {};

TEST_F(ClickItemsTest, PlainClickItemPlaysItsClipOrTheCommonClickAndFinishesOnce) {
    auto& withClip = item<game::ItemDefClick>("Bell", {-2, 0});
    withClip.clickSound = clip("bell");
    auto& plain = item<game::ItemDefClick>("Stone", {2, 0});
    h.step();
    withClip.InitializeItem(nullptr);
    plain.InitializeItem(nullptr);
    int finished = 0;
    // The callback and the event share one counter, so a single finish adds 2. A count of 1 would
    // mean one of the two channels was skipped, and 4 would mean the item finished twice.
    withClip.actionFinishedCallback.add([&] { ++finished; });
    withClip.actionFinishedEvent.addListener([&] { ++finished; });

    pointer.tapObject("Bell");
    EXPECT_TRUE(oneShotPlayed(withClip.clickSound));
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(withClip.isPlaced());
    pointer.tap({-2, 0}); // its collider is off now
    EXPECT_EQ(finished, 2);

    // No clip is set on this item, so it falls back to the common click sound, which is read from
    // the shared source and not as a one-shot.
    pointer.tapObject("Stone");
    EXPECT_EQ(commonClip(), "justClicked");
    EXPECT_TRUE(plain.isPlaced());
}

TEST_F(ClickItemsTest, DoubleClickItemIgnoresSingleClicks) {
    auto& lamp = item<game::ItemDefDoubleClicked>("Lamp", {0, 0});
    lamp.clickSound = clip("lamp");
    h.step();
    lamp.InitializeItem(nullptr);
    pointer.tapObject("Lamp");
    // Half a second is too long for a double click, so the next tap counts as a new first one.
    h.runFor(0.5f);
    pointer.tapObject("Lamp");
    EXPECT_FALSE(lamp.isPlaced());
    // Comes straight after the second tap and pairs with it. The expired first tap plays no part.
    pointer.tapObject("Lamp");
    EXPECT_TRUE(lamp.isPlaced());
    EXPECT_TRUE(oneShotPlayed(lamp.clickSound));
}

TEST_F(ClickItemsTest, DoorOpensOnClickWithoutFinishing) {
    auto& door = item<game::ItemCommonDoor>("Door", {0, 0});
    // Both pictures are assigned before initialisation, which shows the closed one and hides the
    // opened one.
    door.doorClosed = &e.createObject("Closed", &door.gameObject());
    door.doorOpened = &e.createObject("Opened", &door.gameObject());
    int opened = 0;
    door.doorOpenedCallback.addListener([&] { ++opened; });
    h.step();
    door.InitializeItem(nullptr);
    EXPECT_TRUE(door.doorClosed->activeSelf());
    EXPECT_FALSE(door.doorOpened->activeSelf());
    pointer.tapObject("Door");
    EXPECT_FALSE(door.doorClosed->activeSelf());
    EXPECT_TRUE(door.doorOpened->activeSelf());
    EXPECT_EQ(opened, 1);
    // Opening does not place the door, so it stays in use and can be closed again from code.
    EXPECT_FALSE(door.isPlaced());
    door.closeDoor();
    EXPECT_TRUE(door.doorClosed->activeSelf());
}

// Maps an Euler angle to the range above -180 up to 180, so 350 becomes -10 and 180 stays 180.
// Without it a rotation a hair below zero could read as nearly 360 and fail a comparison with 0.
float zAngle(const plat::Transform& t) {
    float z = t.localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

TEST_F(ClickItemsTest, DecoyWobblesBackToRestAndRestartsWhenClickedAgain) {
    auto& decoy = item<game::ItemDecoyClick>("Decoy", {0, 0});
    // With a rest angle of 10 and a shake of 20 the wobble swings between 10 - 10 = 0 and 10 + 10
    // = 20 degrees.
    decoy.transform().setLocalEulerAngles({0, 0, 10});
    decoy.duration = 0.2f;
    decoy.rotationShake = 20.0f;
    h.step();
    decoy.InitializeItem(nullptr);
    pointer.tapObject("Decoy");
    EXPECT_NEAR(zAngle(decoy.transform()), 0.0f, 1e-3f); // z0 - r/2
    h.runFor(0.1f);
    // The first leg covers 20 degrees in 0.2 s, so 0.1 s gives 0 + 10 = 10. A single frame of 1/60
    // s is worth about 1.7 degrees, which the tolerance of 2 absorbs.
    EXPECT_NEAR(zAngle(decoy.transform()), 10.0f, 2.0f); // halfway to z0 + r/2, linearly
    h.runFor(0.15f);
    pointer.tapObject("Decoy"); // mid-wobble: from z0 - r/2 again
    // The restart is measured from the original 10 degrees, not from the angle the item had
    // reached. Otherwise quick clicks would make the pose drift.
    EXPECT_NEAR(zAngle(decoy.transform()), 0.0f, 1e-3f);
    // Waits 0.6 s from the second click, by which time the angle stands at 10 + 3 = 13 degrees.
    h.runFor(0.2f + 0.13f + 0.17f + 0.1f);
    EXPECT_NEAR(zAngle(decoy.transform()), 10.0f + 3.0f, 1e-3f);
    // A decoy never becomes placed by being clicked, and its collider stays on for the next click.
    EXPECT_FALSE(decoy.isPlaced());
    EXPECT_TRUE(decoy.attachedCollider()->enabled());
}

TEST_F(ClickItemsTest, DecoyStartsFromTheLowSide) {
    auto& decoy = item<game::ItemDecoyClick>("Decoy", {0, 0});
    decoy.transform().setLocalEulerAngles({0, 0, 10});
    decoy.duration = 0.2f;
    decoy.rotationShake = 20.0f;
    h.step();
    decoy.InitializeItem(nullptr);
    decoy.clicked(); // between frames: the start angle shows before any tween step
    EXPECT_NEAR(zAngle(decoy.transform()), 0.0f, 1e-3f);
}

TEST_F(ClickItemsTest, MultipurposeOnlyRaisesItsEvents) {
    auto& multi = item<game::ItemMultipurpose>("Multi", {0, 0});
    int clicks = 0;
    std::vector<SwipeDirection> swipes;
    multi.OnClicked.addListener([&] { ++clicks; });
    multi.OnSwiped.addListener([&](SwipeDirection d) { swipes.push_back(d); });
    h.step();
    multi.InitializeItem(nullptr);
    pointer.tapObject("Multi");
    pointer.dragObject("Multi", {0, -2}, 2);
    // The drag adds a swipe but no click, so the two gestures are reported separately and the
    // count stays at 1.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(swipes, std::vector<SwipeDirection>{SwipeDirection::down});
    EXPECT_FALSE(multi.isPlaced());
}

TEST_F(ClickItemsTest, HiddenItemIgnoresClicksUntilAListedSwipeMovesItOut) {
    auto& key = item<game::ItemWhoIsHiddenBeforeSwipe>("Key", {0, 0});
    // Several directions can be listed and one of them is enough; the upward one goes unused here.
    key.swipeDir = {SwipeDirection::left, SwipeDirection::up};
    auto& dest = e.createObject("KeyOut", root);
    dest.transform().setPosition({-3, 0, 0});
    key.destPosition = &dest;
    auto& f = key.gameObject().addComponent<game::Findable>();
    h.step();
    key.InitializeItem(nullptr);
    f.init(0, false, &root->transform());

    // The tap lands on the item, but while it is hidden the click is not passed on to the
    // Findable.
    pointer.tapObject("Key");
    EXPECT_FALSE(f.isFound());
    pointer.dragObject("Key", {2, 0}, 2); // right: not listed
    EXPECT_FALSE(key.isShown);
    EXPECT_EQ(commonClip(), ""); // no wrong-click sound on release either
    pointer.dragObject("Key", {-2, 0}, 2);
    EXPECT_TRUE(key.isShown);
    EXPECT_EQ(commonClip(), "swiped");
    // The swipe starts a move that takes time. After 0.85 s the item rests at the destination,
    // where the next tap has to be aimed.
    h.runFor(0.85f);
    EXPECT_NEAR(key.transform().position().x, -3.0f, 1e-4f);
    // The same kind of tap that was ignored at the start now counts, because isShown is set.
    pointer.tap({-3, 0});
    EXPECT_TRUE(f.isFound());
}

class ClickCatcherTest : public test::InteractionScene {};

TEST_F(ClickCatcherTest, RaisesOnThePressAndTintsWhileDisabled) {
    auto& go = e.createObject("Hotspot", root);
    go.addComponent<plat::BoxCollider2D>().setSize({1, 1});
    auto& sr = go.addComponent<plat::SpriteRenderer>(plat::Sprite::placeholder("Hotspot", {100, 100}));
    // Grey differs from the red tint in every colour channel, so the red channel alone tells which
    // colour is showing: 0.5 normal, 1 disabled.
    sr.setColor({0.5f, 0.5f, 0.5f, 1});
    auto& catcher = go.addComponent<game::ClickCatcher>();
    catcher.changeDisableStateColor = true;
    catcher.disableStateColor = {1, 0, 0, 1};
    int clicks = 0;
    catcher.OnClicked.addListener([&] { ++clicks; });
    catcher.enableInteraction(true); // before its start: sets itself up first
    EXPECT_TRUE(catcher.isInit());
    EXPECT_TRUE(catcher.col()->enabled());
    h.step();
    catcher.enableInteraction(false);
    EXPECT_EQ(sr.color().r, 1.0f);
    EXPECT_FALSE(catcher.col()->enabled());
    pointer.tap({0, 0});
    EXPECT_EQ(clicks, 0);
    catcher.enableInteraction(true);
    // The colour from before the tint has to be remembered by the catcher, as nothing here sets it
    // again.
    EXPECT_EQ(sr.color().r, 0.5f);
    pointer.press({0, 0});
    EXPECT_EQ(clicks, 1); // on the press, not the release
    pointer.release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickCatcherTest, PressOverAnInterfaceElementRaisesNothing) {
    auto& go = e.createObject("Hotspot", root);
    go.addComponent<plat::BoxCollider2D>().setSize({1, 1});
    auto& catcher = go.addComponent<game::ClickCatcher>();
    int clicks = 0;
    catcher.OnClicked.addListener([&] { ++clicks; });
    auto& canvasObject = e.createObject("Canvas");
    canvasObject.addComponent<plat::Canvas>().setScreenSize({1280, 720});
    auto& imageObject = e.createObject("Image", &canvasObject);
    // Covers the middle of the hotspot but not its corners. The hotspot reaches 0.5 from its
    // centre, so a tap at 0.45, 0.45 still hits it while missing the image.
    imageObject.addComponent<plat::RectTransform>().setSizeDelta({40, 40}); // over the hotspot's middle
    imageObject.addComponent<plat::Image>();
    h.step();
    pointer.tap({0, 0});
    EXPECT_EQ(clicks, 0);
    // Puts the pointer over the image first, since the handler is called directly and gets no
    // position as an argument.
    pointer.moveTo({0, 0});
    catcher.onPointerDown(); // its own check, should the platform let a press through
    EXPECT_EQ(clicks, 0);
    pointer.tap({0.45f, 0.45f}); // the hotspot's corner, beside the image
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickCatcherTest, WithoutTintTheColourStays) {
    auto& go = e.createObject("Hotspot", root);
    go.addComponent<plat::BoxCollider2D>();
    auto& sr = go.addComponent<plat::SpriteRenderer>(plat::Sprite::placeholder("Hotspot", {100, 100}));
    sr.setColor({0.5f, 0.5f, 0.5f, 1});
    auto& catcher = go.addComponent<game::ClickCatcher>();
    // A tint colour is set but changeDisableStateColor is left alone, so disabling switches the
    // collider and leaves the sprite's colour as it was.
    catcher.disableStateColor = {1, 0, 0, 1};
    h.step();
    catcher.enableInteraction(false);
    EXPECT_EQ(sr.color().r, 0.5f);
    EXPECT_FALSE(catcher.col()->enabled());
}

} // namespace

namespace {

// A chest whose skeleton has three clips of known length. The waits in the tests are those lengths
// plus 0.05 s: 0.55 for the click clip and 0.35 for its replacement.
class ClickPlayAnimTest : public test::InteractionScene {
protected:
    game::ItemClickPlayAnim* chest = nullptr;
    plat::SkeletonAnimation* sk = nullptr;

    void SetUp() override {
        InteractionScene::SetUp();
        auto data = std::make_shared<plat::SkeletonData>();
        data->addAnimation("idle", 1.0f);
        data->addAnimation("click", 0.5f);
        data->addAnimation("wrong", 0.3f);
        auto& go = e.createObject("Chest", root);
        go.addComponent<plat::BoxCollider2D>();
        sk = &go.addComponent<plat::SkeletonAnimation>(data);
        go.addComponent<game::GestureDetector>();
        chest = &go.addComponent<game::ItemClickPlayAnim>();
        // Makes the collider go off while the clip plays, so that a second click cannot restart it
        // halfway.
        chest->disableInteractionOnAnim = true;
        chest->soundAnimStarted = clip("creak");
        chest->soundAnimEnded = clip("thud");
        h.step();
        chest->InitializeItem(nullptr);
    }
};

TEST_F(ClickPlayAnimTest, ClickPlaysTheAnimationThenIdlesAndTakesClicksAgain) {
    EXPECT_EQ(sk->currentAnimationName(), "idle");
    pointer.tapObject("Chest");
    EXPECT_EQ(sk->currentAnimationName(), "click");
    // The click clip must not loop, because its end is what brings back idle, the collider and the
    // closing sound.
    EXPECT_FALSE(sk->current()->loop());
    EXPECT_FALSE(chest->attachedCollider()->enabled());
    EXPECT_TRUE(oneShotPlayed(chest->soundAnimStarted));
    h.runFor(0.55f);
    EXPECT_EQ(sk->currentAnimationName(), "idle");
    EXPECT_TRUE(sk->current()->loop());
    EXPECT_TRUE(chest->attachedCollider()->enabled());
    EXPECT_TRUE(oneShotPlayed(chest->soundAnimEnded));
    // Playing the clip does not place the chest, which is why it can be clicked any number of
    // times.
    EXPECT_FALSE(chest->isPlaced());
}

// Turning the collider back on must follow the end of whichever clip was started. If it waited for
// the name of the default click clip, the chest would stay dead after a replacement.
TEST_F(ClickPlayAnimTest, ReplacedClickAnimationStillReEnables) {
    chest->SetWrongAnimName("wrong");
    pointer.tapObject("Chest");
    EXPECT_EQ(sk->currentAnimationName(), "wrong");
    h.runFor(0.35f);
    EXPECT_TRUE(chest->attachedCollider()->enabled());
    EXPECT_EQ(sk->currentAnimationName(), "idle");
}

} // namespace
