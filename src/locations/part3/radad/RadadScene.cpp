/*
 * Builds the Radad location from a layout: its pictures, items and controls and the links between
 * them. buildRadad registers the operations, makes the root, the location and a shared "Controls"
 * object, and then calls one builder after another. Items reach the controls through operation
 * names given to b.bind, and the controls reach the items through handles set on their fields. The
 * dream is built last because it lists what the location holds, to hide it during the run.
 */
#include "locations/part3/radad/RadadScene.h"

#include "core/run/Findable.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/MiniGameUIBuilder.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/SceneSwitches.h"
#include "locations/part3/radad/CommonActions.h"
#include "locations/part3/radad/FlowerControl.h"
#include "locations/part3/radad/ItemTotem.h"
#include "locations/part3/radad/LastItem_Radad.h"
#include "locations/part3/radad/LocRadad.h"
#include "locations/part3/radad/PestleControl.h"
#include "locations/part3/radad/PolaroidCamera.h"
#include "locations/part3/radad/PolaroidControl.h"
#include "locations/part3/radad/PolaroidDrag.h"
#include "locations/part3/radad/SpiderRadad.h"
#include "locations/part3/radad/TotemControl.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"
#include "playroom/runner/RunnerGame.h"
#include "playroom/runner/RunnerScene.h"
#include "ui/narrative/NarrativeCloud.h"

#include <sstream>
#include <string>

namespace game {

namespace {

// Registers the methods that b.bind refers to by string; a method bound below is listed here under
// the same spelling. The static runs the list once, however many times the location is built.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<PolaroidControl>("OnTouchUpWrong", &PolaroidControl::OnTouchUpWrong);
        ops.add<PolaroidControl>("OnTouchUpRight", &PolaroidControl::OnTouchUpRight);
        ops.add<PolaroidControl>("OnShutterClicked", &PolaroidControl::OnShutterClicked);
        ops.add<FlowerControl>("OnKeyPlaced", &FlowerControl::OnKeyPlaced);
        ops.add<FlowerControl>("OnBookSwiped", &FlowerControl::OnBookSwiped);
        ops.add<FlowerControl>("OnFlowerCollected", &FlowerControl::OnFlowerCollected);
        ops.add<PestleControl>("OnGreensPlacedInCup", &PestleControl::OnGreensPlacedInCup);
        ops.add<TotemControl>("OnTotemItemPlaced", &TotemControl::OnTotemItemPlaced);
        ops.add<LastItem_Radad>("OnDreamBubbleClicked", &LastItem_Radad::OnDreamBubbleClicked);
        return true;
    }();
    (void)done;
}

// The layout's pictures of a segment's faces, separated by commas, as sprites of its own look.
std::vector<plat::Sprite> faces(const LocationBuilder& b, const plat::SpriteRenderer& sr,
                                const std::string& list) {
    // The order in the text is the face order: "a,b,c" gives faces 0, 1 and 2. Spaces around a
    // comma stay part of the name, and an empty text gives no faces.
    std::vector<plat::Sprite> out;
    std::stringstream in(b.layout().tunableText(list));
    for (std::string picture; std::getline(in, picture, ',');) {
        // A copy of the renderer's sprite with only the picture replaced, so the other settings
        // are the same on every face. The renderer must already have its sprite.
        plat::Sprite s = *sr.sprite();
        s.picture = picture;
        out.push_back(s);
    }
    return out;
}

