/*
 * Builds the bedroom's object tree from a layout and wires its parts together. buildBedRoom
 * registers the named operations, creates the root, the location and the kit, then adds the
 * spider, telescope and socks itself and leaves the television and the moon to two helpers. Some
 * reactions are bound by operation name, others are lambdas that hold handles. Positions, times
 * and scales come from the layout, so its keys must match the names read here.
 */
#include "locations/part1/bedroom/BedRoomScene.h"

#include "core/run/Findable.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/tvjump/ItemJoyStick.h"
#include "interaction/puzzles/tvjump/MiniGame.h"
#include "interaction/puzzles/tvjump/MiniPlayer.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/TvJumpBuilder.h"
#include "locations/part1/bedroom/ItemClickedSocks.h"
#include "locations/part1/bedroom/ItemLastMoon.h"
#include "locations/part1/bedroom/ItemMirror.h"
#include "locations/part1/bedroom/ItemSpider.h"
#include "locations/part1/bedroom/LocBedRoom.h"
#include "locations/part1/bedroom/Telescope.h"
#include "locations/part1/bedroom/TV.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"
#include "ui/narrative/NarrativeCloud.h"

#include <memory>

namespace game {

namespace {

// The static initialiser runs the lambda on the first call only, so building the room again does
// not register the operations twice. A name used in a binding or an animation event has to match
// one given here.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<TV>("turnOn", &TV::turnOn);
        ops.add<TV>("showMiniGame", &TV::showMiniGame);
        ops.add<TV>("turnOff", &TV::turnOff);
        ops.add<ItemLastMoon>("narrativeCloudClosed", &ItemLastMoon::narrativeCloudClosed);
        return true;
    }();
    (void)done;
}

// The TV and its jump game: a click on the set turns it on, the turn-on shows the game, the won
// game turns it off and leaves the trophy on its screen.
void buildTV(LocationKit& kit, LocBedRoom& loc) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    b.object("TV");
    auto& tv = b.add<TV>("TV");
    b.add<plat::AudioSource>("TV");
    tv.tvSwitchON = b.sound("tvSwitchON").clip;
    auto turnOn = std::make_shared<plat::AnimatorController>();
    turnOn->addState("Idle", 1.0f, false);
    turnOn->addState(TV::TURN_ON_ANIM, layout.tunable("turnOnSeconds"), false);
    // The event's time is given as a fraction of the state's length: with showGameAt 1.5 and
    // turnOnSeconds 2 it is 0.75. This is why turnOnSeconds must not be zero.
    turnOn->addEvent(TV::TURN_ON_ANIM,
                     {layout.tunable("showGameAt") / layout.tunable("turnOnSeconds"), "showMiniGame", {}});
    b.add<plat::Animator>("TV", turnOn);

    kit.picture("TVBody", "TV");
    auto& set = kit.clickTarget("TVBody", "TV", "turnOn");
    // The listener keeps a handle instead of the reference, so it does nothing if the click target
    // is gone by then.
    plat::Handle<ClickCatcher> setRef(&set);
    set.OnClicked.addListener([setRef] {
        if (setRef) {
            setRef->enableInteraction(false); // the game is played once
        }
    });

    kit.picture("TVScreen", "TV");
    tv.turnOnEffect = &kit.picture("TurnOnEffect", "TVScreen");

    TvJumpParts parts = TvJumpBuilder::build(b, "TVScreen", loc.locName());
    tv.miniGame = &parts.game;
    tv.joyStick = &parts.joyStick;
    TvJumpBuilder::fitTo(b, parts, layout.tunable("tvGameScale"));

    auto& trophy = kit.findable("Trophy", 3);
    // Stays inactive until the game is won; showCoin, started below, brings it up using
    // trophyDelay.
    trophy.gameObject().setActive(false);
    b.bind(parts.figure.OnGameFinishedEvent, "TV", "turnOff");
    plat::Handle<TV> tvRef(&tv);
    plat::Handle<ItemDefClick> trophyRef(&trophy);
    const float delay = layout.tunable("trophyDelay");
    // A second reaction to the same event as turnOff. The routine is started on the TV, since the
    // trophy's own object is inactive at that point, and both handles are tested because either
    // object may be gone.
    parts.figure.OnGameFinishedEvent.addListener([tvRef, trophyRef, delay] {
        if (tvRef && trophyRef) {
            tvRef->startRoutine(trophyRef->showCoin(delay));
        }
    });
}

