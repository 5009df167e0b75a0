/*
 * Builds a room in code that holds the developer test components, each group made by its own
 * helper. The room, its texts and its goal come first; the helpers then add objects through the
 * shared LocationBuilder, while the scroll test creates its canvas directly on the engine under
 * the same root. Helpers mostly create an object, give it a sprite and then add the component
 * under test, wiring handles between them. The tests themselves run later, from the components'
 * own start and input methods.
 */
#include "devtools/testscenes/DevToolsTestScene.h"

#include "devtools/GraphTest.h"
#include "devtools/InterTEST.h"
#include "devtools/MousePosGrabber.h"
#include "devtools/MyScroller.h"
#include "devtools/ObjectsCounter.h"
#include "devtools/REQTEST.h"
#include "devtools/ScrollCell.h"
#include "devtools/ScrollTestCanvas.h"
#include "devtools/TEST_Swipe.h"
#include "devtools/TestExtension.h"
#include "devtools/TESTING_DRAG.h"
#include "devtools/testscenes/ItemLastDevToolsTest.h"
#include "devtools/testscenes/ItemVoicedLineTest.h"
#include "devtools/testscenes/LocDevToolsTest.h"
#include "devtools/testttt.h"
#include "interaction/drag/DragSlot.h"
#include "interaction/drag/ItemDragToSlots.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragScroll.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "ui/narrative/NarrativeCloud.h"

#include <string>

namespace game {

namespace {

constexpr const char* kTable = "LocationTexts";
// A row is 90 high with a gap of 20, so a height of 560 has room for about five rows.
constexpr glm::vec2 kListSize{240.0f, 560.0f};
constexpr glm::vec2 kCellSize{200.0f, 90.0f};

plat::RectTransform& place(plat::GameObject& go, glm::vec2 at, glm::vec2 size) {
    auto& rect = plat::RectTransform::of(go);
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(at);
    return rect;
}

void shaderTests(LocationBuilder& b) {
    b.object("ShaderQuad");
    b.sprite("ShaderQuad");
    auto& grabber = b.add<MousePosGrabber>("ShaderQuad");
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Point" + std::to_string(i);
        b.object(name);
        // The order of this list is the order in which the grabber walks the points, from Point0
        // to Point3.
        grabber.pointsObjects.emplace_back(&b.find(name));
    }
    grabber.leftBottom = &b.object("LeftBottom");
    grabber.rightTop = &b.object("RightTop");
    grabber.circle = &b.object("Circle");
    b.sprite("Circle");
    grabber.movingSpeed = b.layout().tunable("movingSpeed");

