/*
 * Drives a snapping carousel on a bare UI fixture and checks how it fills its pool of cells, wraps
 * around, snaps after a drag and scrolls over time. Setup hands over the items, which fills and
 * places the cells; from then on the scroller's position, counted in items, decides which cell
 * shows what and where. Modes such as looping, ready cells and auto scrolling are switched on
 * before Setup. Test cells record the calls they get, so a test can tell a cell that only moved
 * from one that was given new content.
 */
#include "platform/ui/UiFixture.h"
#include "ui/menus/CarouselCell.h"
#include "ui/menus/SnapCarouselView.h"

#include <gtest/gtest.h>

namespace {

// The -1 starting values lie outside the items and unit positions used here, so a cell that was
// never filled or placed stands out.
class TestCell : public game::CarouselCell<int> {
public:
    int shown = -1;
    // Counts refills only; a cell that merely moves gets OnPositionUpdated and leaves this
    // unchanged.
    int refreshes = 0;
    float unitPosition = -1.0f;
    void Refresh(const int& item) override {
        shown = item;
        ++refreshes;
    }
    // Does not call the base, yet the pool test still finds the cells laid out in pixels, so the
    // base class must do that placing outside this hook.
    void OnPositionUpdated(float p) override { unitPosition = p; }
};

// Fixes the item and cell types, which turns the template into a class that can be added as a
// component.
class TestCarousel : public game::SnapCarouselView<int, TestCell> {};

// A carousel 1000 px wide with cells that make the pool's interval 0.2, as the defaults.
class CarouselTest : public test::UiFixture {
protected:
    CarouselTest() {
        auto& img = image("Carousel", {960, 540}, {1000, 300});
        go = &img.gameObject();
        scroller = &go->addComponent<plat::DragScroll>();
        // With inertia and the scroller's own snapping off, a change of position comes from the
        // test, a drag or the carousel itself.
        scroller->setInertia(false);
        scroller->setSnapEnabled(false);
        // Equals the cell width plus the spacing, 300 + 100, so dragging by 400 px moves by
        // exactly one item and the cells keep up with the pointer.
        scroller->setPixelsPerItem(400);
        auto& prefab = e.createObject("CellAsset", go);
        plat::RectTransform::of(prefab).setSizeDelta({300, 200});
        prefab.addComponent<TestCell>();
        // The prefab hangs under the carousel as a template, so it is switched off to keep it from
        // being drawn or hit as a cell.
        prefab.setActive(false);
        carousel = &go->addComponent<TestCarousel>();
        carousel->_scroller = scroller;
        carousel->cellPrefab = prefab.getComponent<TestCell>();
        carousel->_cellSize = {300, 200};
        carousel->_cellSpacing = 100; // (300 + 100) / 2000 = 0.2
    }
    // Returns cells in pool order, which need not be their order on screen; sort by unitPosition
    // where that matters.
    std::vector<TestCell*> visible() const {
        std::vector<TestCell*> out;
        for (const auto& c : carousel->pool()) {
            if (c && c->IsVisible()) {
                out.push_back(static_cast<TestCell*>(c.get()));
            }
        }
        return out;
    }
    // Gives the first match only. With looping an item can be in two cells at once, as item 2 is
    // in the looping test.
    TestCell* cellShowing(int item) const {
        for (TestCell* c : visible()) {
            if (c->shown == item) {
                return c;
            }
        }
        return nullptr;
    }

