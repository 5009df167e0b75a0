/*
 * Builds the whole forest edge location from a layout: objects, pictures, sounds, items and the
 * control components that run its puzzles. buildForestEdge registers the named operations, makes
 * the root and the location component, then calls one helper per part of the scene. Each helper
 * creates its objects, fills the handles of its control and connects events, either by operation
 * name or with showOn and hideOn. Things that appear later are built here too, but start inactive
 * or with interaction disabled until their control releases them.
 */
#include "locations/part3/forest_edge/ForestEdgeScene.h"

#include "core/run/Findable.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/SceneSwitches.h"
#include "locations/part3/forest_edge/BasketControl.h"
#include "locations/part3/forest_edge/CloudControl.h"
#include "locations/part3/forest_edge/CowControl.h"
#include "locations/part3/forest_edge/ForestEdgeAudioManager.h"
#include "locations/part3/forest_edge/ForestEdgeBearControl.h"
#include "locations/part3/forest_edge/FrogControl.h"
#include "locations/part3/forest_edge/InfiniteBackground.h"
#include "locations/part3/forest_edge/LastItem_ForestEdge.h"
#include "locations/part3/forest_edge/LocForestEdge.h"
#include "locations/part3/forest_edge/PortalControl_ForestEdge.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"

#include <string>

namespace game {

namespace {

// The static initializer runs its body once per process, so building the scene again adds nothing
// twice. The strings are the names that the bind and clickTarget calls below use, so a rename has
// to be made in both places.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<BasketControl>("BascketCoverAnimation", &BasketControl::BascketCoverAnimation);
        ops.add<BasketControl>("PlayTreeCutAxAnimation", &BasketControl::PlayTreeCutAxAnimation);
        ops.add<CowControl>("OnCowClicked", &CowControl::OnCowClicked);
        ops.add<FrogControl>("RegisterFrogClick", &FrogControl::RegisterFrogClick);
        ops.add<ForestEdgeBearControl>("OnBearClicked", &ForestEdgeBearControl::OnBearClicked);
        ops.add<ForestEdgeBearControl>("OnClueCollected", &ForestEdgeBearControl::OnClueCollected);
        ops.add<ForestEdgeAudioManager>("PlaySquirallSound", &ForestEdgeAudioManager::PlaySquirallSound);
        ops.add<ForestEdgeAudioManager>("PlayTreeSiderSound", &ForestEdgeAudioManager::PlayTreeSiderSound);
        return true;
    }();
    (void)done;
}

// Creates objects numbered from 1 and returns them in that order, which is the order of travel:
// "CowPath" with a count of 3 gives CowPath1, CowPath2, CowPath3.
std::vector<plat::Handle<plat::GameObject>> points(LocationKit& kit, const std::string& prefix, int count) {
    LocationBuilder& b = kit.builder();
    std::vector<plat::Handle<plat::GameObject>> out;
    for (int i = 1; i <= count; ++i) {
        out.emplace_back(&b.object(prefix + std::to_string(i)));
    }
    return out;
}

void buildAudio(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& audio = b.add<ForestEdgeAudioManager>("Audio");
    // Walks the enum by value up to and including TreeSpiderClick, so that name has to stay last;
    // a sound added after it would get no entry.
    for (int i = 0; i <= static_cast<int>(ForestEdgeSoundNames::TreeSpiderClick); ++i) {
        const std::string name(toString(static_cast<ForestEdgeSoundNames>(i)));
        SoundDefaults entry;
        entry.name = name;
        // The layout key is the prefix followed by the enum name, while the entry itself is stored
        // under the bare name that playback asks for.
        entry.clip = b.sound(b.layout().tunableText("audioPrefix") + name).clip;
        audio._sounds.push_back(entry);
    }
}

