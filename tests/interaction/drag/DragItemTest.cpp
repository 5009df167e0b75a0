/*
 * Drives draggable items with scripted gestures and checks where they end up, how they look, what
 * they play and which callbacks they raise. Each test sets the item's fields, initializes it, then
 * presses, moves and releases. Most tests use the cup and saucer fixture, whose counters record
 * finished drops, drops outside and completed slides back. Smaller fixtures cover radius scaling
 * under a resizer, the shaded, shadowed and key variants, and the older drag item with its own
 * offset, radius and instant return.
 */
#include "core/run/DebugDataContainer.h"
#include "core/run/LocationResizerV2.h"
#include "interaction/drag/ItemDefDrag.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/drag/ItemDefDragShaded.h"
#include "interaction/drag/ItemDefDragWithShadow.h"
#include "interaction/GestureScript.h"
#include "interaction/items/ItemGeneralKey.h"
#include "interaction/TouchScene.h"
#include "platform/render/LineRenderer.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

namespace {

using game::ItemDefDrag_2;

// Woken when a drag item is placed on it.
class Lamp : public game::ItemInter, public game::IItemActivateable {
public:
    int activations = 0;
    void activateItemFunctionality() override { ++activations; }
};

// Compares axis by axis, so a failure names the coordinate that is off.
void expectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A cup at (-2, 1) to be dragged onto a saucer at the origin (radius 0.5, held 0.5 above the
// finger). Positions at x 0 convert exactly through the camera, so radius boundaries are exact.
class DragItemTest : public test::TouchScene {
protected:
    plat::GameObject& dest = e.createObject("saucer");
    ItemDefDrag_2& cup = makeItem<ItemDefDrag_2>("cup", {-2.0f, 1.0f, 0.5f});
    // Built from cup, so it has to be declared after it: members are initialized in declaration
    // order.
    test::GestureScript touch{h, cup};
    int finished = 0;
    int outside = 0;
    int movedBack = 0;

    // Layer and order are given before any test initializes the cup, so "Items" and 4 are the
    // resting values it must return to after a failed drop. The placing radius is left at its
    // default of 0.5.
    void SetUp() override {
        cup.actionFinishedCallback += [this] { ++finished; };
        cup.OnTouchUpOutsideArea.addListener([this] { ++outside; });
        cup.onMovedBackAfterOutsidePlaced += [this] { ++movedBack; };
        cup.gameObject().getComponent<plat::SpriteRenderer>()->setSortingLayerName("Items");
        cup.gameObject().getComponent<plat::SpriteRenderer>()->setSortingOrder(4);
        cup.destPosTransform = &dest;
    }
    plat::SpriteRenderer& sr() { return *cup.gameObject().getComponent<plat::SpriteRenderer>(); }
    // Drags the cup from where it rests so that the finger ends at fingerEnd.
    void dragTo(glm::vec2 fingerEnd) { touch.drag({-2.0f, 1.0f}, fingerEnd, 6); }
};

TEST_F(DragItemTest, PickUpHoldsItAboveTheFingerEnlargedOnTheTopLayer) {
    cup.dragRotation = {0, 0, 30};
    initialize(cup);
    touch.press({-2.0f, 1.0f});
    expectNear(cup.transform().position(), {-2.0f, 1.5f, 0.5f}); // z kept
    // The z scale becomes 0, because only x and y are enlarged. The same holds for the scales
    // after a drop.
    EXPECT_EQ(cup.transform().localScale(), glm::vec3(1.5f, 1.5f, 0.0f));
    EXPECT_NEAR(cup.transform().localEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_EQ(sr().sortingLayerName(), "VeryTop");
    EXPECT_EQ(sr().sortingOrder(), 30);
    EXPECT_EQ(playsOf("pick"), 1);
    touch.moveTo({1.0f, -1.0f});
    // The offset follows every move: finger y -1 plus 0.5 gives -0.5.
    expectNear(cup.transform().position(), {1.0f, -0.5f, 0.5f});
}

TEST_F(DragItemTest, DropInsideSnapsFinishesOnceAndWakesTheTarget) {
    auto& lamp = makeItem<Lamp>("lamp", {3, 3, 0});
    cup.itemToActivate = &lamp;
    cup.destRotation = {0, 0, 90};
    cup.destScaleFactor = 2.0f;
    cup.setDestLayer = true;
    cup.destLayerName = "Shelf";
    cup.destSortingOrder = 7;
    cup.destSprite = plat::Sprite::placeholder("cup_on_saucer", {60, 60});
    initialize(cup);
    // The distance to the saucer is sqrt(0.01 + 0.01), about 0.14, well below the radius of 0.5.
    dragTo({0.1f, -0.6f}); // the cup ends at (0.1, -0.1): inside
    // x and y snap to the destination while the item keeps its own z of 0.5.
    expectNear(cup.transform().position(), {0.0f, 0.0f, 0.5f});
    EXPECT_TRUE(cup.isPlaced());
    EXPECT_FALSE(collider(cup));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(lamp.activations, 1);
    // The destination factor applies to the resting scale of 1, not to the enlarged 1.5, which
    // would give 3.
    EXPECT_EQ(cup.transform().localScale(), glm::vec3(2.0f, 2.0f, 0.0f));
    EXPECT_NEAR(cup.transform().localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(sr().sprite()->name, "cup_on_saucer");
    EXPECT_EQ(sr().sortingLayerName(), "Shelf");
    EXPECT_EQ(sr().sortingOrder(), 7);
    EXPECT_EQ(playsOf("drop"), 1);
    // A placed item ignores further touches.
    touch.drag({0, 0}, {2, 2}, 3);
    expectNear(cup.transform().position(), {0.0f, 0.0f, 0.5f});
    EXPECT_EQ(finished, 1);
}

// A distance equal to the radius counts as outside, so the area check is a strict comparison.
TEST_F(DragItemTest, DropExactlyAtTheRadiusSlidesBackAndLeavesTheTopLayerOnArrival) {
    cup.dragRotation = {0, 0, 60};
    initialize(cup);
    dragTo({0.0f, 0.0f}); // the cup ends at (0, 0.5): exactly the radius away
    EXPECT_FALSE(cup.isPlaced());
    EXPECT_EQ(outside, 1);
    EXPECT_EQ(finished, 0);
    // The size is restored at release, whereas layer and order wait for the arrival.
    EXPECT_EQ(cup.transform().localScale(), glm::vec3(1.0f, 1.0f, 0.0f));
    // The slide back is unfinished at 0.2 s and over by 0.4 s. Other tests wait 0.4 s for the same
    // reason.
    h.runFor(0.2f);
    EXPECT_EQ(sr().sortingLayerName(), "VeryTop"); // still on its way
    EXPECT_EQ(movedBack, 0);
    h.runFor(0.2f);
    expectNear(cup.transform().position(), {-2.0f, 1.0f, 0.5f});
    EXPECT_NEAR(cup.transform().localEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_EQ(sr().sortingLayerName(), "Items");
    EXPECT_EQ(sr().sortingOrder(), 4);
    EXPECT_EQ(movedBack, 1);
    EXPECT_EQ(playsOf("drop"), 0);
}

// Judged at its resting point the cup would be exactly 0.5 from the saucer and so outside. Lifted,
// it is at distance 0, so placement proves that the lifted position counts.
TEST_F(DragItemTest, TapWithoutDraggingIsJudgedWhereThePickUpPutTheItem) {
    cup.transform().setPosition({0.0f, -0.5f, 0.5f});
    initialize(cup);
    touch.tap({0.0f, -0.5f}); // lifted 0.5: onto the saucer
    EXPECT_TRUE(cup.isPlaced());
    EXPECT_EQ(finished, 1);
}

TEST_F(DragItemTest, PickingUpDuringTheSlideBackStopsIt) {
    initialize(cup);
    dragTo({2.0f, -2.0f});
    // Short enough to catch the cup in the middle of its slide.
    h.runFor(0.1f);
    const glm::vec3 p = cup.transform().position(); // caught on its way back
    touch.press({p.x, p.y});
    // Longer than a whole slide, so a slide still running would have pulled the cup away from the
    // finger and raised movedBack.
    h.runFor(0.5f);
    expectNear(cup.transform().position(), {p.x, p.y + 0.5f, 0.5f});
    EXPECT_EQ(movedBack, 0);
}

TEST_F(DragItemTest, DecoyInsideRaisesItsEventAndSlidesBack) {
    cup.MakeDecoy(true);
    std::vector<std::string> order;
    cup.OnDecoyPlacedInArea.addListener([&] { order.push_back("decoy"); });
    cup.OnTouchUpOutsideArea.addListener([&] { order.push_back("outside"); });
    initialize(cup);
    // The cup ends exactly on the saucer, so only its being a decoy keeps it from being placed.
    dragTo({0.0f, -0.5f});
    EXPECT_EQ(order, (std::vector<std::string>{"decoy", "outside"}));
    EXPECT_FALSE(cup.isPlaced());
    h.runFor(0.4f);
    expectNear(cup.transform().position(), {-2.0f, 1.0f, 0.5f});
}

// With several handlers every one is called, but the result of the last decides: the first always
// returns true, and the drop is still refused while the second returns false.
TEST_F(DragItemTest, ExtraConditionRunsOnEveryDropAndTheLastHandlerDecides) {
    int asked = 0;
    cup.additionalConditionForPlacing += [&] {
        ++asked;
        return true;
    };
    // Captured by reference, so changing it later alters the second handler's answer without
    // registering it again.
    bool allow = false;
    cup.additionalConditionForPlacing += [&] { return allow; };
    initialize(cup);
    dragTo({3.0f, 3.0f}); // far away: still asked
    EXPECT_EQ(asked, 1);
    // The cup must be back at its resting point, because dragTo presses there.
    h.runFor(0.4f);
    dragTo({0.0f, -0.5f}); // inside but refused
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(cup.isPlaced());
    EXPECT_EQ(outside, 2);
    h.runFor(0.4f);
    allow = true;
    dragTo({0.0f, -0.5f});
    EXPECT_TRUE(cup.isPlaced());
}

TEST_F(DragItemTest, StayingInteractiveItCanBeDraggedAgainAfterPlacement) {
    cup.disableInteractionAtFinish = false;
    initialize(cup);
    dragTo({0.0f, -0.5f});
    EXPECT_EQ(finished, 1);
    // An item that stays interactive raises its finished callback without ever reading as placed.
    EXPECT_FALSE(cup.isPlaced());
    EXPECT_TRUE(collider(cup));
    // The cup now rests on the saucer, so the drag starts there. It ends at (0.1, 0.1), about 0.14
    // away, and finishes a second time.
    touch.drag({0.0f, 0.0f}, {0.1f, -0.4f}, 4);
    EXPECT_EQ(finished, 2);
}

// Deactivating the object must not cut short the rest of the placement: rotation and layer are
// still applied to the hidden item.
TEST_F(DragItemTest, HiddenAfterPlacementStillTakesRotationAndLayer) {
    cup.hideAfterInteraction = true;
    cup.destRotation = {0, 0, 45};
    cup.setDestLayer = true;
    cup.destLayerName = "Shelf";
    initialize(cup);
    dragTo({0.0f, -0.5f});
    EXPECT_FALSE(cup.gameObject().activeSelf());
    EXPECT_NEAR(cup.transform().localEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_EQ(sr().sortingLayerName(), "Shelf");
}

TEST_F(DragItemTest, DestinationObjectFollowsTheStartAndEndSwitches) {
    // The first switch sets the destination's state at initialization, the second its state after
    // a successful drop.
    cup.startDestTransformOn = false;
    cup.endDestTransformOn = true;
    initialize(cup);
    EXPECT_FALSE(dest.activeSelf());
    // The area is measured from the inactive destination all the same.
    dragTo({0.0f, -0.5f});
    EXPECT_TRUE(dest.activeSelf());
    EXPECT_TRUE(cup.isPlaced());
}

TEST_F(DragItemTest, ChangingParentReCapturesTheOrigin) {
    cup.changeDestParent = true;
    // With the new parent at the world origin, local and world positions agree, so the expected
    // origin is simply the snapped position with the item's own z.
    dest.transform().setPosition({0.0f, 0.0f, 0.0f});
    initialize(cup);
    dragTo({0.0f, -0.5f});
    EXPECT_EQ(cup.transform().parent(), &dest.transform());
    expectNear(cup.originLocPos(), {0.0f, 0.0f, 0.5f});
}

TEST_F(DragItemTest, OverrideSnapsToItsOwnPointButTheAreaIsTheDestinations) {
    auto& over = e.createObject("over");
    over.transform().setPosition({1.0f, 2.0f, 9.0f});
    cup.overrideDestPos = &over;
    initialize(cup);
    // The cup lands on the saucer, about 2.24 from the override point. With a radius of 0.5 it is
    // accepted only because the area is measured from the destination. The override's z of 9 is
    // not taken over.
    dragTo({0.0f, -0.5f});
    expectNear(cup.transform().position(), {1.0f, 2.0f, 0.5f});
}

// One drop covers both settings: the item's own pick-up clip replaces the common one, and the
// switched-off drop sound stays silent although the placement succeeds.
TEST_F(DragItemTest, OwnClipsReplaceTheCommonOnesAndSwitchesSilenceThem) {
    cup.pickUpSound = clip("own_pick");
    cup.isDropSoundOn = false;
    initialize(cup);
    dragTo({0.0f, -0.5f});
    EXPECT_EQ(playsOf("own_pick"), 1);
    EXPECT_EQ(playsOf("pick"), 0);
    EXPECT_EQ(playsOf("drop"), 0);
}

// Switches the debug panel's placing-area drawing on for one test.
struct PlacingAreaDebugOn {
    PlacingAreaDebugOn() {
        game::DebugDataContainer::IsDebugEnabled = true;
        game::DebugDataContainer::ShowPlacingArea = true;
    }
    ~PlacingAreaDebugOn() {
        game::DebugDataContainer::IsDebugEnabled = false;
        game::DebugDataContainer::ShowPlacingArea = false;
    }
};

TEST_F(DragItemTest, DebugPivotMarkerAndRedCircleShowOnlyWhileHeld) {
    // Must stay alive through the press and the release, since the marker and the circle are made
    // and removed during them.
    PlacingAreaDebugOn debug;
    initialize(cup);
    touch.press({-2.0f, 1.0f});
    plat::GameObject* circle = cup.debugLineCirc();
    ASSERT_NE(circle, nullptr);
    auto* line = circle->getComponent<plat::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->startColor(), (plat::Color{1, 0, 0, 1}));
    plat::GameObject* marker = cup.debugPivotPoint();
    ASSERT_NE(marker, nullptr);
    auto* msr = marker->getComponent<plat::SpriteRenderer>();
    EXPECT_EQ(msr->sortingLayerName(), "VeryTop");
    // The held cup sits at order 30 on the same layer, so 201 puts the marker in front of it.
    EXPECT_EQ(msr->sortingOrder(), 201);
    EXPECT_EQ(msr->sprite()->pivot, glm::vec2(0.0f, 0.0f));
    touch.release();
    // The removal is checked one step after the release, not inside it.
    h.step();
    EXPECT_EQ(cup.debugPivotPoint(), nullptr);
    EXPECT_EQ(cup.debugLineCirc(), nullptr);
    EXPECT_EQ(e.findObject("cup_pivot"), nullptr);
}

class DragResizerTest : public test::TouchScene {};

TEST_F(DragResizerTest, RadiusFollowsTheResizerScaleWithoutCompounding) {
    auto& bg = e.createObject("bg");
    auto& resizer = bg.addComponent<game::LocationResizerV2>();
    // The item hangs two levels below the resizer, so the scale has to be found through an
    // ancestor and not just the direct parent.
    auto& mid = e.createObject("mid", &bg);
    auto& item = makeItem<ItemDefDrag_2>("item", {0, 0, 0}, &mid);
    // Must come before the scale changes, because the radius is scaled by the ratio to the scale
    // remembered here.
    h.step(); // the resizer remembers scale 1
    ASSERT_FLOAT_EQ(resizer.OriginScale(), 1.0f);
    bg.transform().setLocalScale({2.0f, 2.0f, 1.0f});
    item.InitializeItem(nullptr);
    // 0.5 times 2. A second initialization that started from the scaled radius would give 2.0
    // instead of 1.0.
    EXPECT_FLOAT_EQ(item.placingAreaRadius, 1.0f);
    item.InitializeItem(nullptr);
    EXPECT_FLOAT_EQ(item.placingAreaRadius, 1.0f);
    bg.transform().setLocalScale({0.8f, 0.8f, 1.0f});
    item.InitializeItem(nullptr);
    // 0.5 times 0.8. Starting from the previous 1.0 would give 0.8.
    EXPECT_FLOAT_EQ(item.placingAreaRadius, 0.4f);
}

TEST_F(DragResizerTest, WithoutAResizerTheRadiusStays) {
    auto& item = makeItem<ItemDefDrag_2>("item", {0, 0, 0});
    initialize(item);
    EXPECT_FLOAT_EQ(item.placingAreaRadius, 0.5f);
}

class DragVariantTest : public test::TouchScene {
protected:
    plat::GameObject& dest = e.createObject("dest");
    // Every variant starts at (-2, 1) and shares one destination at the origin, so the same
    // gestures fit them all.
    template <class T>
    T& makeDrag(const std::string& name) {
        T& item = makeItem<T>(name, {-2.0f, 1.0f, 0.0f});
        item.destPosTransform = &dest;
        return item;
    }
};

TEST_F(DragVariantTest, ShadedShowsItsSubstituteOnlyWhileResting) {
    auto& item = makeDrag<game::ItemDefDragShaded>("shaded_item");
    auto& shade = makeObject("shade", {0, 0, 0});
    item.shaded = shade.getComponent<plat::SpriteRenderer>();
    auto* own = item.gameObject().getComponent<plat::SpriteRenderer>();
    initialize(item);
    EXPECT_TRUE(shade.activeSelf());
    EXPECT_FALSE(own->enabled());
    test::GestureScript touch{h, item};
    touch.press({-2.0f, 1.0f});
    EXPECT_FALSE(shade.activeSelf());
    EXPECT_TRUE(own->enabled());
    touch.moveTo({3.0f, 3.0f});
    touch.release();
    // The substitute is back at the release itself, before the item has slid home.
    EXPECT_TRUE(shade.activeSelf());
    EXPECT_FALSE(own->enabled());
    h.runFor(0.4f);
    touch.drag({-2.0f, 1.0f}, {0.0f, -0.5f}, 4);
    EXPECT_TRUE(item.isPlaced());
    EXPECT_FALSE(shade.activeSelf()); // both pictures hidden once placed
    EXPECT_FALSE(own->enabled());
}

TEST_F(DragVariantTest, ShadowHidesWhileHeldAndOnceFinished) {
    auto& item = makeDrag<game::ItemDefDragWithShadow>("shadowed");
    auto& shadow = e.createObject("shadow");
    item.shadow = &shadow;
    initialize(item);
    EXPECT_TRUE(shadow.activeSelf());
    test::GestureScript touch{h, item};
    touch.press({-2.0f, 1.0f});
    EXPECT_FALSE(shadow.activeSelf());
    // Puts the item exactly on the destination, so the shadow stays hidden because the drop
    // succeeded.
    touch.moveTo({0.0f, -0.5f});
    touch.release();
    EXPECT_TRUE(item.isPlaced());
    EXPECT_FALSE(shadow.activeSelf());
}

// The clip goes to an AudioSource on the key's own object, and the common pick-up sound is not
// played.
TEST_F(DragVariantTest, KeySoundsItsClipOnItsOwnSourceOnly) {
    auto& key = makeDrag<game::ItemGeneralKey>("key_item");
    auto& source = key.gameObject().addComponent<plat::AudioSource>();
    initialize(key);
    test::GestureScript touch{h, key};
    touch.press({-2.0f, 1.0f});
    ASSERT_NE(source.clip(), nullptr);
    EXPECT_EQ(source.clip()->name(), "key");
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(playsOf("pick"), 0);

    // This key gets no AudioSource, so picking it up must stay silent rather than fall back on
    // another source.
    auto& silent = makeItem<game::ItemGeneralKey>("silent_key", {4.0f, 1.0f, 0.0f});
    initialize(silent);
    test::GestureScript other{h, silent};
    source.stop();
    other.press({4.0f, 1.0f});
    EXPECT_EQ(playsOf("key"), 0);
}

// The older drag item: local destination, instant return, own placing circle.
class OldDragTest : public test::TouchScene {
protected:
    plat::GameObject& room = e.createObject("room");
    game::ItemDefDrag& item = makeItem<game::ItemDefDrag>("old_item", {-2.0f, 1.0f, 0.3f}, &room);
    test::GestureScript touch{h, item};
    // The destination is a position local to the parent, here the room, instead of an object.
    void SetUp() override { item.destPosition = {0.0f, 0.0f, 0.0f}; }
};

TEST_F(OldDragTest, DropInsideGoesToTheLocalDestinationAndParent) {
    auto& holder = e.createObject("holder", &room);
    item.destParentTransform = &holder;
    item.destRotation = {0, 0, 90};
    int finished = 0;
    item.actionFinishedCallback += [&] { ++finished; };
    initialize(item);
    touch.press({-2.0f, 1.0f});
    expectNear(item.transform().position(), {-2.0f, 1.32f, 0.0f}); // z 0 while held
    EXPECT_EQ(playsOf("pick"), 1);
    // The item hangs 0.32 above the finger: -0.5 + 0.32 = -0.18. Its distance from the destination
    // is about 0.21.
    touch.moveTo({0.1f, -0.5f}); // the item at (0.1, -0.18): inside 0.3
    touch.release();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(item.transform().parent(), &holder.transform());
    expectNear(item.transform().position(), {0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(item.transform().eulerAngles().z, 90.0f, 1e-3f);
    // Unlike the newer item, a successful drop plays no drop sound, although the pick-up does.
    EXPECT_EQ(playsOf("drop"), 0);
}

TEST_F(OldDragTest, DropOutsideGoesBackAtOnceWithoutEvents) {
    item.gameObject().getComponent<plat::SpriteRenderer>()->setSortingOrder(3);
    initialize(item);
    touch.press({-2.0f, 1.0f});
    touch.moveTo({0.0f, 0.0f}); // the item at (0, 0.32): outside 0.3
    touch.release();
    // No time is run before this check: the old item jumps back within the release and regains its
    // z of 0.3, which was 0 while held.
    expectNear(item.transform().localPosition(), {-2.0f, 1.0f, 0.3f});
    auto* sr = item.gameObject().getComponent<plat::SpriteRenderer>();
    EXPECT_EQ(sr->sortingLayerName(), "Default");
    EXPECT_EQ(sr->sortingOrder(), 3);
    EXPECT_FALSE(item.isPlaced());
}

TEST_F(OldDragTest, PlacingCircleAppearsAfterAFifthOfASecondAndFollowsTheRadius) {
    item.visualizePlacingArea = true;
    // The flag is set after the item was created, so the object is switched off and on to make it
    // go through enabling again with the flag in place.
    item.gameObject().setActive(false);
    item.gameObject().setActive(true);
    // The checks at 0.15 s and 0.25 s lie on either side of the 0.2 s delay.
    h.runFor(0.15f);
    EXPECT_EQ(e.findObject("Line_Circ_old_item"), nullptr);
    h.runFor(0.1f);
    plat::GameObject* circle = e.findObject("Line_Circ_old_item");
    ASSERT_NE(circle, nullptr);
    // Attached to the item's parent, so the circle does not travel with the item when it is
    // dragged.
    EXPECT_EQ(circle->transform().parent(), &room.transform());
    auto* line = circle->getComponent<plat::LineRenderer>();
    EXPECT_EQ(line->positionCount(), 30);
    EXPECT_TRUE(line->loop());
    EXPECT_EQ(line->sortingOrder(), 100);
    EXPECT_NEAR(line->position(0).x, 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(line->startColor().a, 0.4f);
    item.placingAreaRadius = 0.6f;
    // One step is enough for the existing circle to take on the changed radius.
    h.step();
    EXPECT_NEAR(line->position(0).x, 0.6f, 1e-5f);
}

} // namespace
