/*
 * Checks drag items that choose among several destinations, and one whose picture shows only while
 * held. Slot pieces and slots refer to each other: a drop fills both sides of the link and a
 * pick-up clears both, so the tests compare curSlot with the slot's item. The reusable item
 * reports the chosen place and its index through callbacks, which its fixture records in two
 * lists. The gestures aim the item rather than the finger, which stays 0.5 below it.
 */
#include "core/run/LocationResizerV2.h"
#include "interaction/drag/DragSlot.h"
#include "interaction/drag/ItemDraggedFromAnim.h"
#include "interaction/drag/ItemDragReusable.h"
#include "interaction/drag/ItemDragToSlots.h"
#include "interaction/GestureScript.h"
#include "interaction/TouchScene.h"

#include <gtest/gtest.h>

namespace {

using game::DragSlot;
using game::ItemDragToSlots;

// Leaves z out, since these tests are only about the place in the plane.
void expectXY(glm::vec3 p, glm::vec2 xy) {
    EXPECT_NEAR(p.x, xy.x, 1e-4f);
    EXPECT_NEAR(p.y, xy.y, 1e-4f);
}

// Pieces held 0.5 above the finger, slots 0.5 apart along y = 0 (radius 0.5).
class SlotDragTest : public test::TouchScene {
protected:
    DragSlot& slotAt(const std::string& name, glm::vec3 pos, int id) {
        auto& go = e.createObject(name);
        go.transform().setPosition(pos);
        auto& s = go.addComponent<DragSlot>();
        s.slotID = id;
        return s;
    }
    // The order of slots is kept in the piece and matters: it decides which free slot wins when
    // several are in reach.
    ItemDragToSlots& pieceAt(const std::string& name, glm::vec3 pos, std::vector<DragSlot*> slots) {
        auto& p = makeItem<ItemDragToSlots>(name, pos);
        for (DragSlot* s : slots) {
            p.slots.emplace_back(s);
        }
        p.disableInteractionAtFinish = false; // the puzzle keeps its pieces movable
        return p;
    }
    // Drag from the piece's resting point so that the piece ends at target.
    void dropAt(game::IGestureListener& piece, glm::vec2 from, glm::vec2 target) {
        // The finger is aimed 0.5 below the target to make up for the hold offset. A fresh script
        // for each drop lets one helper serve any piece.
        test::GestureScript touch{h, piece};
        touch.drag(from, target - glm::vec2(0.0f, 0.5f), 5);
    }
};

TEST_F(SlotDragTest, TwoFreeSlotsInReachTakeTheOneListedFirst) {
    DragSlot& a = slotAt("slotA", {0.3f, 0.0f, 0.0f}, 1);
    DragSlot& b = slotAt("slotB", {0.0f, 0.0f, 0.0f}, 2);
    auto& piece = pieceAt("piece", {-3, 2, 0}, {&a, &b});
    initialize(piece);
    // The piece is 0.25 from A and 0.05 from B, both within 0.5, so a nearest-slot rule would
    // choose B.
    dropAt(piece, {-3, 2}, {0.05f, 0.0f}); // closer to B, but A is listed first
    EXPECT_EQ(piece.curSlot(), &a);
    EXPECT_EQ(a.item.get(), &piece);
    EXPECT_EQ(b.item.get(), nullptr);
    expectXY(piece.transform().position(), {0.3f, 0.0f});
    EXPECT_FALSE(piece.isPlaced()); // slot pieces never read as placed
}

TEST_F(SlotDragTest, OccupiedSlotIsSkippedAndTheOnlyOneInReachSendsThePieceBack) {
    DragSlot& a = slotAt("slotA", {0.0f, 0.0f, 0.0f}, 1);
    DragSlot& b = slotAt("slotB", {2.0f, 0.0f, 0.0f}, 2);
    auto& first = pieceAt("first", {-3, 2, 0}, {&a, &b});
    auto& second = pieceAt("second", {-3, -2, 0}, {&a, &b});
    initialize(first);
    second.InitializeItem(nullptr);
    dropAt(first, {-3, 2}, {0.0f, 0.0f});
    ASSERT_EQ(a.item.get(), &first);
    int back = 0;
    second.OnTouchUpOutsideArea.addListener([&] { ++back; });
    // The piece is 0.1 from the occupied A and 1.9 from B, which is far out of reach, so no slot
    // is left for it.
    dropAt(second, {-3, -2}, {0.1f, 0.0f});
    EXPECT_EQ(back, 1);
    EXPECT_EQ(second.curSlot(), nullptr);
    // The next drop presses at the resting point, so the slide back has to be over first.
    h.runFor(0.4f);
    expectXY(second.transform().position(), {-3.0f, -2.0f});
    // The same piece dropped between both, nearer the free one.
    dropAt(second, {-3, -2}, {1.9f, 0.0f});
    // At x 1.9 the piece is 0.1 from B, while A at distance 1.9 no longer matters. The earlier
    // refusal has left the piece usable.
    EXPECT_EQ(second.curSlot(), &b);
    EXPECT_EQ(b.item.get(), &second);
}

TEST_F(SlotDragTest, PickingUpFreesTheSlotSoTheSamePieceFitsAgain) {
    DragSlot& a = slotAt("slotA", {0.0f, 0.0f, 0.0f}, 1);
    auto& piece = pieceAt("piece", {-3, 2, 0}, {&a});
    initialize(piece);
    dropAt(piece, {-3, 2}, {0.0f, 0.0f});
    ASSERT_EQ(a.item.get(), &piece);
    test::GestureScript touch{h, piece};
    touch.press({0.0f, 0.0f});
    // The slot is freed at the press, before any movement. If it stayed taken, the piece would
    // find its own slot occupied on the next drop.
    EXPECT_EQ(a.item.get(), nullptr);
    EXPECT_EQ(piece.curSlot(), nullptr);
    touch.moveTo({0.1f, -0.5f});
    touch.release();
    EXPECT_EQ(a.item.get(), &piece);
    // Dropped outside every slot it slides back without a slot.
    touch.drag({0.0f, 0.0f}, {3.0f, 3.0f}, 4);
    // The pick-up had already emptied the slot, and the drop at (3, 3.5) reaches none, so both
    // sides of the link stay empty.
    EXPECT_EQ(a.item.get(), nullptr);
    EXPECT_EQ(piece.curSlot(), nullptr);
}

TEST_F(SlotDragTest, ChainOfPiecesDroppedOnOnePointFillsTheSlotsInListOrder) {
    std::vector<DragSlot*> slots;
    for (int i = 0; i < 3; ++i) {
        // The slots stand at x -0.4, 0 and 0.4, all closer to the drop point than the radius of
        // 0.5.
        slots.push_back(&slotAt("slot" + std::to_string(i), {-0.4f + 0.4f * i, 0.0f, 0.0f}, 10 + i));
    }
    std::vector<ItemDragToSlots*> pieces;
    for (int i = 0; i < 4; ++i) {
        // One piece more than there are slots, starting at x -3, -2, -1 and 0, so the last has to
        // be turned away.
        auto& p = pieceAt("piece" + std::to_string(i), {-3.0f + i, 3.0f, 0.0f}, slots);
        p.itemID = i;
        pieces.push_back(&p);
    }
    h.step();
    for (auto* p : pieces) {
        p->InitializeItem(nullptr);
    }
    // All slots are within 0.4 of the drop point: each piece takes the first free one.
    for (int i = 0; i < 4; ++i) {
        dropAt(*pieces[i], {-3.0f + i, 3.0f}, {0.0f, 0.0f});
    }
    for (int i = 0; i < 3; ++i) {
        // The first piece goes to slot0 at -0.4, although slot1 lies right under the drop point:
        // the list order decides, not the distance.
        EXPECT_EQ(slots[i]->item.get(), pieces[i]) << i;
        EXPECT_EQ(pieces[i]->curSlot()->ID(), 10 + i);
        expectXY(pieces[i]->transform().position(), {-0.4f + 0.4f * i, 0.0f});
    }
    EXPECT_EQ(pieces[3]->curSlot(), nullptr); // no free slot left: back it goes
    h.runFor(0.4f);
    expectXY(pieces[3]->transform().position(), {0.0f, 3.0f});
}

TEST_F(SlotDragTest, SlotsOutOfReachStayFreeAndLaterPiecesSlideBack) {
    std::vector<DragSlot*> slots;
    for (int i = 0; i < 3; ++i) {
        // Spaced 1 apart at x -1, 0 and 1, so a piece dropped at 0 reaches only the middle slot.
        slots.push_back(&slotAt("slot" + std::to_string(i), {-1.0f + i, 0.0f, 0.0f}, 10 + i));
    }
    auto& p0 = pieceAt("p0", {-3, 3, 0}, slots);
    auto& p1 = pieceAt("p1", {-2, 3, 0}, slots);
    h.step();
    p0.InitializeItem(nullptr);
    p1.InitializeItem(nullptr);
    dropAt(p0, {-3, 3}, {0.0f, 0.0f});
    dropAt(p1, {-2, 3}, {0.0f, 0.0f});
    EXPECT_EQ(slots[1]->item.get(), &p0);
    EXPECT_EQ(p0.curSlot()->ID(), 11);
    EXPECT_EQ(slots[0]->item.get(), nullptr);
    EXPECT_EQ(slots[2]->item.get(), nullptr);
    // The middle slot is taken and its free neighbours are 1 away, so being free is not enough
    // without being in reach.
    EXPECT_EQ(p1.curSlot(), nullptr);
    h.runFor(0.4f); // back where it started
    // 0.4 from the free slot at x 1 and 0.6 from the occupied one at 0, so only the slot with ID
    // 12 can accept it.
    dropAt(p1, {-2, 3}, {0.6f, 0.0f});
    ASSERT_NE(p1.curSlot(), nullptr);
    EXPECT_EQ(p1.curSlot()->ID(), 12);
}

class ReusableDragTest : public test::TouchScene {
protected:
    game::ItemDragReusable& item = makeItem<game::ItemDragReusable>("token", {-3, 2, 0});
    std::vector<std::pair<std::string, int>> placed;
    std::vector<std::pair<std::string, int>> decoys;

    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            auto& place = e.createObject("place" + std::to_string(i));
            place.transform().setPosition({-2.0f + 2.0f * i, 0.0f, 0.0f});
            item.destPlaces.emplace_back(&place);
        }
        // Radii are matched to places by index, and a place past the end of this list falls back
        // on placingAreaRadius.
        item.areasRadii = {0.2f, 1.0f}; // the third place uses placingAreaRadius
        item.placingAreaRadius = 0.3f;
        item.disableInteractionAtFinish = false;
        // Name and index are recorded together, so a report that pairs the wrong place with an
        // index is noticed.
        item.OnPlacedAsItem +=
            [this](plat::Transform* t, int i) { placed.emplace_back(t->gameObject().name(), i); };
        item.OnPlacedAsDecoy +=
            [this](plat::Transform* t, int i) { decoys.emplace_back(t->gameObject().name(), i); };
    }
    void dropAt(glm::vec2 from, glm::vec2 target) {
        test::GestureScript touch{h, item};
        touch.drag(from, target - glm::vec2(0.0f, 0.5f), 5);
    }
};