void buildPortal(LocationKit& kit, LocForestEdge& loc) {
    LocationBuilder& b = kit.builder();
    auto& cover = kit.picture("BlackCover"); // up from the start: the scene is dark until the arrival
    kit.clickTarget("BlackCover");           // nothing is found in the dark
    plat::GameObject& arrival = b.object("PortalArrival");
    auto& portal = b.add<PortalControl_ForestEdge>("PortalArrival");
    b.object("Portal", "PortalArrival");
    // The skeleton sits on its own object under PortalArrival, so switching the arrival object on
    // or off takes the portal picture with it.
    auto& sk = b.skeleton("Portal", {"portal_idle"});
    sk.setStartingAnimation("portal_idle", true);
    portal._blackBg = &cover;
    portal._portal = &sk;
    portal._portalExit = b.sound("portalExitSound").clip;
    // Switched off only after the component is set up; the location keeps a handle to it for the
    // arrival.
    arrival.setActive(false);
    loc._portal = &portal;
}

void buildSky(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("SkyScroll");
    auto& sky = b.add<InfiniteBackground>("SkyScroll");
    for (const char* tile : {"CloudsA", "CloudsB"}) {
        kit.picture(tile);
        for (int i = 1; i <= 3; ++i) {
            // Index 6 is the tile's last letter, so "CloudsA" gives CloudA1 to CloudA3 and
            // "CloudsB" gives CloudB1 to CloudB3. A tile name of another length would break this.
            kit.picture(std::string("Cloud") + tile[6] + std::to_string(i), tile);
        }
    }
    sky.firstPart = &b.find("CloudsA");
    sky.secondPart = &b.find("CloudsB");
    sky.speed = b.layout().tunable("cloudSpeed");
    sky.yOffset = b.layout().tunable("cloudBob");
}

void buildShips(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("CloudControl");
    auto& clouds = b.add<CloudControl>("CloudControl");
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "ShipFake" + std::to_string(i);
        kit.picture(name);
        clouds._fakeShips.emplace_back(&b.item<ItemDefClick>(name));
    }
    auto& ship = kit.findable<ItemDefClick>("Ship", 1);
    // Hidden until a decoy is clicked; CloudControl then moves it to that spot and activates it.
    ship.gameObject().setActive(false);
    clouds.FF_Ship = &ship;
}

void buildBasketAndTree(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("BasketControl");
    auto& control = b.add<BasketControl>("BasketControl");
    kit.picture("EmptyBasket");
    // The basket starts both inactive and with interaction disabled. RegisterMushroomPlaced undoes
    // both, so changing one here means changing it there.
    auto& basket = kit.findable<ItemDefClick>("Basket", 0, {.startsDisabled = true});
    kit.picture("BasketMushrooms", "Basket");
    basket.gameObject().setActive(false);
    control._basket = &basket;
    b.object("BasketSpot");
    control._bascketCoverMovePath = points(kit, "BasketCoverPath", 2);
    kit.picture("BasketCover");
    auto& cover = b.item<ItemMovedAfterSwiped>("BasketCover");
    cover.swipeDirection = {b.swipeTunable("coverSwipe")};
    // The swipe's own target and duration match the last path point and the control's COVER_MOVE,
    // so both movements of the cover agree on where and when it ends.
    cover.destPoint = b.layout().object("BasketCoverPath2").pos;
    cover.dur = BasketControl::COVER_MOVE;
    // Bound to the start of the move and not its end, so mushrooms are accepted as soon as the
    // cover begins to slide.
    b.bind(cover.OnStartMoving, "BasketControl", "BascketCoverAnimation");
    control._bascketCover = &cover;
    for (int i = 1; i <= 3; ++i) {
        auto& mushroom = kit.dragItem("Mushroom" + std::to_string(i), "BasketSpot",
                                      {.area = LocationKit::Area::targetRadius});
        // A placed mushroom disappears; the finished basket brings its own mushroom picture.
        mushroom.hideAfterInteraction = true;
        control._mushrooms.emplace_back(&mushroom);
    }

    kit.picture("PineTrunk");
    control._treeHead = &kit.picture("TreeHead");
    control._treeFinalPos = b.layout().tunableVec2("treeFinalPos");
    // The fraction is dropped: 3.7 gives 3 hits. The same number sets how many axeHit sounds the
    // layout has to supply.
    control._axHitTime = static_cast<int>(b.layout().tunable("axHitTime"));
    // One sound per hit, in order, so with 3 hits the entries are axeHit1 to axeHit3 and hit()
    // finds a sound of its own each time.
    for (int i = 1; i <= control._axHitTime; ++i) {
        SoundDefaults hit;
        hit.name = "AxeHit" + std::to_string(i);
        hit.clip = b.sound("axeHit" + std::to_string(i)).clip;
        control._axeHitSounds.push_back(hit);
    }
    b.object("TreeCutSpot");
    auto& axe = kit.dragItem("Axe", "TreeCutSpot", {.area = LocationKit::Area::targetRadius});
    control._ax = &axe;
    // Placing the axe starts the cutting; the player does nothing more for the single hits.
    b.bind(axe.actionFinishedEvent, "BasketControl", "PlayTreeCutAxAnimation");
    auto& nest = kit.findable<ItemDefClick>("Nest", 2);
    nest.gameObject().setActive(false);
    // The nest appears and the axe goes on the same event, which also fires when the cutting
    // animation cannot run, so the nest stays reachable.
    showOn(control.OnTreeAnimationComplete, nest.gameObject());
    hideOn(control.OnTreeAnimationComplete, axe.gameObject());
}