// The camera puzzle. A drop marks PolaroidControl as rightly or wrongly placed and the shutter
// acts on that mark, so both drop events are bound: a later drop has to be able to overturn an
// earlier one.
void buildCamera(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& control = b.add<PolaroidControl>("Controls");
    control.audioSource = &b.add<plat::AudioSource>("Controls");
    control.shutterClip = b.sound("shutterSound").clip;
    kit.picture("Parrot");
    // Marks the place for the drop; the radius below is read from the same layout entry.
    b.object("PhotoSpot");
    kit.picture("Polaroid");
    auto& camera = b.item<PolaroidDrag>("Polaroid");
    camera.destPosTransform = &b.find("PhotoSpot");
    camera.placingAreaRadius = b.layout().object("PhotoSpot").radius;
    camera.disableInteractionAtFinish = false; // picked up again after every drop
    b.bind(camera.actionFinishedEvent, "Controls", "OnTouchUpRight");
    b.bind(camera.OnTouchUpOutsideArea, "Controls", "OnTouchUpWrong");
    b.add<PolaroidCamera>("Polaroid").camMaterial = &b.get<plat::SpriteRenderer>("Polaroid");
    control.polaroid = &camera;
    kit.picture("Shutter", "Polaroid");
    auto& shutter = b.item<ItemDefClick>("Shutter");
    b.bind(shutter.actionFinishedEvent, "Controls", "OnShutterClicked");
    control.shutterButton = &shutter;
    // A child of the camera, so it slides out of it. It stays hidden until TakeRightPhoto turns it
    // on.
    auto& photo = kit.findable<ItemDefClick>("Photo", 1, {.parent = "Polaroid"});
    photo.gameObject().setActive(false);
    control.photoCollect = &photo;
    // Only a sample to clone, so it stays hidden itself.
    kit.picture("SpoiltPhoto").gameObject().setActive(false);
    control.wrongPhotoSample = &b.find("SpoiltPhoto");
    control.shutterImage = &kit.picture("Flash");
    // The first two points serve both photos and are local to the camera, their parent. The bottom
    // one is local to "Controls", where a spoilt photo is moved before it falls.
    control.wrongPhotoPosStart = b.layout().tunableVec2("photoOutStart");
    control.wrongPhotoPosEnd = b.layout().tunableVec2("photoOutEnd");
    control.wrongPhotoPosBottom = b.layout().tunableVec2("spoiltPhotoBottom");
    control.targetScaleFactor = b.layout().tunable("spoiltPhotoScale");
}

// The chest, its key and the book. Book and flower are not hidden here: FlowerControl does that
// when it starts, and the key's finish brings the book out.
void buildBook(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& control = b.add<FlowerControl>("Controls");
    kit.picture("BookChest");
    auto& key = kit.dragItem("BookKey", "BookChest", {.area = LocationKit::Area::targetRadius});
    key.hideAfterInteraction = true;
    b.bind(key.actionFinishedEvent, "Controls", "OnKeyPlaced");
    b.object("Book");
    // The same four names that FlowerControl plays; keep the two in step when an animation is
    // added.
    control.bookAnim = &b.skeleton("Book", {FlowerControl::IDLE, FlowerControl::IDLE_FLOWER,
                                            FlowerControl::OPEN_PAGE, FlowerControl::OPEN_FLOWER});
    // OnBookSwiped turns this item on again after the first swipe, so that a second one can reach
    // the flower.
    auto& swipe = b.item<ItemDefSwipe_2>("Book");
    swipe.swipeDirection = {b.swipeTunable("bookSwipe")};
    b.bind(swipe.actionFinishedEvent, "Controls", "OnBookSwiped");
    control.bookSwipe = &swipe;
    auto& flower = kit.findable<ItemDefClick>("PressedFlower", 2);
    b.bind(flower.actionFinishedEvent, "Controls", "OnFlowerCollected");
    control.flower = &flower;
}

// The mortar. Dropping the greens starts PestleControl, which shows the potion once they have
// turned. The two points are the ends of the pestle's stroke, in its local space.
void buildMortar(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& control = b.add<PestleControl>("Controls");
    kit.picture("Mortar");
    auto& greens = kit.dragItem("Greens", "Mortar", {.area = LocationKit::Area::targetRadius});
    greens.hideAfterInteraction = true;
    b.bind(greens.actionFinishedEvent, "Controls", "OnGreensPlacedInCup");
    control.pestle = &kit.picture("Pestle").gameObject();
    control.greensFull = &kit.picture("GreensFull");
    control.greensFermented = &kit.picture("GreensFermented");
    control.startPos = b.layout().tunableVec2("pestleStart");
    control.endPos = b.layout().tunableVec2("pestleEnd");
    auto& potion = kit.findable<ItemDefClick>("Potion", 3);
    // Hidden by its active flag, the one PestleControl sets when the greens are done.
    potion.gameObject().setActive(false);
    control.pestleFindable = &potion;
}