TEST_F(ReusableDragTest, EachPlaceHasItsRadiusAndReportsItself) {
    initialize(item);
    EXPECT_FLOAT_EQ(item.getRadiusForDetPlace(0), 0.2f);
    EXPECT_FLOAT_EQ(item.getRadiusForDetPlace(2), 0.3f);
    // 1.7 from place1 as well, beyond its radius of 1, so no place accepts the drop.
    dropAt({-3, 2}, {-1.7f, 0.0f}); // 0.3 from place0 (radius 0.2): out of reach
    EXPECT_TRUE(placed.empty());
    h.runFor(0.4f);
    // place2 is 1.1 away with a radius of 0.3, which leaves place1 as the only match.
    dropAt({-3, 2}, {0.9f, 0.0f}); // 0.9 from place1 (radius 1)
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0], (std::pair<std::string, int>{"place1", 1}));
    expectXY(item.transform().position(), {0.0f, 0.0f});
    // The item stays interactive, so it does not read as placed even though it was accepted.
    EXPECT_FALSE(item.isPlaced());
    // Picked up again and moved to the third place, 0.25 away (radius 0.3).
    dropAt({0, 0}, {2.25f, 0.0f});
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[1], (std::pair<std::string, int>{"place2", 2}));
    EXPECT_EQ(item.lastInsideIndex(), 2);
}

