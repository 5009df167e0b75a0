/*
 * Exercises the scrolling components with real pointer gestures and frames. DragScroll counts its
 * position in items and is checked for timed scrolls, flicks, spring-back and the drag switch.
 * ScrollView moves a content rectangle inside its own and reports a normalised position, which a
 * Scrollbar can both follow and set. Both fixtures record the reported values, and most checks
 * wait with a frame limit until the motion has come to rest.
 */
#include "platform/ui/DragScroll.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/ScrollView.h"
#include "UiFixture.h"

#include <cmath>

namespace {

class DragScrollTest : public test::UiFixture {
protected:
    // Ten items at 100 pixels each give positions from 0 to 9, and dragging one item's width
    // changes the position by 1. The handler captures this and writes to a member, so it relies on
    // the fixture outliving the scrolling.
    DragScrollTest() {
        auto& img = image("carousel", {960, 540}, {800, 300});
        scroller = &img.gameObject().addComponent<plat::DragScroll>();
        scroller->setTotalCount(10);
        scroller->setPixelsPerItem(100);
        scroller->setOnValueChanged([this](float p) { reported.push_back(p); });
    }
    plat::DragScroll* scroller = nullptr;
    std::vector<float> reported;
};

TEST_F(DragScrollTest, ScrollToReachesItsTargetInTheGivenTimeThroughTheFrameLoop) {
    int done = 0;
    scroller->scrollTo(3.0f, 0.5f, [&] { ++done; });
    h.runFor(0.25f);
    const float halfway = scroller->position();
    // Out-cubic at half time gives 1 - 0.5 * 0.5 * 0.5 = 0.875 of the way, about 2.6 of 3, so the
    // bound of 1.5 leaves room for frame rounding.
    EXPECT_GT(halfway, 1.5f); // out-cubic is past half at half time
    EXPECT_LT(halfway, 3.0f);
    h.runFor(0.25f);
    // One frame more than the nominal time, so that summed frame steps falling just short of 0.5
    // seconds do not fail the check.
    h.step();
    EXPECT_FLOAT_EQ(scroller->position(), 3.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(scroller->isScrollingTo());
    EXPECT_FLOAT_EQ(reported.back(), 3.0f);
    for (std::size_t i = 1; i < reported.size(); ++i) {
        EXPECT_GE(reported[i], reported[i - 1]); // never overshoots on the way
    }
    // Further frames show that the callback does not run again once the target is reached.
    h.step(30);
    EXPECT_EQ(done, 1);

    // No time: the position jumps and the callback runs at once.
    scroller->scrollTo(5.0f, 0.0f, [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(scroller->position(), 5.0f);
    // A new scroll replaces a running one, whose callback never runs.
    int first = 0;
    scroller->scrollTo(8.0f, 1.0f, [&] { ++first; });
    h.step(5);
    scroller->scrollTo(4.0f, 0.2f);
    // Longer than the new scroll's 0.2 seconds, so it has ended. The replaced scroll was heading
    // up to 8, and any leftover of it would pull the position away from 4.
    h.runFor(0.3f);
    EXPECT_FLOAT_EQ(scroller->position(), 4.0f);
    EXPECT_EQ(first, 0);
}

TEST_F(DragScrollTest, AFlickKeepsMovingWithInertiaThenSettlesOnAnItem) {
    press({960, 540});
    // Six moves of 25 pixels make 150, at most one and a half items, split into steps so that
    // there is a recent speed to carry on at release.
    for (int i = 0; i < 6; ++i) {
        moveTo({960.0f - 25.0f * static_cast<float>(i + 1), 540});
    }
    EXPECT_TRUE(scroller->isDragging());
    const float atRelease = scroller->position();
    EXPECT_GT(atRelease, 1.0f); // dragged left: towards the next items
    release();
    EXPECT_GT(scroller->velocity(), 1.0f);
    // All three conditions are needed: a moving carousel can pass through a whole position, and a
    // snap to an item may still run once the flick's velocity is zero. A failure stops the test,
    // since the checks below assume rest.
    ASSERT_TRUE(h.runUntil(
        [&] {
            return scroller->velocity() == 0.0f && !scroller->isScrollingTo() &&
                   scroller->position() == std::round(scroller->position());
        },
        600));
    h.step(10);
    EXPECT_GT(scroller->position(), atRelease);
    EXPECT_FLOAT_EQ(scroller->position(), std::round(scroller->position()));
    EXPECT_LE(scroller->position(), 9.0f);
}

TEST_F(DragScrollTest, PastTheEndsItSpringsBackAndTheDragSwitchStopsDragging) {
    // Without inertia the release leaves only the spring to move the carousel, so the return to 0
    // is not mixed with a flick.
    scroller->setInertia(false);
    press({960, 540});
    for (int i = 0; i < 4; ++i) {
        moveTo({960.0f + 50.0f * static_cast<float>(i + 1), 540}); // right: before the first item
    }
    EXPECT_LT(scroller->position(), 0.0f);
    // The 200 pixels dragged would be two full items without resistance, so staying above -2 shows
    // that the pull was weakened.
    EXPECT_GT(scroller->position(), -2.0f); // resisted past the end
    release();
    ASSERT_TRUE(h.runUntil([&] { return scroller->position() == 0.0f; }, 120));

    scroller->setDraggable(false);
    press({960, 540});
    moveTo({700, 540});
    moveTo({600, 540});
    release();
    // Frames after the release would reveal a late flick or snap from the gesture that should have
    // been ignored.
    h.step(30);
    EXPECT_FLOAT_EQ(scroller->position(), 0.0f);
    // Switched off during a drag: the rest of the gesture does nothing.
    scroller->setDraggable(true);
    press({960, 540});
    moveTo({900, 540});
    moveTo({880, 540});
    const float before = scroller->position();
    scroller->setDraggable(false);
    moveTo({700, 540});
    EXPECT_FLOAT_EQ(scroller->position(), before);
    release();
}

class ScrollViewTest : public test::UiFixture {
protected:
    ScrollViewTest() {
        auto& viewImg = image("view", {960, 540}, {400, 300});
        view = &viewImg.gameObject().addComponent<plat::ScrollView>();
        view->setHorizontal(false);
        auto& contentGo = e.createObject("content", &viewImg.gameObject());
        content = &plat::RectTransform::of(contentGo);
        // Stretched across the view's width and hung from its top edge: the content is 900 high in
        // a view of 300, so its anchored y runs from 0 at the top to 600 at the bottom.
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5f, 1});
        content->setSizeDelta({0, 900});
        content->setAnchoredPosition({0, 0}); // top aligned: normalised y = 1
        view->setContent(content);
        view->onValueChanged.add([this](glm::vec2 p) { positions.push_back(p); });
    }
    plat::ScrollView* view = nullptr;
    plat::RectTransform* content = nullptr;
    std::vector<glm::vec2> positions;
};

TEST_F(ScrollViewTest, NormalisedPositionMapsTheContentRange) {
    EXPECT_NEAR(view->normalizedPosition().y, 1.0f, 1e-4);
    view->setNormalizedPosition({0, 0});
    EXPECT_NEAR(content->anchoredPosition().y, 600.0f, 1e-3); // scrolled to the bottom
    view->setNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(content->anchoredPosition().y, 300.0f, 1e-3);
    EXPECT_NEAR(positions.back().y, 0.5f, 1e-4);
    // The valid y of 0 must be dropped together with the bad x, so the position stays at 0.5.
    view->setNormalizedPosition({NAN, 0});
    EXPECT_NEAR(view->normalizedPosition().y, 0.5f, 1e-4);
}

TEST_F(ScrollViewTest, DraggingMovesTheContentAndElasticityPullsItBack) {
    press({960, 540});
    moveTo({960, 560});
    moveTo({960, 600});
    release();
    EXPECT_TRUE(h.runUntil([&] { return view->velocity() == glm::vec2(0.0f); }, 600));
    // The pointer moved 60 pixels up, and the content follows it upwards to show what lies further
    // down.
    EXPECT_GT(content->anchoredPosition().y, 40.0f); // inertia carried it on
    EXPECT_EQ(content->anchoredPosition().x, 0.0f);  // horizontal is off

    // Dragged down past the top it comes back.
    view->setNormalizedPosition({0, 1});
    press({960, 540});
    moveTo({960, 520});
    moveTo({960, 440});
    EXPECT_LT(content->anchoredPosition().y, 0.0f);
    release();
    EXPECT_TRUE(h.runUntil([&] { return std::abs(content->anchoredPosition().y) < 1e-3f; }, 120));

    // Clamped: never past the edge.
    view->setMovement(plat::ScrollView::Movement::Clamped);
    press({960, 540});
    moveTo({960, 520});
    moveTo({960, 440});
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3);
    release();
}

TEST_F(ScrollViewTest, AScrollbarFollowsAndDrivesTheView) {
    auto& barImg = image("bar", {1200, 540}, {20, 300});
    auto& bar = barImg.gameObject().addComponent<plat::Scrollbar>();
    view->setVerticalScrollbar(&bar);
    // The handle shows the visible share of the content, one third here.
    EXPECT_NEAR(bar.size(), 300.0f / 900.0f, 1e-4);
    EXPECT_NEAR(bar.value(), 1.0f, 1e-4);
    view->setNormalizedPosition({0, 0.25f});
    EXPECT_NEAR(bar.value(), 0.25f, 1e-4);
    bar.setValue(0.75f);
    EXPECT_NEAR(view->normalizedPosition().y, 0.75f, 1e-4);
    // Pressing the bar's bottom end moves the view to the bottom.
    tap({1200, 391});
    EXPECT_NEAR(bar.value(), 0.0f, 1e-4);
    EXPECT_NEAR(view->normalizedPosition().y, 0.0f, 1e-4);
}

} // namespace

namespace {

class SmallContentTest : public test::UiFixture {};

TEST_F(SmallContentTest, ContentSmallerThanTheViewRestsWhereItsPivotSays) {
    auto& viewImg = image("view", {960, 540}, {400, 300});
    auto& view = viewImg.gameObject().addComponent<plat::ScrollView>();
    auto& contentGo = e.createObject("content", &viewImg.gameObject());
    auto& content = plat::RectTransform::of(contentGo);
    // At 100 by 100 in a view of 400 by 300 there is nothing to scroll, so whatever offset a drag
    // gives must be pulled back. Neither axis is switched off, and the final check on the vector's
    // length covers both.
    content.setSizeDelta({100, 100});
    content.setPivot({0.5f, 0.5f}); // centred in the view
    content.setAnchoredPosition({0, 0});
    view.setContent(&content);
    press({960, 540});
    moveTo({1000, 560});
    moveTo({1040, 600});
    EXPECT_GT(content.anchoredPosition().x, 0.0f);
    release();
    EXPECT_TRUE(h.runUntil([&] { return glm::length(content.anchoredPosition()) < 1e-3f; }, 120));
}

} // namespace
