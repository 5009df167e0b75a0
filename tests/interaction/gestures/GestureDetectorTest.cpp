/*
 * Feeds scripted pointer input to a gesture detector on a tiny item and compares the ordered
 * callback strings that a recorder gathers. The base fixture builds the camera, the item and the
 * recorder, then steps once before input arrives. Tables of cases cover clicks, drags and swipes
 * at their distance limits, and the timed tests choose frame lengths that land on a time limit or
 * one float step below it. A derived fixture lays a widget over the middle of the item to check
 * when the interface takes a press away from it.
 */
#include "interaction/gestures/GestureDetector.h"

#include "core/camera/CameraProvider.h"
#include "interaction/GestureRecorder.h"
#include "interaction/gestures/OnUITouchChecker.h"
#include "platform/input/PointerInput.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/Harness.h"
#include "support/PointerDriver.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// A view 2^-6 units wide on 1024 pixels: every screen-world conversion of the points used here is
// exact, so a move of 0.05f reaches the detector as exactly 0.05f.
class GestureDetectorTest : public ::testing::Test {
protected:
    // The orthographic size is half the view height, so the view is 2/128 = 2^-6 units over 2^10
    // pixels and one pixel is 2^-16 units. Most drag targets therefore lie far outside the view:
    // 0.05 is about 3277 pixels from the centre, against 512 to the edge.
    static constexpr float kHalfView = 1.0f / 128.0f;

    test::GameHarness h;
    plat::Engine& e = h.engine();
    test::PointerDriver pointer{h};
    // These three are filled by SetUp and only borrowed from the scene's objects; the tests do not
    // delete them.
    plat::Camera* cam = nullptr;
    game::GestureDetector* detector = nullptr;
    test::GestureRecorder* rec = nullptr;

    void SetUp() override {
        auto& camObject = e.createObject("Main Camera");
        camObject.transform().setPosition({0, 0, -10});
        cam = &camObject.addComponent<plat::Camera>();
        // Marking it as main matters to the test that removes the provider, where the detector has
        // to find this camera without it.
        cam->setMain(true);
        // A square target gives x and y the same scale, so distances and swipe angles are not
        // distorted.
        cam->setPixelSize({1024, 1024});
        cam->setOrthographicSize(kHalfView);
        camObject.addComponent<game::CameraProvider>().cam = cam;

        auto& item = e.createObject("item");
        // The item reaches 0.002 from its centre on each axis. A press has to land within that,
        // while the moves after it may go far outside.
        item.addComponent<plat::BoxCollider2D>().setSize({0.004f, 0.004f});
        detector = &item.addComponent<game::GestureDetector>();
        rec = &item.addComponent<test::GestureRecorder>();
        h.step();
    }

    // One frame of dt with the event fed before it.
    void pressFor(glm::vec2 world, float dt) {
        // Fed straight to the input so that the caller picks the length of the frame carrying the
        // event, which the timed tests depend on.
        pointer.input().pointerPressed(pointer.toScreen(world));
        e.step(dt);
    }
    void releaseFor(glm::vec2 world, float dt) {
        pointer.input().pointerReleased(pointer.toScreen(world));
        e.step(dt);
    }

    // A frame time that makes the frame clock, as the detector reads it, show exactly `target`
    // seconds since `from` at the next frame. Kept within the first two seconds, where the clock's
    // float reading is fine enough to hit the limits exactly.
    std::optional<float> dtReaching(double from, float target) {
        const double now = e.time().time();
        // The first guess is the time still missing. Rounding can leave it a few float steps off,
        // which the loop then corrects.
        float dt = target - static_cast<float>(now - from);
        for (int i = 0; i < 200; ++i) {
            // Repeats the clock's arithmetic: the sum is made in double, each reading is rounded
            // to float, and the floats are subtracted. Subtracting in double first could give
            // another value than the one compared with the limit.
            const float seen = static_cast<float>(now + static_cast<double>(dt)) - static_cast<float>(from);
            if (seen == target) {
                return dt;
            }
            // Moves dt by one representable float, up when the reading falls short and down
            // otherwise. The bound 1.0f means up only while dt is below one second.
            dt = std::nextafter(dt, seen < target ? 1.0f : 0.0f);
        }
        // The rounded readings may step over the target, so there may be no fitting dt. Callers
        // assert on the result before using it.
        return std::nullopt;
    }
};