// Two finds that share no state: the spider gets the necklace as a handle, and the leaf uncovers
// the snail.
void buildSpiderAndSnail(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("Spider");
    b.skeleton("Spider",
               {SpiderRadad::IDLE, SpiderRadad::CLICK, SpiderRadad::MOVE_DOWN, SpiderRadad::DOWN_IDLE});
    auto& spider = b.item<SpiderRadad>("Spider");
    spider.swipeDirection = {b.swipeTunable("spiderSwipe")};
    spider.necklace = &kit.findable<ItemDefClick>("Necklace", 4, {.startsDisabled = true});

    auto& actions = b.add<CommonActions>("Controls");
    // Made before the leaf, whose event needs it as a target. It starts disabled and the leaf's
    // first movement enables it.
    auto& snail = kit.findable<ItemDefClick>("Snail", 5, {.startsDisabled = true});
    kit.picture("Leaf");
    auto& leaf = b.item<ItemMovedAfterSwiped>("Leaf");
    leaf.swipeDirection = {b.swipeTunable("leafSwipe")};
    leaf.destPoint = b.layout().tunableVec2("leafDest");
    leaf.dur = 0.5f;
    enableOn(leaf.OnStartMoving, snail);
    // The clip and a handle are captured by value because the listener runs after this function
    // has returned. If the component is gone by then, no sound is played.
    leaf.OnStartMoving.addListener(
        [a = plat::Handle<CommonActions>(&actions), clip = b.sound("snailAppeared").clip] {
            if (CommonActions* c = a.get()) {
                c->OnSnailAppeared(clip);
            }
        });
}

// The totem in two stages: two pieces are dragged to their spots above the base, then three
// segments are swiped on a screen of their own. TotemControl is given its parts here, and its
// events show the screen and clear the pieces away.
void buildTotem(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& totem = b.add<TotemControl>("Controls");
    kit.picture("TotemBase");
    kit.picture("TotemBaseFace", "TotemBase");
    for (const char* spot : {"TotemMidSpot", "TotemTopSpot"}) {
        kit.picture(spot); // where the piece goes
    }
    auto& mid = kit.dragItem("TotemMid", "TotemMidSpot", {.area = LocationKit::Area::targetRadius});
    auto& top = kit.dragItem("TotemTop", "TotemTopSpot", {.area = LocationKit::Area::targetRadius});
    totem.totemPart_Mid = &mid;
    totem.totemPart_Top = &top;
    // Both pieces report to the same operation; TotemControl also holds each of them by handle.
    b.bind(mid.actionFinishedEvent, "Controls", "OnTotemItemPlaced");
    b.bind(top.actionFinishedEvent, "Controls", "OnTotemItemPlaced");
    auto& collect = kit.findable<ItemDefClick>("Totem", 0, {.startsDisabled = true});
    collect.gameObject().setActive(false);
    totem.totemCollect = &collect;
    totem.totemBackPos = b.layout().object("Totem").pos;
    totem.totemBackScale = b.layout().tunable("totemBackScale");
    totem.totemFull = &kit.picture("TotemWhole");
    totem.totemFull->gameObject().setActive(false);

    plat::GameObject& game = b.object("TotemGame");
    totem.totemGameMain = &game;
    totem.darkGameBg = &kit.picture("TotemBg", "TotemGame");
    b.collider("TotemBg");
    b.add<ClickCatcher>("TotemBg"); // the location under the totem takes no touch
    totem.totemGameObj = &b.object("TotemPlay", "TotemGame");
    // Emptied first because the loop appends: entry i has to be the wanted face of segment i, and
    // anything left in front would shift them all.
    totem.finalState.clear();
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Segment" + std::to_string(i);
        plat::SpriteRenderer& sr = kit.picture(name, "TotemPlay");
        auto& segment = b.item<ItemTotem>(name);
        segment.sprites_1 = faces(b, sr, name + "_faces");
        segment.swipeDirection = {SwipeDirection::left, SwipeDirection::right};
        segment.disableInteractionAtFinish = false; // swiped again and again
        totem.items.emplace_back(&segment);
        // The layout's number is cut to a whole one, so 2.0 gives face 2. It counts from 0, like
        // the list made by faces().
        totem.finalState.push_back(static_cast<int>(b.layout().tunable(name + "_final")));
    }
    showOn(totem.OnTotemPartsCollected, game);
    // TotemBaseFace is not named because it is a child of TotemBase and disappears with it.
    for (const char* piece : {"TotemBase", "TotemMid", "TotemTop", "TotemMidSpot", "TotemTopSpot"}) {
        hideOn(totem.OnGameFinished, b.find(piece));
    }
    // One switch for the whole screen: the background and the segments are its children, so they
    // hide and show with it.
    game.setActive(false);
}

