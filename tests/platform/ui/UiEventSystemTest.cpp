/*
 * Tests how the event system finds the element under the pointer and turns pointer states into
 * enter, press, drag and click events. Most tests move the fixture's pointer and compare a
 * journal, to which the recorders on several elements append, so the order of events across
 * elements is checked too. Two tests detach the pointer source and pass states to process() by
 * hand, to control what a single frame sees.
 */
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "UiFixture.h"

namespace {

using Journal = std::vector<std::string>;

class UiEventSystemTest : public test::UiFixture {
protected:
    Journal j;
};

TEST_F(UiEventSystemTest, RaycastPicksTheTopmostTargetAndSkipsWhatCannotTakeThePointer) {
    auto& back = image("back", {500, 500}, {200, 200});
    auto& front = image("front", {550, 500}, {200, 200});
    // The images overlap between x = 450 and 600, so 520 lies in both, while 420 lies only in the
    // one behind.
    EXPECT_EQ(ui->raycast({520, 500}), &front); // the later sibling draws on top
    EXPECT_EQ(ui->raycast({420, 500}), &back);
    EXPECT_EQ(ui->raycast({100, 100}), nullptr);

    front.setRaycastTarget(false);
    EXPECT_EQ(ui->raycast({520, 500}), &back);
    front.setRaycastTarget(true);
    front.gameObject().setActive(false);
    EXPECT_EQ(ui->raycast({520, 500}), &back);
    // Each way of being skipped is undone before the next is tried, so a result has one cause.
    front.gameObject().setActive(true);

    // A group that does not block lets touches through to what lies below.
    auto& group = front.gameObject().addComponent<plat::CanvasGroup>();
    group.setBlocksRaycasts(false);
    EXPECT_EQ(ui->raycast({520, 500}), &back);
    group.setBlocksRaycasts(true);

    // A canvas with a higher sorting order is above, whatever the tree order.
    auto& topGo = e.createObject("TopCanvas");
    auto& top = topGo.addComponent<plat::Canvas>();
    top.setScreenSize({1920, 1080});
    top.setSortingOrder(5);
    auto& overlay = image("overlay", {500, 500}, {50, 50}, &topGo);
    // Moving the main canvas last makes tree order favour it, which leaves the sorting order as
    // the only reason for the overlay to win.
    canvas->gameObject().transform().setAsLastSibling();
    EXPECT_EQ(ui->raycast({500, 500}), &overlay);
    top.setSortingOrder(-5);
    EXPECT_EQ(ui->raycast({500, 500}), &front);

    // A nested canvas of the same order is above its parent's elements.
    auto& nestedGo = e.createObject("Nested", &canvas->gameObject());
    nestedGo.addComponent<plat::Canvas>().setScreenSize({1920, 1080});
    auto& popup = image("popup", {500, 500}, {20, 20}, &nestedGo);
    // Now tree order alone would put the front image above the popup; only the nesting of the
    // canvas can still decide for the popup.
    canvas->gameObject().transform().find("front")->setAsLastSibling(); // drawn later in the parent
    EXPECT_EQ(ui->raycast({500, 500}), &popup);
    nestedGo.setActive(false);

    // Outside a mask nothing is hit, inside it is.
    auto& viewport = image("viewport", {1500, 500}, {100, 100});
    // With the viewport itself out of the way, a hit can come only from the content or from
    // nothing.
    viewport.setRaycastTarget(false);
    viewport.gameObject().addComponent<plat::RectMask>();
    auto& inside = image("content", {1500, 500}, {400, 100}, &viewport.gameObject());
    EXPECT_EQ(ui->raycast({1500, 500}), &inside);
    // The content reaches from 1300 to 1700 and so contains this point, but the mask ends at 1550.
    EXPECT_EQ(ui->raycast({1620, 500}), nullptr);
}

TEST_F(UiEventSystemTest, EnterAndExitFollowThePointerAcrossElementsAndTheirParents) {
    auto& a = image("a", {500, 500}, {200, 200});
    auto& b = image("b", {800, 500}, {200, 200});
    auto& child = image("child", {500, 500}, {50, 50}, &a.gameObject());
    a.gameObject().addComponent<test::HookRecorder>(&j, "a");
    b.gameObject().addComponent<test::HookRecorder>(&j, "b");
    child.gameObject().addComponent<test::HookRecorder>(&j, "child");

    // Inside the parent, which starts at 400, but outside the child, which covers 475 to 525.
    moveTo({450, 450});
    EXPECT_EQ(j, (Journal{"a:enter"}));
    moveTo({500, 500}); // onto the child: the parent stays entered
    EXPECT_EQ(j, (Journal{"a:enter", "child:enter"}));
    j.clear();
    moveTo({800, 500});
    // Exits run from the inner element outwards, and all of them come before the enter of the new
    // element.
    EXPECT_EQ(j, (Journal{"child:exit", "a:exit", "b:enter"}));
    j.clear();
    moveTo({100, 100});
    EXPECT_EQ(j, (Journal{"b:exit"}));
    EXPECT_FALSE(ui->isPointerOverInterface());
}

TEST_F(UiEventSystemTest, ClickComesOnlyWhenReleasedOverThePressedElement) {
    auto& a = image("a", {500, 500}, {200, 200});
    auto& b = image("b", {800, 500}, {200, 200});
    a.gameObject().addComponent<test::HookRecorder>(&j, "a");
    b.gameObject().addComponent<test::HookRecorder>(&j, "b");
    // The moves below are 300 pixels long, so this limit keeps drag events out of the journal.
    ui->setDragThreshold(1000); // no drags here

    tap({500, 500});
    EXPECT_EQ(j, (Journal{"a:enter", "a:press", "a:release", "a:click"}));
    j.clear();
    press({500, 500});
    moveTo({800, 500});
    release();
    // The release goes to the pressed element, the click to nobody.
    EXPECT_EQ(j, (Journal{"a:press", "a:exit", "b:enter", "a:release"}));
    j.clear();
    press({800, 500});
    moveTo({500, 500});
    moveTo({810, 500});
    release();
    // Leaving and coming back does not spoil the click; what counts is the element under the
    // release, not the path or the exact point.
    EXPECT_EQ(j, (Journal{"b:press", "b:exit", "a:enter", "a:exit", "b:enter", "b:release", "b:click"}));
}

TEST_F(UiEventSystemTest, DragsBeginPastTheThresholdAndGoToTheElementThatHandlesThem) {
    auto& a = image("a", {500, 500}, {400, 400});
    auto& rec = a.gameObject().addComponent<test::HookRecorder>(&j, "a");
    ui->setDragThreshold(10);
    press({500, 500});
    moveTo({505, 500});
    EXPECT_FALSE(ui->dragging());
    moveTo({512, 500});
    EXPECT_TRUE(ui->dragging());
    // The delta is the step since the previous frame, 512 - 505 = 7, and not the 12 pixels since
    // the press that started the drag.
    EXPECT_EQ(rec.lastDelta, glm::vec2(7, 0));
    moveTo({512, 500}); // no movement, no drag event
    moveTo({520, 490});
    EXPECT_EQ(rec.lastDelta, glm::vec2(8, -10));
    release();
    // The element that was pressed also handles the drag itself, so the click is kept, and the end
    // of the drag comes last.
    EXPECT_EQ(j, (Journal{"a:enter", "a:press", "a:begindrag", "a:drag", "a:drag", "a:release", "a:click",
                          "a:enddrag"}));
    EXPECT_EQ(rec.lastDelta, glm::vec2(8, -10)); // the flick before a still release frame
}

TEST_F(UiEventSystemTest, ADragTakenByAScrollViewCancelsTheButtonClick) {
    auto& view = image("view", {960, 540}, {600, 600});
    view.gameObject().addComponent<plat::ScrollView>();
    auto& buttonImage = image("button", {960, 540}, {100, 100}, &view.gameObject());
    auto& button = buttonImage.gameObject().addComponent<plat::Button>();
    int clicks = 0;
    button.onClick.add([&] { ++clicks; });
    tap({960, 540});
    EXPECT_EQ(clicks, 1);
    press({960, 540});
    // The button has no use for a drag, so it goes to the scroll view above it in the tree. The
    // drag then belongs to a different object than the press, and the count stays at the one click
    // from the tap.
    moveTo({960, 560});
    moveTo({960, 580});
    release();
    EXPECT_EQ(clicks, 0 + 1);
}

TEST_F(UiEventSystemTest, PressOverTheInterfaceIncludingBlockersIsTakenFromTheScene) {
    auto& blocker = image("blocker", {960, 540}, {1920, 1080});
    // Fully transparent, yet still a raycast target: being invisible does not let touches through.
    blocker.setColor(plat::Color::clear());
    plat::PointerState s;
    s.position = {10, 10};
    s.pressedThisFrame = true;
    s.held = true;
    // Detached so that no state but the ones passed below reaches the event system.
    ui->setPointerSource(nullptr);
    EXPECT_TRUE(ui->process(s));
    EXPECT_TRUE(ui->isPointerOverInterface());
    EXPECT_TRUE(ui->isPointerOverInterface({1900, 1000}));
    s.pressedThisFrame = false;
    EXPECT_FALSE(ui->process(s)); // only the frame of the press
    // The press is ended properly before the blocker goes, so that the second press starts with
    // nothing held over.
    s.held = false;
    s.releasedThisFrame = true;
    ui->process(s);
    blocker.gameObject().setActive(false);
    s = {};
    s.position = {10, 10};
    s.pressedThisFrame = true;
    s.held = true;
    EXPECT_FALSE(ui->process(s));
    EXPECT_FALSE(ui->isPointerOverInterface());
}

TEST_F(UiEventSystemTest, APressThatMovedOnInItsFrameBelongsWhereItWentDown) {
    auto& a = image("a", {500, 500}, {100, 100});
    a.gameObject().addComponent<test::HookRecorder>(&j, "a");
    ui->setPointerSource(nullptr);
    plat::PointerState s;
    s.pressPosition = {500, 500};
    s.position = {700, 500}; // already off the element when the frame sees the press
    // The jump of 200 pixels comes with the press, so the drag has to begin within the same call.
    s.delta = s.position - s.pressPosition;
    s.pressedThisFrame = true;
    s.held = true;
    EXPECT_TRUE(ui->process(s));
    EXPECT_EQ(ui->pressedObject(), &a.gameObject());
    EXPECT_TRUE(ui->dragging());
    // The other way round, from beside the element onto it: not the interface's.
    s.pressedThisFrame = false;
    s.held = false;
    s.releasedThisFrame = true;
    // Releases the first press, so that the next state counts as a new one.
    ui->process(s);
    s = {};
    s.pressPosition = {700, 500};
    s.position = {500, 500};
    s.pressedThisFrame = true;
    s.held = true;
    // The pointer is over the element by now, but the press began at 700, outside its range of 450
    // to 550.
    EXPECT_FALSE(ui->process(s));
}

TEST_F(UiEventSystemTest, ButtonClicksFromARealPressAndReleaseThroughTheFrameLoop) {
    auto& img = image("button", {300, 300}, {160, 60});
    auto& button = img.gameObject().addComponent<plat::Button>();
    // A label over the button takes the touch, the button behind it the click.
    auto& labelGo = e.createObject("label", &img.gameObject());
    // Anchored to all four edges with no size delta, the label covers the whole button and is what
    // the raycast meets first.
    plat::RectTransform::of(labelGo).setAnchors({0, 0}, {1, 1});
    plat::RectTransform::of(labelGo).setSizeDelta({0, 0});
    labelGo.addComponent<plat::Text>().setText("Play");
    int clicks = 0;
    button.onClick.add([&] { ++clicks; });

    press({300, 300});
    EXPECT_TRUE(button.isPressed());
    EXPECT_NE(img.tint(), plat::Color::white()); // tinted while held
    release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(img.tint(), plat::Color::white());

    button.setInteractable(false);
    tap({300, 300});
    EXPECT_EQ(clicks, 1);
    button.setInteractable(true);
    // The group sits on the canvas, an ancestor of the button, so this shows that its setting
    // reaches down the tree while the button's own flag is on.
    auto& group = canvas->gameObject().addComponent<plat::CanvasGroup>();
    group.setInteractable(false);
    tap({300, 300});
    EXPECT_EQ(clicks, 1);
    group.setInteractable(true);
    tap({300, 300});
    EXPECT_EQ(clicks, 2);
    // A button destroyed while pressed is simply gone.
    press({300, 300});
    // From here on the references to the image and the button must not be used, which is why only
    // the counter is read. The frame in between lets the removal take effect before the release
    // arrives.
    e.destroy(img.gameObject());
    h.step();
    release();
    EXPECT_EQ(clicks, 2);
}

} // namespace