// One row of the gesture tables: a script to run and the calls it must produce, in order. The
// expected lists hold a single "dragged*" entry, so the number of reporting frames is checked
// apart through drags, and a negative value skips that check.
struct GestureCase {
    const char* name;
    std::function<void(test::PointerDriver&, test::Harness&)> drive;
    Calls expected;
    int drags = -1; // frames that reported a drag, when it matters
};

// The script is a std::function with nothing readable to print, so a failing row is shown by its
// name.
void PrintTo(const GestureCase& c, std::ostream* os) {
    *os << c.name;
}

// The flag in touchUp tells whether the touch had become a drag. A click follows the release when
// it had not.
const Calls kTap = {"touchDown", "touchDownAt", "touchUp(false)", "clicked"};
// The second click of a pair is reported as a click first and as a double click after it, so a
// listener gets both.
const Calls kDoubleTap = {"touchDown", "touchDownAt", "touchUp(false)", "clicked", "doubleClicked"};

// Appends the lists in the given order: {kTap, kTap, kDoubleTap} becomes 4 + 4 + 5 = 13 calls.
Calls join(std::initializer_list<Calls> parts) {
    Calls out;
    for (const Calls& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// A gesture that became a drag never ends in "clicked". Pass nullopt when it is too short or too
// slow for a swipe and should end with the release.
Calls dragThen(std::optional<std::string> swipe) {
    Calls c = {"touchDown", "touchDownAt", "dragged*", "touchUp(true)"};
    if (swipe) {
        c.push_back(*swipe);
    }
    return c;
}

// The start is the item's centre at the origin, so the end point is also the displacement: {0.05f,
// 0} is a move of exactly 0.05.
void dragTo(test::PointerDriver& p, glm::vec2 to) {
    p.drag({0, 0}, to, 1);
}

class GestureSequences : public GestureDetectorTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(GestureSequences, GiveTheListenerTheseCalls) {
    GetParam().drive(pointer, h);
    EXPECT_EQ(rec->calls, GetParam().expected);
    if (GetParam().drags >= 0) {
        EXPECT_EQ(rec->drags, GetParam().drags);
    }
}

// The neighbouring floats just inside one limit and just outside the other. They can tell "at
// least" from "more than" because the fixture's conversions add no rounding error.
const float kJustUnderDrag = std::nextafter(0.05f, 0.0f);
const float kJustOverSwipe = std::nextafter(0.1f, 1.0f);

INSTANTIATE_TEST_SUITE_P(Table, GestureSequences,
                         ::testing::Values(GestureCase{"Tap",
                                                       [](auto& p, auto&) {
                                                           p.tap({0, 0});
                                                       },
                                                       kTap},
                                           GestureCase{"DoubleClickWithinTheLimit",
                                                       [](auto& p, auto&) {
                                                           // The taps follow each other without a pause, which
                                                           // keeps the second click well inside the double
                                                           // click limit.
                                                           p.tap({0, 0});
                                                           p.tap({0, 0});
                                                       },
                                                       join({kTap, kDoubleTap})},
                                           GestureCase{"ClicksPastTheLimitAreSingleAndTheSecondArmsAgain",
                                                       [](auto& p, auto& h) {
                                                           p.tap({0, 0});
                                                           // The pause outlasts the double click limit, so the
                                                           // second tap counts as a single click. It also
                                                           // becomes the first of a new pair, which the third
                                                           // tap completes.
                                                           h.runFor(0.45f);
                                                           p.tap({0, 0});
                                                           p.tap({0, 0});
                                                       },
                                                       join({kTap, kTap, kDoubleTap})},
                                           GestureCase{"TripleClickReArmsOnTheThird",
                                                       [](auto& p, auto&) {
                                                           // A double click uses up its pair: taps 1 and 2 make
                                                           // one, tap 3 starts over, and tap 4 makes the next.
                                                           for (int i = 0; i < 4; ++i) {
                                                               p.tap({0, 0});
                                                           }
                                                       },
                                                       join({kTap, kDoubleTap, kTap, kDoubleTap})},
                                           GestureCase{"MoveOfExactlyTheDragThresholdIsADrag",
                                                       [](auto& p, auto&) {
                                                           // The drag threshold is inclusive, so a move equal
                                                           // to it already counts.
                                                           dragTo(p, {0.05f, 0});
                                                       },
                                                       dragThen(std::nullopt), 1},
                                           GestureCase{"MoveJustUnderTheDragThresholdIsAClick",
                                                       [](auto& p, auto&) {
                                                           dragTo(p, {kJustUnderDrag, 0});
                                                       },
                                                       kTap},
                                           GestureCase{"SwipeOfExactlyTheLengthLimitIsNoSwipe",
                                                       [](auto& p, auto&) {
                                                           // The swipe limit is exclusive: 0.1 passes the drag
                                                           // threshold of 0.05 but must be exceeded to give a
                                                           // swipe.
                                                           dragTo(p, {0.1f, 0});
                                                       },
                                                       dragThen(std::nullopt)},
                                           GestureCase{"SwipeJustOverTheLengthLimit",
                                                       [](auto& p, auto&) {
                                                           dragTo(p, {kJustOverSwipe, 0});
                                                       },
                                                       dragThen("swiped(right)")},
                                           GestureCase{"At45DegreesIsUp",
                                                       [](auto& p, auto&) {
                                                           // A swipe's sector includes its starting diagonal.
                                                           // Up runs from 45 degrees to just under 135, left to
                                                           // just under 225, down to just under 315, and right
                                                           // covers the rest through 0. The four diagonal cases
                                                           // sit on these borders, and the straight ones in the
                                                           // middle of a sector.
                                                           dragTo(p, {0.25f, 0.25f});
                                                       },
                                                       dragThen("swiped(up)")},
                                           GestureCase{"At135DegreesIsLeft",
                                                       [](auto& p, auto&) {
                                                           dragTo(p, {-0.25f, 0.25f});
                                                       },
                                                       dragThen("swiped(left)")},
                                           GestureCase{"At225DegreesIsDown",
                                                       [](auto& p, auto&) {
                                                           dragTo(p, {-0.25f, -0.25f});
                                                       },
                                                       dragThen("swiped(down)")},
                                           GestureCase{"At315DegreesIsRight",
                                                       [](auto& p, auto&) {
                                                           dragTo(p, {0.25f, -0.25f});
                                                       },
                                                       dragThen("swiped(right)")},
                                           GestureCase{"StraightUp",
                                                       [](auto& p, auto&) {
                                                           dragTo(p, {0, 0.25f});
                                                       },
                                                       dragThen("swiped(up)")},
                                           GestureCase{"StraightLeft",
                                                       [](auto& p, auto&) {
                                                           dragTo(p, {-0.25f, 0});
                                                       },
                                                       dragThen("swiped(left)")},
                                           GestureCase{"StraightDown",
                                                       [](auto& p, auto&) {
                                                           dragTo(p, {0, -0.25f});
                                                       },
                                                       dragThen("swiped(down)")},
                                           GestureCase{"SlowLongDragEndsWithoutClickOrSwipe",
                                                       [](auto& p, auto& h) {
                                                           p.press({0, 0});
                                                           p.moveTo({0.25f, 0});
                                                           // The distance of 0.25 would do for a swipe, but
                                                           // holding for 0.7 seconds exceeds the swipe time.
                                                           // The release must not fall back to a click either,
                                                           // since the touch is a drag.
                                                           h.runFor(0.7f);
                                                           p.release({0.25f, 0});
                                                       },
                                                       dragThen(std::nullopt)},
                                           GestureCase{"BackWithinTheThresholdReportsNothingButStaysADrag",
                                                       [](auto& p, auto&) {
                                                           p.press({0, 0});
                                                           p.moveTo({0.2f, 0});
                                                           // The pointer returns to 0.01 from the press point,
                                                           // under the 0.05 threshold, so these frames report
                                                           // no drag and the count stays 1. The drag state is
                                                           // kept, so the release gives touchUp(true), no
                                                           // click, and no swipe for so short a distance.
                                                           p.moveTo({0.01f, 0});
                                                           p.moveTo({0.01f, 0});
                                                           p.release({0.01f, 0});
                                                       },
                                                       dragThen(std::nullopt), 1}),
                         [](const ::testing::TestParamInfo<GestureCase>& info) {
                             // GoogleTest appends this to the test name, so case names must be
                             // unique within the table and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

// The first movement of a quick gesture arrives in the frame of its press: the item under the
// press takes it, with the press point as where it went down.
INSTANTIATE_TEST_SUITE_P(MovedInThePressFrame, GestureSequences,
                         ::testing::Values(GestureCase{"ClickAtTheEdgeSlippingOff",
                                                       [](auto& p, auto&) {
                                                           // The press at 0.0019 is just inside the item's edge
                                                           // at 0.002 and the frame ends outside it. The
                                                           // movement is 0.0021, far below the drag threshold,
                                                           // so it remains a click.
                                                           p.pressMovingTo({0.0019f, 0}, {0.004f, 0});
                                                           p.release();
                                                       },
                                                       kTap},
                                           GestureCase{"DragLeavingTheItemAtOnce",
                                                       [](auto& p, auto& h) {
                                                           // By the end of the press frame the pointer is a
                                                           // hundred half-widths away from the item, yet the
                                                           // drag still belongs to it. The wait then rules out
                                                           // a swipe.
                                                           p.pressMovingTo({0, 0}, {0.2f, 0});
                                                           h.runFor(0.7f);
                                                           p.release();
                                                       },
                                                       dragThen(std::nullopt)},
                                           GestureCase{"SwipeReleasedInTheNextFrame",
                                                       [](auto& p, auto&) {
                                                           p.pressMovingTo({0, 0}, {0, 0.25f});
                                                           p.release();
                                                       },
                                                       dragThen("swiped(up)")},
                                           GestureCase{"SwipeWhoseLastMoveComesWithTheRelease",
                                                       [](auto& p, auto&) {
                                                           // The first move of 0.03 is below the drag
                                                           // threshold. The release brings the distance to
                                                           // 0.25, so the drag begins and is judged as a swipe
                                                           // with that last position.
                                                           p.pressMovingTo({0, 0}, {0.03f, 0});
                                                           p.release({0.25f, 0});
                                                       },
                                                       dragThen("swiped(right)")}),
                         [](const ::testing::TestParamInfo<GestureCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(GestureDetectorTest, AFlickIsDownWhereThePressWent) {
    // The press hits the item, but the same frame ends at 0.3, far off it. The down position must
    // be the former and the drag position the latter.
    pointer.pressMovingTo({0.001f, 0}, {0.3f, 0});
    EXPECT_NEAR(rec->lastDownPos.x, 0.001f, 1e-6f);
    EXPECT_EQ(rec->lastDragPos, glm::vec3(0.3f, 0, 0));
}

TEST_F(GestureDetectorTest, PositionsAreWorldPointsWithZeroDepth) {
    pointer.press({0.001f, -0.001f});
    pointer.moveTo({0.5f, 0.25f});
    pointer.release();
    EXPECT_NEAR(rec->lastDownPos.x, 0.001f, 1e-6f);
    EXPECT_NEAR(rec->lastDownPos.y, -0.001f, 1e-6f);
    // The camera stands at z = -10, so a converted point has to be brought to zero depth before
    // the listener gets it.
    EXPECT_EQ(rec->lastDownPos.z, 0.0f);
    EXPECT_EQ(rec->lastDragPos, glm::vec3(0.5f, 0.25f, 0.0f));
}

// Each case in a fresh scene, so the clock is still early (see dtReaching).
class TimedGestureTest : public GestureDetectorTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TimedGestureTest, SwipeReleasedExactlyAtTheTimeLimitIsNone) {
    const bool atLimit = GetParam();
    // The clock is read right after the press frame, as the swipe time counts from there. The move
    // takes a frame of its own, and dtReaching then works out what remains for the release frame.
    pressFor({0, 0}, test::Harness::kFrameTime);
    const double down = e.time().time();
    pointer.moveTo({0.25f, 0});
    const std::optional<float> dt = dtReaching(down, game::GestureDetector::SWIPE_TIME_THRESHOLD);
    ASSERT_TRUE(dt.has_value());
    // Shortening the frame by one float step puts the release just under the limit. Reaching the
    // limit exactly is already too late, so the swipe appears in the shorter variant alone.
    releaseFor({0.25f, 0}, atLimit ? *dt : std::nextafter(*dt, 0.0f));
    EXPECT_EQ(rec->calls, dragThen(atLimit ? std::nullopt : std::optional<std::string>("swiped(right)")));
}

TEST_P(TimedGestureTest, SecondClickExactlyAtTheDoubleClickLimitIsSingle) {
    const bool atLimit = GetParam();
    pointer.tap({0, 0});
    // The interval runs from click to click, that is from release to release. The second press
    // spends part of it, so the last frame is measured after that press.
    const double firstClick = e.time().time();
    pointer.press({0, 0});
    const std::optional<float> dt = dtReaching(firstClick, game::GestureDetector::DOUBLE_CLICK_TIME);
    ASSERT_TRUE(dt.has_value());
    releaseFor({0, 0}, atLimit ? *dt : std::nextafter(*dt, 0.0f));
    EXPECT_EQ(rec->calls, join({kTap, atLimit ? kTap : kDoubleTap}));
}

// Bool() runs both tests with false and true, named JustUnder and AtTheLimit.
INSTANTIATE_TEST_SUITE_P(AtAndJustUnderTheLimit, TimedGestureTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "AtTheLimit" : "JustUnder");
                         });

TEST_F(GestureDetectorTest, WithoutAListenerTheStateIsStillKept) {
    // A null listener is accepted: the detector goes on tracking touches and drags and just
    // reports to no one, so the recorder stays empty.
    detector->setGestureListener(nullptr);
    pointer.press({0, 0});
    EXPECT_TRUE(detector->isTouchedDown());
    pointer.moveTo({0.25f, 0});
    EXPECT_TRUE(detector->isDragged());
    pointer.release();
    EXPECT_FALSE(detector->isTouchedDown());
    pointer.tap({0, 0});
    // The earlier drag added nothing to the click counter, so this tap is the first click.
    EXPECT_EQ(detector->clickCounter(), 1);
    EXPECT_TRUE(rec->calls.empty());
}

TEST_F(GestureDetectorTest, AdapterBindsItselfAsTheListener) {
    // SetUp adds both components without linking them, so the recorder must have found the
    // detector on its own object and registered there.
    EXPECT_EQ(detector->listener(), rec);
    EXPECT_EQ(rec->gestureDetector(), detector);
    EXPECT_EQ(detector->cam(), cam);
}

TEST_F(GestureDetectorTest, WithoutACameraProviderTheMainCameraConverts) {
    auto& other = e.createObject("other");
    // Placed well away from the first item, so the tap at 0.3 reaches this detector and not the
    // other one.
    other.transform().setPosition({0.3f, 0, 0});
    other.addComponent<plat::BoxCollider2D>().setSize({0.004f, 0.004f});
    auto& d = other.addComponent<game::GestureDetector>();
    auto& r = other.addComponent<test::GestureRecorder>();
    e.destroy(*cam->gameObject().getComponent<game::CameraProvider>());
    h.step();
    // If a provider were still registered, the tap would pass without testing the fallback to the
    // main camera.
    ASSERT_EQ(game::CameraProvider::shared(), nullptr);
    pointer.tap({0.3f, 0});
    EXPECT_EQ(r.calls, kTap);
    EXPECT_EQ(r.lastDownPos, glm::vec3(0.3f, 0, 0));
    EXPECT_EQ(d.cam(), cam);
}

// The interface over the item: a full-screen canvas with an image in the middle.
class GestureOverInterfaceTest : public GestureDetectorTest {
protected:
    void SetUp() override {
        // The base scene comes first, since the widget is laid over the item it creates.
        GestureDetectorTest::SetUp();
        auto& canvasObject = e.createObject("Canvas");
        canvasObject.addComponent<plat::Canvas>().setScreenSize({1024, 1024});
        auto& imageObject = e.createObject("Image", &canvasObject);
        // 200 pixels are about 0.00305 units, so the widget covers about 0.0015 from the centre
        // and the item reaches 0.002. That leaves an uncovered rim, where a press at 0.0018 hits
        // the item directly.
        imageObject.addComponent<plat::RectTransform>().setSizeDelta({200, 200}); // centred on the item
        imageObject.addComponent<plat::Image>();
        h.step();
    }
};

TEST_F(GestureOverInterfaceTest, PressOverAWidgetGivesNoGestureEvenWhenMovingOntoTheItem) {
    // The item lies under the press point too, but the widget takes the press. Moving away and
    // back cannot start a gesture later, and the tap afterwards is blocked in the same way.
    pointer.press({0, 0});
    pointer.moveTo({0.5f, 0}); // the pixel under the widget is left far behind
    pointer.moveTo({0, 0});
    pointer.release();
    pointer.tap({0, 0});
    EXPECT_TRUE(rec->calls.empty());
    EXPECT_FALSE(detector->isTouchedDown());
}

TEST_F(GestureOverInterfaceTest, AFlickKeepsToWhereItsPressWent) {
    pointer.pressMovingTo({0, 0}, {0.0018f, 0}); // from the widget onto the item's uncovered edge
    pointer.release();
    EXPECT_TRUE(rec->calls.empty());
    // The reverse case: the press on the free rim belongs to the item, and ending under the widget
    // does not cancel it. The movement of 0.0018 is small enough for a click.
    pointer.pressMovingTo({0.0018f, 0}, {0, 0}); // from the uncovered edge in under the widget
    pointer.release();
    EXPECT_EQ(rec->calls, kTap);
}

TEST_F(GestureOverInterfaceTest, CheckerAnswersAtThePointerPosition) {
    pointer.moveTo({0, 0});
    EXPECT_TRUE(game::OnUITouchChecker::IsPointerOverUIObject());
    EXPECT_TRUE(detector->isUIClicked());
    // 0.007 units are about 459 pixels from the centre on each axis, inside the view's 512 but
    // beyond the widget's 100.
    pointer.moveTo({0.007f, 0.007f}); // a corner of the view, beside the widget
    EXPECT_FALSE(game::OnUITouchChecker::IsPointerOverUIObject());
}

TEST_F(GestureOverInterfaceTest, DetectorIgnoresAPressWhileThePointerIsOverTheInterface) {
    pointer.moveTo({0, 0});
    // Calling the handlers directly bypasses event routing, so this exercises the detector's own
    // check. The release that follows a refused press must stay silent as well.
    detector->onPointerDown(); // as if the platform had let it through
    detector->onPointerUp();
    EXPECT_FALSE(detector->isTouchedDown());
    EXPECT_TRUE(rec->calls.empty());
}

} // namespace