// The dream. The goal holds the logic, the sleeper stays in the location, and the runner with the
// house and flag forms the dream's own world. The goal skips an empty handle without a word, so a
// forgotten one here shows up as a missing step, not as an error.
void buildDream(LocationKit& kit, LocRadad& loc) {
    LocationBuilder& b = kit.builder();
    b.object("SleepingRadad");
    auto& sleeper = b.skeleton("SleepingRadad", {LastItem_Radad::SLEEP_IDLE, LastItem_Radad::WAKE_UP_IDLE});
    auto& cloud = kit.touchCloud("RadadCloud");

    // The goal's object stays up through the dream; its picture is the goal's card only.
    kit.picture("RadadDream").setEnabled(false);
    auto& goal = b.item<LastItem_Radad>("RadadDream");
    // The bubble takes the click that starts the dream, so the goal's own interaction begins
    // turned off.
    goal.disableInteractionAtStart = true;
    goal.skAnim = &sleeper;
    goal.radadCloud = &cloud;
    goal.wakeUpSound = b.sound("radadWakeUp").clip;
    kit.goal(goal);

    kit.picture("DreamBubble");
    auto& bubble = b.item<ItemDefClick>("DreamBubble");
    b.bind(bubble.actionFinishedEvent, "RadadDream", "OnDreamBubbleClicked");
    // Hidden until the goal's activate() shows it; its click then starts the run.
    bubble.gameObject().setActive(false);
    goal.dreamBubble = &bubble.gameObject();

    PlayRoom::RunnerGame& runner =
        PlayRoom::buildRunnerGame(b.engine(), PlayRoom::RunnerForm::Location, &loc.gameObject());
    goal.runnerGame = &runner;
    plat::GameObject& house = kit.picture("DreamHouse").gameObject();
    house.transform().setParent(&runner.Platform()->transform(), false); // it scrolls with the run
    goal.housePos = &house;
    // A child of the house, like the flag, so both move along when the goal places the house
    // behind the last obstacle.
    goal.houseInsidePos = &b.object("HouseInside", "DreamHouse");
    goal.flag = &kit.picture("HouseFlag", "DreamHouse").gameObject();
    // Local to the house, the flag's parent, so it holds wherever the house ends up.
    goal.flagTargetPos = b.layout().tunableVec2("flagTarget");

    MiniGameUI& ui = MiniGameUIBuilder::build(b.engine(), goal.gameObject(), "radad_dream", LocName::Radad,
                                              b.layout().tunableVec2("dreamUiPos"));
    // Nearer than the runner's tap area, which takes every other touch of the dream.
    glm::vec3 p = ui.transform().localPosition();
    p.z = -2.0f;
    ui.transform().setLocalPosition(p);
    // The goal shows it when the dream starts, and endDream hides it again.
    ui.gameObject().setActive(false);
    goal.miniGameUI = &ui;

    // Direct children are enough, since what hangs on them is hidden with them. The goal is left
    // out because it runs the dream's routines, the runner because it is the dream, and "Controls"
    // by its name. The house already hangs under the runner's platform, so it is not met here.
    for (plat::Transform* child : loc.transform().children()) {
        plat::GameObject& go = child->gameObject();
        if (&go != &goal.gameObject() && &go != &runner.gameObject() && go.name() != "Controls") {
            goal._locationView.emplace_back(&go);
        }
    }
}

} // namespace

std::filesystem::path radadLayoutPath() {
    return locationLayoutDir() / "part3" / "radad" / "radad.json";
}

// Loads the location's own layout and hands it to the overload below. That layout is a local which
// ends with this call, so nothing built from it may keep a reference to it.
plat::GameObject& buildRadad(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(radadLayoutPath());
    return buildRadad(engine, layout);
}

plat::GameObject& buildRadad(plat::Engine& engine, const LocationLayout& layout) {
    // Comes before the builders, which bind events to these operation names.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Radad");
    auto& loc = root.addComponent<LocRadad>();
    LocationKit kit(b, loc);
    loc.bgMusic = b.sound("radadMusic");

    // Made before the builders, which add their controls to it by name. Several controls share
    // this one object, and the operation names bound to it are all different.
    b.object("Controls");
    // Findables are numbered across the builders from 0 to 5, each number used once: the totem has
    // 0, the photo 1, the flower 2, the potion 3, the necklace 4 and the snail 5.
    buildCamera(kit);
    buildBook(kit);
    buildMortar(kit);
    buildSpiderAndSnail(kit);
    buildTotem(kit);
    // Stays last: an object put directly under the root after this would not be in the goal's list
    // and would remain visible during the dream.
    buildDream(kit, loc);

    return root;
}

} // namespace game