    plat::GameObject* go = nullptr;
    plat::DragScroll* scroller = nullptr;
    TestCarousel* carousel = nullptr;
};

TEST(CarouselMath, HalvesRoundToEvenAndIndicesWrap) {
    struct Case {
        float position;
        int active;
    };
    // A tie goes to the even neighbour, so 1.5 and 2.5 both give 2, while std::round would turn
    // 2.5 into 3. Anything off a tie goes to the nearest whole number, so -0.6 gives -1.
    for (Case c : {Case{2.5f, 2},
                   {3.5f, 4},
                   {0.5f, 0},
                   {1.5f, 2},
                   {-0.5f, 0},
                   {-1.5f, -2},
                   {2.4f, 2},
                   {2.6f, 3},
                   {-0.6f, -1},
                   {0.0f, 0}}) {
        EXPECT_EQ(game::CarouselMath::roundHalfToEven(c.position), c.active) << c.position;
    }
    struct Wrap {
        int k;
        int count;
        int index;
    };
    // The % operator keeps the sign, so a plain -5 % 4 is -1; the wrapped index must be 3. A count
    // of 0 must give 0 and not divide by zero.
    for (Wrap w : {Wrap{-1, 4, 3}, {5, 4, 1}, {-4, 4, 0}, {-5, 4, 3}, {3, 4, 3}, {7, 0, 0}, {-2, 1, 0}}) {
        EXPECT_EQ(game::CarouselMath::circularIndex(w.k, w.count), w.index) << w.k << " of " << w.count;
        EXPECT_EQ((game::PooledScrollView<int>::CircularIndex(w.k, w.count)), w.index);
    }
    // The float version keeps the fraction while wrapping: 4.5 over 4 items is 0.5, and -0.5 is
    // 3.5.
    EXPECT_FLOAT_EQ(game::CarouselMath::circularPosition(-1.0f, 4), 3.0f);
    EXPECT_FLOAT_EQ(game::CarouselMath::circularPosition(4.5f, 4), 0.5f);
    EXPECT_FLOAT_EQ(game::CarouselMath::circularPosition(-0.5f, 4), 3.5f);
    EXPECT_FLOAT_EQ(game::CarouselMath::circularPosition(2.0f, 0), 0.0f);
}

TEST_F(CarouselTest, ThePoolFillsTheUnitRangeAndHidesWhatHasNoItem) {
    carousel->Setup({10, 11, 12, 13});
    ASSERT_FLOAT_EQ(carousel->cellInterval, 0.2f);
    // Five cells 0.2 apart cover the unit range from 0 to 1.
    ASSERT_EQ(carousel->pool().size(), 5u);
    // Indices -2 .. 2 at 0.1 .. 0.9: without looping only items 0, 1, 2 show, item 0 in the middle.
    ASSERT_EQ(visible().size(), 3u);
    EXPECT_NEAR(cellShowing(10)->unitPosition, 0.5f, 1e-5f);
    EXPECT_NEAR(cellShowing(11)->unitPosition, 0.7f, 1e-5f);
    EXPECT_NEAR(cellShowing(12)->unitPosition, 0.9f, 1e-5f);
    // The cell base maps the unit range onto twice the width: the centre is at 0, neighbours 400 px
    // apart.
    EXPECT_NEAR(cellShowing(10)->transform().localPosition().x, 0.0f, 1e-3f);
    // Traced: (0.7 - 0.5) * 2000 = 400, with 2000 being twice the carousel's width.
    EXPECT_NEAR(cellShowing(11)->transform().localPosition().x, 400.0f, 1e-3f);
}

TEST_F(CarouselTest, LoopingShowsItemsAroundTheEnds) {
    carousel->loop = true;
    carousel->Setup({0, 1, 2, 3});
    std::vector<int> order;
    std::vector<TestCell*> cells = visible();
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->unitPosition < b->unitPosition; });
    for (TestCell* c : cells) {
        order.push_back(c->shown);
    }
    // Five cells over four items: indices -2 to 2 wrap to 2, 3, 0, 1, 2, so item 2 stands at both
    // ends.
    EXPECT_EQ(order, (std::vector<int>{2, 3, 0, 1, 2}));

    // Less than a cell: the same items, only moved.
    std::vector<int> before;
    for (const auto& c : carousel->pool()) {
        before.push_back(static_cast<TestCell*>(c.get())->refreshes);
    }
    // Shifts every cell by 0.4 * 0.2 = 0.08. The first one goes from 0.1 to 0.02 and is still
    // inside the range, so no cell changes its item.
    scroller->setPosition(0.4f);
    for (std::size_t i = 0; i < carousel->pool().size(); ++i) {
        EXPECT_EQ(static_cast<TestCell*>(carousel->pool()[i].get())->refreshes, before[i]);
    }
    // Past half a cell the first index is -1 and the cell that showed -2 shows item 3 at 0.98.
    auto* wrapped = static_cast<TestCell*>(carousel->pool()[3].get());
    scroller->setPosition(0.6f);
    EXPECT_EQ(wrapped->shown, 3);
    EXPECT_NEAR(wrapped->unitPosition, 0.98f, 1e-4f);
}