TEST_F(ReusableDragTest, DecoyReportsThePlaceBeforeSlidingBack) {
    item.MakeDecoy(true);
    std::vector<std::string> order;
    // Added beside the recording handler from SetUp. Both run, so the drop fills decoys as well as
    // order.
    item.OnPlacedAsDecoy += [&](plat::Transform*, int) { order.push_back("decoy place"); };
    item.OnTouchUpOutsideArea.addListener([&] { order.push_back("outside"); });
    initialize(item);
    dropAt({-3, 2}, {0.0f, 0.0f});
    ASSERT_EQ(decoys.size(), 1u);
    EXPECT_EQ(decoys[0], (std::pair<std::string, int>{"place1", 1}));
    EXPECT_EQ(order, (std::vector<std::string>{"decoy place", "outside"}));
    // The decoy drop lies exactly on place1, yet only the decoy callback is raised.
    EXPECT_TRUE(placed.empty());
    h.runFor(0.4f);
    expectXY(item.transform().position(), {-3.0f, 2.0f});
}

TEST_F(ReusableDragTest, ResizerScalesEveryRadiusFromItsSetValueOnce) {
    auto& bg = e.createObject("bg");
    bg.addComponent<game::LocationResizerV2>();
    item.transform().setParent(&bg.transform());
    // Lets the resizer remember scale 1 before the background is enlarged, which makes the factor
    // below exactly 2.
    h.step();
    bg.transform().setLocalScale({2.0f, 2.0f, 1.0f});
    item.InitializeItem(nullptr);
    EXPECT_EQ(item.areasRadii, (std::vector<float>{0.4f, 2.0f}));
    // Only the entries of areasRadii are multiplied here; the fallback radius keeps its set value.
    EXPECT_FLOAT_EQ(item.placingAreaRadius, 0.3f);
    item.InitializeItem(nullptr); // again at the same scale: unchanged
    EXPECT_EQ(item.areasRadii, (std::vector<float>{0.4f, 2.0f}));
    bg.transform().setLocalScale({3.0f, 3.0f, 1.0f});
    item.InitializeItem(nullptr); // at a new scale: from the set radii, not the scaled ones
    // 0.2 times 3. Working from the already scaled 0.4 would give 1.2.
    EXPECT_FLOAT_EQ(item.areasRadii[0], 0.6f);
    EXPECT_FLOAT_EQ(item.areasRadii[1], 3.0f);
}