// The goal: the moon, its light, the mirror with its ray and the portal.
void buildMoon(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    kit.picture("MoonLight");

    kit.picture("Moon");
    auto& moon = kit.goal(b.item<ItemLastMoon>("Moon"));
    moon.disableInteractionAtStart = true;
    moon.endPos = layout.tunableVec2("moonEndPos");
    // Found by name, so MoonLight has to be created before this line.
    moon.moonLight = &b.find("MoonLight");
    b.object("MoonCloud");
    moon.narrative = &b.add<NarrativeCloud>("MoonCloud");
    b.object("Portal");
    moon.portal = &b.skeleton("Portal", {ItemLastMoon::PORTAL_ANIM});

    auto& mirrorSr = kit.picture("Mirror");
    auto& mirror = b.item<ItemMirror>("Mirror");
    mirror.moon = &moon;
    mirror.leftLightPos = layout.tunable("leftLightPos");
    mirror.rightLightPos = layout.tunable("rightLightPos");
    mirror.setDestLayer = true; // back among the room's items once it stays
    // Layer and order are read from the picture here, before a drag can change them, and become
    // the ones the mirror returns to.
    mirror.destLayerName = mirrorSr.sortingLayerName();
    mirror.destSortingOrder = mirrorSr.sortingOrder();
    // This point is a child of the mirror and moves with it, while RayDest is created without that
    // parent, so the ray changes its slant as the mirror slides.
    mirror.reflectionPoint = &b.object("ReflectionPoint", "Mirror");
    mirror.rayDestPoint = &b.object("RayDest");
    b.object("Ray");
    auto& ray = b.add<plat::LineRenderer>("Ray");
    ray.setWidth(layout.tunable("rayWidth"));
    ray.setColor(layout.object("Ray").color);
    mirror.line = &ray;
    // Moon and mirror refer to each other: the mirror asks whether the moon is placed, and the
    // moon listens for the mirror's placement.
    moon.mirror = &mirror;
}

} // namespace

std::filesystem::path bedRoomLayoutPath() {
    return locationLayoutDir() / "part1" / "bedroom" / "bedroom.json";
}

plat::GameObject& buildBedRoom(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(bedRoomLayoutPath());
    return buildBedRoom(engine, layout);
}

plat::GameObject& buildBedRoom(plat::Engine& engine, const LocationLayout& layout) {
    // Comes first, so that the operation names exist before a binding uses them.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("BedRoom");
    auto& loc = root.addComponent<LocBedRoom>();
    LocationKit kit(b, loc);
    loc.bgMusic = b.sound("bedRoomMusic");
    loc.sounds.miniGameStart = b.sound("miniGameStart");
    loc.sounds.miniGameWin = b.sound("miniGameWin");
    loc.sounds.miniGameLose = b.sound("miniGameLose");

    // The spider on its web, and the key it sits on.
    b.object("Spider");
    auto& spider = b.item<ItemSpider>("Spider");
    spider.skAnim = &b.skeleton(
        "Spider", {ItemSpider::IDLE_ANIM, ItemSpider::DISTURBED_ANIM, ItemSpider::MOVE_DOWN_ANIM});
    spider.swipeDirection = b.swipeTunable("spiderSwipe");
    spider.webTouchSound = b.sound("webTouchSound").clip;
    // The findables carry distinct numbers across this function and buildTV: Key 0, Star 1, Socks
    // 2, Trophy 3.
    spider.itemDefUnderSpider = &kit.findable("Key", 0);

    // The telescope and the star it finds.
    b.object("Telescope");
    auto& telescope = b.item<Telescope>("Telescope");
    b.skeleton("Telescope", {Telescope::TURN_ANIM});
    telescope.swipeDirection = b.swipeTunable("telescopeSwipe");
    telescope.starItemDef = &kit.findable("Star", 1);

    // The socks under the bed.
    auto& socks = kit.findable<ItemClickedSocks>("Socks", 2);
    socks.pointFinal = glm::vec3(layout.tunableVec2("socksFinal"), 0.0f);
    socks._swipe = b.sound("socksSwipe").clip;

    buildTV(kit, loc);
    buildMoon(kit);
    return root;
}

} // namespace game