TEST_F(CarouselTest, NewContentsRefreshEveryVisibleCellAndAnEmptyListHidesThemAll) {
    carousel->Setup({1, 2, 3});
    TestCell* centre = cellShowing(1);
    ASSERT_NE(centre, nullptr);
    const int refreshes = centre->refreshes;
    // The position and indices are unchanged, so a view that refreshed on index changes alone
    // would keep showing the old item. Exactly one more refresh is expected.
    carousel->Setup({7, 8, 9});
    EXPECT_EQ(centre->refreshes, refreshes + 1);
    EXPECT_EQ(centre->shown, 7);
    carousel->Setup({});
    EXPECT_TRUE(visible().empty());
}

TEST_F(CarouselTest, ManualModeUsesExactlyTheReadyCellsInOrder) {
    // Set together with the ready cells before Setup, which builds the pool from them.
    carousel->isManualObjectsSet = true;
    std::vector<TestCell*> ready;
    for (int i = 0; i < 3; ++i) {
        auto& c = e.createObject("Ready" + std::to_string(i), go);
        ready.push_back(&c.addComponent<TestCell>());
        carousel->readyCellsForPool.emplace_back(ready.back());
    }
    carousel->Setup({0, 1, 2, 3, 4});
    ASSERT_EQ(carousel->pool().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(carousel->pool()[i].get(), ready[i]);
    }
    // Three cells cannot cover the range that five would, and scrolling must still not add any to
    // the pool.
    scroller->setPosition(2.0f);
    EXPECT_EQ(carousel->pool().size(), 3u);
}

// Release after a drag, by where it stands and the last frame's movement in pixels.
struct SnapCase {
    // Doubles as the test's name, so it may hold only letters and digits and must be unique.
    const char* what;
    bool loop;
    float position;
    // Negative is a move to the left, towards higher items. A movement of 3 px still counts as
    // slow and snaps to the nearest item; 4 px is already a flick.
    float lastDeltaX;
    float target;
};

class CarouselSnapTest : public CarouselTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(CarouselSnapTest, SnapsToTheRightItem) {
    const SnapCase& c = GetParam();
    carousel->loop = c.loop;
    carousel->Setup({0, 1, 2, 3});
    plat::PointerEventData begin;
    // The movement runs along the carousel's axis, so the drag is accepted; one across the axis
    // would not start it.
    begin.delta = {-10.0f, 0.0f};
    carousel->OnBeginDrag(begin);
    EXPECT_TRUE(carousel->IsDragging);
    // Places the carousel directly, so the release is judged by exactly this position and the end
    // event's delta, without rounding from pointer moves.
    scroller->setPosition(c.position);
    plat::PointerEventData end;
    end.delta = {c.lastDeltaX, 0.0f};
    carousel->OnEndDrag(end);
    EXPECT_FALSE(carousel->IsDragging);
    h.runFor(0.3f);
    EXPECT_FLOAT_EQ(scroller->position(), c.target);
    EXPECT_FALSE(carousel->IsScrolling());
}