    b.object("GraphQuad");
    b.sprite("GraphQuad");
    b.add<GraphTest>("GraphQuad");
}

void revealTest(LocationBuilder& b) {
    b.object("HelloText");
    auto& text = b.add<plat::TextMesh>("HelloText");
    text.setFontSize(0.5f);
    text.setBoxSize(b.layout().object("HelloText").size);
    text.setColor(plat::Color::black());
    text.setSortingLayerName("Items");
    b.add<TestExtension>("HelloText").text = &text;
}

void touchTests(LocationBuilder& b) {
    b.object("SwipePad");
    b.sprite("SwipePad");
    b.item<TEST_Swipe>("SwipePad");
    b.object("InterBox");
    b.sprite("InterBox");
    b.item<InterTEST>("InterBox");
    b.object("Empty");
    b.add<REQTEST>("Empty");
    // Counts the room itself.
    b.add<ObjectsCounter>("Empty").locations.emplace_back(
        &b.find("Empty").transform().parent()->gameObject());
    b.object("FrameTiming");
    b.add<testttt>("FrameTiming");

    b.object("ShelfOrigin");
    b.sprite("ShelfOrigin");
    b.object("ShelfDest");
    b.sprite("ShelfDest");
    // The ball starts as a child of ShelfOrigin, the same parent that a release returns it to.
    b.object("DragBall", "ShelfOrigin");
    b.sprite("DragBall");
    auto& ball = b.item<ItemDragToSlots>("DragBall");
    auto& test = b.add<TESTING_DRAG>("ShelfOrigin");
    test.drag = &ball;
    test.parentOrigin = &b.find("ShelfOrigin");
    test.parentDest = &b.find("ShelfDest");
    // The callbacks capture a handle and test it on each call, so they do nothing once the test
    // component is gone; a captured reference would dangle.
    plat::Handle<TESTING_DRAG> ref(&test);
    ball.onTouchedDown.add([ref] {
        if (ref) {
            ref->ONTouchedDown();
        }
    });
    ball.onTouchedUp.add([ref] {
        if (ref) {
            ref->ONTouchedUp();
        }
    });
}

// A speaker whose cloud shows a voiced line when clicked.
void voicedCloudTest(LocationBuilder& b) {
    b.object("Speaker");
    b.sprite("Speaker");
    auto& speaker = b.item<ItemVoicedLineTest>("Speaker");
    b.object("SpeakerCloud");
    // The speaker gets its cloud, text and voice here, since the cloud sits on a separate object.
    speaker.cloud = &b.add<NarrativeCloud>("SpeakerCloud");
    speaker.line = {kTable, "DevToolsTest_voicedLine"};
    const SoundLocation voice = b.sound("voicedLine");
    speaker.voice = {voice.clip, voice.volume};
}

// A list of numbered rows at the right of the screen, dragged up and down.
void scrollTest(plat::Engine& e, plat::GameObject& root) {
    auto& canvasGo = e.createObject("ScrollTestCanvas", &root);
    canvasGo.addComponent<plat::Canvas>();
    auto& list = e.createObject("MyScroller", &canvasGo);
    auto& listRect = plat::RectTransform::of(list);
    // Both anchors lie at the middle of the canvas's right edge, so the position below is an
    // offset from that point.
    listRect.setAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    // The x offset is -240 * 0.5 - 40 = -160; with a centred pivot that leaves a margin of 40 at
    // the right.
    place(list, {-kListSize.x * 0.5f - 40.0f, 60.0f}, kListSize);
    auto& panel = list.addComponent<plat::Image>();
    panel.setColor({0.93f, 0.9f, 0.82f, 1.0f});
    panel.setCornerRadius(16.0f);
    list.addComponent<plat::RectMask>();
    auto& drag = list.addComponent<plat::DragScroll>();
    drag.setDirection(plat::DragScroll::Direction::Vertical);
    // One item is 90 + 20 = 110 pixels of dragging, the same as the distance between rows, so the
    // rows keep pace with the pointer.
    drag.setPixelsPerItem(kCellSize.y + 20.0f);

    auto& cellGo = e.createObject("Cell", &list);
    place(cellGo, {0.0f, 0.0f}, kCellSize);
    auto& cellImage = cellGo.addComponent<plat::Image>();
    cellImage.setColor({0.45f, 0.62f, 0.85f, 1.0f});
    cellImage.setCornerRadius(12.0f);
    // The row and its label take no pointer hits, which leaves them to the list's own panel image.
    cellImage.setRaycastTarget(false);
    auto& labelGo = e.createObject("Label", &cellGo);
    place(labelGo, {0.0f, 0.0f}, kCellSize);
    auto& label = labelGo.addComponent<plat::Text>();
    label.setFontSize(48.0f);
    label.setColor(plat::Color::black());
    label.setAlignment(plat::HorizontalAlignment::Center, plat::VerticalAlignment::Middle);
    label.setRaycastTarget(false);
    auto& cell = cellGo.addComponent<ScrollCell>();
    cell.label = &label;
    // 560 * 0.5 - 90 * 0.5 = 235, which puts the top edge of a row at position 0 level with the
    // top of the list.
    cell.topY = kListSize.y * 0.5f - kCellSize.y * 0.5f;
    // Five row distances lower: 235 - 5 * 110 = -315. A change of 0.2 in position therefore moves
    // a row by 110.
    cell.bottomY = cell.topY - 5.0f * (kCellSize.y + 20.0f);
    cellGo.setActive(false); // the template the rows are copied from

    auto& scroller = list.addComponent<MyScroller>();
    scroller.scroller = &drag;
    scroller.cellPrefab = &cell;
    // One fifth, to match the five row distances between topY and bottomY; change both together or
    // the gaps between rows change.
    scroller.cellInterval = 0.2f;
    scroller.scrollOffset = 0.0f;
    // Added after the list has its controller and cell template, because this component's start
    // hands the rows to the list.
    canvasGo.addComponent<ScrollTestCanvas>().scrollView = &scroller;
}

} // namespace

std::filesystem::path devToolsTestLayoutPath() {
    return layoutDir() / "devtools" / "testscenes" / "devtools_test.json";
}

plat::GameObject& buildDevToolsTest(plat::Engine& engine) {
    // The layout is a local of this overload, so nothing that is built may keep a reference to it
    // after the call.
    const LocationLayout layout = LocationLayout::fromFile(devToolsTestLayoutPath());
    return buildDevToolsTest(engine, layout);
}

plat::GameObject& buildDevToolsTest(plat::Engine& engine, const LocationLayout& layout) {
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("DevToolsTest");
    auto& loc = root.addComponent<LocDevToolsTest>();
    loc.locTextsData.sheriffSpeechAtStart = {kTable, "DevToolsTest_sheriffSpeechAtStart"};
    loc.locTextsData.sheriffSpeechAtEnd = {kTable, "DevToolsTest_sheriffSpeechAtEnd"};
    // The hint carries the same name as the object created below; rename them together.
    loc.locTextsData.hintsData.push_back({"ExitSign", {kTable, "DevToolsTest_hint_ExitSign"}});

    b.object("ExitSign");
    b.sprite("ExitSign");
    auto& goal = b.item<ItemLastDevToolsTest>("ExitSign");
    // The exit takes no clicks until its activate() turns interaction on.
    goal.disableInteractionAtStart = true;
    loc.lastElementToFindItem = &goal;

    shaderTests(b);
    revealTest(b);
    touchTests(b);
    voicedCloudTest(b);
    scrollTest(engine, root);
    return root;
}

} // namespace game