class AnimDragTest : public test::TouchScene {};

TEST_F(AnimDragTest, PictureShowsOnlyWhileHeldAndTheDropReportsPlaced) {
    auto& dest = e.createObject("dest");
    auto& item = makeItem<game::ItemDraggedFromAnim>("from_anim", {-3, 2, 0});
    item.destPosTransform = &dest;
    std::vector<bool> ups;
    int downs = 0;
    item.OnTouchDown += [&] { ++downs; };
    // The argument tells whether the drop was accepted, and the list keeps the order of the drops.
    item.OnTouchUp += [&](bool p) { ups.push_back(p); };
    auto* sr = item.gameObject().getComponent<plat::SpriteRenderer>();
    initialize(item);
    EXPECT_FALSE(sr->enabled());
    test::GestureScript touch{h, item};
    touch.press({-3, 2});
    EXPECT_TRUE(sr->enabled());
    EXPECT_EQ(downs, 1);
    touch.moveTo({3, 3});
    touch.release();
    EXPECT_FALSE(sr->enabled());
    // Waits for the slide back, because the second drag presses at the resting point again.
    h.runFor(0.4f);
    touch.drag({-3, 2}, {0.0f, -0.5f}, 4);
    // The picture is hidden after an accepted drop too, not just after a failed one.
    EXPECT_FALSE(sr->enabled());
    EXPECT_EQ(ups, (std::vector<bool>{false, true}));
}

} // namespace