void buildCow(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("Cow");
    b.skeleton("Cow", {"idle", "walk", "eat"}).setStartingAnimation("idle", true);
    auto& control = b.add<CowControl>("Cow");
    control._cow = b.find("Cow").getComponent<plat::SkeletonAnimation>();
    // The cow takes clicks from the start; CowControl decides whether a click only moos or also
    // collects.
    kit.clickTarget("Cow", "Cow", "OnCowClicked");
    control._cowPath = points(kit, "CowPath", 3);
    for (int i = 1; i <= 3; ++i) {
        kit.picture("BrickSlot" + std::to_string(i)); // where the brick goes
        // Each brick has its own slot: Brick2 fits BrickSlot2 and no other.
        control._bricks.emplace_back(&kit.dragItem("Brick" + std::to_string(i),
                                                   "BrickSlot" + std::to_string(i),
                                                   {.area = LocationKit::Area::targetRadius}));
    }
    auto& milk = kit.findable<ItemDefClick>("Milk", 3);
    milk.gameObject().setActive(false);
    // Hidden until the cow is clicked after its walk; arriving alone does not show the milk.
    showOn(control.OnCowCollectComplete, milk.gameObject());
}

void buildFrog(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    plat::GameObject& pond = b.object("PondFrog");
    auto& sk = b.skeleton("PondFrog", {"green_idle", "go_out", "green_eat", "blue_eat", "red_eat",
                                       "purple_eat", "blue_idle", "red_idle", "purple_idle", "green_idle2"});
    sk.setStartingAnimation("green_idle", true);
    for (const char* mark : {"FrogBlue", "FrogRed", "FrogPurple"}) {
        kit.picture(mark, "PondFrog").setEnabled(false); // shown by the frog's clips
    }
    auto& control = b.add<FrogControl>("PondFrog");
    control._frog = &sk;
    kit.clickTarget("PondFrog", "PondFrog", "RegisterFrogClick");
    control._goOutPath = points(kit, "FrogOut", 2);
    control._goOutTargetScale = b.layout().tunable("frogOutScale");
    // Ties each bug to the frog's clips and colour for it, so a new bug needs only one more row in
    // the loop below.
    struct Bug {
        const char* name;
        FrogAnimationNames idle;
        FrogAnimationNames eat;
        FrogStateNames colour;
    };
    // Green uses green_idle2 and not the starting green_idle, so the two green idles stay separate
    // clips.
    for (const Bug& bug :
         {Bug{"BugRed", FrogAnimationNames::red_idle, FrogAnimationNames::red_eat, FrogStateNames::Red},
          Bug{"BugBlue", FrogAnimationNames::blue_idle, FrogAnimationNames::blue_eat, FrogStateNames::Blue},
          Bug{"BugGreen", FrogAnimationNames::green_idle2, FrogAnimationNames::green_eat,
              FrogStateNames::Green}}) {
        kit.picture(bug.name);
        auto& drag = b.item<ItemDefDrag_2>(bug.name);
        // The bugs are dropped on the frog's own object and not on a fixed spot, so the target is
        // wherever the frog is.
        drag.destPosTransform = &pond;
        drag.placingAreaRadius = b.layout().tunable("dropRadius");
        drag.hideAfterInteraction = true;
        control._bugs.push_back({&drag, bug.idle, bug.eat, bug.colour});
    }
    auto& frog = kit.findable<ItemDefClick>("Frog", 4);
    kit.picture("FrogMark", "Frog");
    frog.gameObject().setActive(false);
    control.FF_Frog = frog.gameObject().getComponent<Findable>();
    // One event swaps the two frogs: the findable one is shown and the pond one, with its click
    // target, is hidden.
    showOn(control.OnPurpleFrogClicked, frog.gameObject());
    hideOn(control.OnPurpleFrogClicked, pond);
}