// A left flick takes the item above: 1.1 goes to 2 though 1 is nearer. A right flick takes the one
// below, 1.9 to 1. At the ends looping decides: a left flick at 3.2 stays on 3 without it and goes
// to 0 with it; a right flick at -0.3 gives 0 or 3.
INSTANTIATE_TEST_SUITE_P(Release, CarouselSnapTest,
                         ::testing::Values(SnapCase{"SlowNearerBelow", false, 1.3f, -1.0f, 1.0f},
                                           SnapCase{"SlowNearerAbove", false, 1.7f, 2.0f, 2.0f},
                                           SnapCase{"FlickLeftTakesTheNextEvenWhenNearer", false, 1.1f, -4.0f,
                                                    2.0f},
                                           SnapCase{"FlickRightTakesTheFloor", false, 1.9f, 4.0f, 1.0f},
                                           SnapCase{"FlickPastTheLastStays", false, 3.2f, -8.0f, 3.0f},
                                           SnapCase{"FlickBeforeTheFirstStays", false, -0.3f, 8.0f, 0.0f},
                                           SnapCase{"ExactlyThreeIsNoFlick", false, 1.4f, -3.0f, 1.0f},
                                           SnapCase{"LoopWrapsPastTheLast", true, 3.2f, -8.0f, 0.0f},
                                           SnapCase{"LoopWrapsBeforeTheFirst", true, -0.3f, 8.0f, 3.0f}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(CarouselTest, ADragAcrossTheAxisDoesNotMoveItAndTheNextOneDoes) {
    carousel->Setup({0, 1, 2, 3});
    press({960, 540});
    moveTo({962, 600}); // mostly up
    moveTo({962, 660});
    EXPECT_FALSE(carousel->IsDragging);
    EXPECT_FLOAT_EQ(scroller->position(), 0.0f);
    release();
    // Refusing one drag must not leave the scroller locked for the next.
    EXPECT_TRUE(scroller->draggable());

    press({960, 540});
    // Eight moves of 40 px make 320 px, and 320 / 400 is 0.8 of an item.
    for (int i = 1; i <= 8; ++i) {
        moveTo({960.0f - 40.0f * static_cast<float>(i), 540});
    }
    EXPECT_TRUE(carousel->IsDragging);
    EXPECT_NEAR(scroller->position(), 0.8f, 0.05f);
    release();
    h.runFor(0.3f);
    EXPECT_FLOAT_EQ(scroller->position(), 1.0f); // the flick took the next item
    EXPECT_EQ(carousel->ActiveCellIndex(), 1);
}

TEST_F(CarouselTest, ScrollToWithoutTimeOnlyCallsBackAndActiveChangesAreReported) {
    std::vector<int> active;
    // Added before Setup, so the first report, for item 0, is recorded too.
    carousel->ActiveCellChanged.add([&](int i) { active.push_back(i); });
    carousel->Setup({0, 1, 2, 3});
    int done = 0;
    // With no duration the callback runs before ScrollTo returns, and the position is left alone.
    carousel->ScrollTo(2.0f, 0.0f, plat::Ease::OutQuad, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(scroller->position(), 0.0f);
    carousel->ScrollTo(2.0f, 0.2f, plat::Ease::OutQuad, [&] { ++done; });
    EXPECT_TRUE(carousel->IsScrolling());
    h.runFor(0.3f);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(scroller->position(), 2.0f);
    // The timed scroll passes over item 1 on its way, so it is reported as well as the target.
    EXPECT_EQ(active, (std::vector<int>{0, 1, 2}));
}

TEST_F(CarouselTest, AutoScrollingStepsOneItemPerIntervalAndStopsWhileDragged) {
    carousel->loop = true;
    carousel->_autoScrollingEnabled = true;
    carousel->Setup({0, 1, 2, 3});
    // The interval stays at its default, and the test brackets it: still at 0 after 2.9 s, at 1 by
    // 3.3 s and at 2 by 6.5 s.
    h.runFor(2.9f);
    EXPECT_FLOAT_EQ(scroller->position(), 0.0f);
    h.runFor(0.4f); // the interval and the 0.2 s animation
    EXPECT_FLOAT_EQ(scroller->position(), 1.0f);
    h.runFor(3.2f);
    EXPECT_FLOAT_EQ(scroller->position(), 2.0f);
    plat::PointerEventData begin;
    begin.delta = {-10.0f, 0.0f};
    carousel->OnBeginDrag(begin);
    EXPECT_FALSE(carousel->IsAutoScrolling());
    // Longer than one interval, with the drag never ended, so any step that still ran would show
    // in the position.
    h.runFor(4.0f);
    EXPECT_FLOAT_EQ(scroller->position(), 2.0f);
}

} // namespace