void buildBearAndGoal(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("Bear");
    auto& sk = b.skeleton("Bear", {"idle", "sleep", "wake_up", "wake_up_idle", "walk"});
    auto& bearClick = b.item<ItemDefClick>("Bear");
    // Off until WakeUp enables it, so the sleeping bear cannot be sent away.
    bearClick.disableInteractionAtStart = true;
    auto& bear = b.add<ForestEdgeBearControl>("Bear");
    bear._bear = &sk;
    b.bind(bearClick.actionFinishedEvent, "Bear", "OnBearClicked");
    kit.picture("Cap");
    auto& cap = b.item<ItemMovedAfterSwiped>("Cap");
    // The cap is the bear's clue and stays locked until the walk clip has ended. Its finished
    // swipe calls OnClueCollected, which closes the chain.
    cap.disableInteractionAtStart = true;
    cap.swipeDirection = {b.swipeTunable("capSwipe")};
    cap.destPoint = b.layout().tunableVec2("capDest");
    b.bind(cap.actionFinishedEvent, "Bear", "OnClueCollected");
    bear._clue = &cap;
    bear._clueActivation = b.sound("mangoFallSound").clip;
    for (int i = 1; i <= 2; ++i) {
        // Points come straight from the layout with z = 0 and are used as local positions, unlike
        // the cover and cow paths, which hold objects and read their world positions.
        bear._mangoDropPath.emplace_back(b.layout().object("MangoPath" + std::to_string(i)).pos, 0.0f);
    }

    kit.picture("Mango");
    auto& goal = b.item<LastItem_ForestEdge>("Mango");
    goal.disableInteractionAtStart = true;
    // The goal and the bear point at each other: the goal holds the bear control so that it can
    // start the drop, and the bear holds the goal's object as the mango that falls.
    goal._forestEdgeBearControl = &bear;
    bear._mango = &goal.gameObject();
    kit.goal(goal);
}

// These two only make a sound when clicked. Their operations run on the Audio object, where the
// manager lives, so its name must match the one used in buildAudio.
void buildCritters(LocationKit& kit) {
    kit.picture("Squirrel");
    kit.clickTarget("Squirrel", "Audio", "PlaySquirallSound");
    kit.picture("TreeSpider");
    kit.clickTarget("TreeSpider", "Audio", "PlayTreeSiderSound");
}

} // namespace

std::filesystem::path forestEdgeLayoutPath() {
    return locationLayoutDir() / "part3" / "forest_edge" / "forest_edge.json";
}

// Loads the default layout and passes it on; the other overload lets a caller supply its own.
plat::GameObject& buildForestEdge(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(forestEdgeLayoutPath());
    return buildForestEdge(engine, layout);
}

plat::GameObject& buildForestEdge(plat::Engine& engine, const LocationLayout& layout) {
    // Comes before the helpers, which refer to these operations by name.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("ForestEdge");
    auto& loc = root.addComponent<LocForestEdge>();
    LocationKit kit(b, loc);
    loc.bgMusic = b.sound("forestEdgeMusic");

    // The object is made first because buildAudio then adds the manager to it by name.
    b.object("Audio");
    buildAudio(kit);
    buildPortal(kit, loc);
    buildSky(kit);
    buildShips(kit);
    buildBasketAndTree(kit);
    buildCow(kit);
    buildFrog(kit);
    buildBearAndGoal(kit);
    buildCritters(kit);

    return root;
}

} // namespace game
