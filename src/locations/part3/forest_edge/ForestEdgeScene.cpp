#include "locations/part3/forest_edge/ForestEdgeScene.h"

#include "core/run/Findable.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/kit/SceneParts.h"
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

plat::SpriteRenderer& picture(LocationBuilder& b, const std::string& name, const std::string& parent = {}) {
    b.object(name, parent);
    return b.sprite(name);
}

ClickCatcher& clickTarget(LocationBuilder& b, const std::string& name) {
    b.collider(name);
    return b.add<ClickCatcher>(name);
}

// A pictured drag item dropped on target within the target's radius.
ItemDefDrag_2& dragTo(LocationBuilder& b, const std::string& name, const std::string& target) {
    picture(b, name);
    auto& item = b.item<ItemDefDrag_2>(name);
    item.destPosTransform = &b.find(target);
    item.placingAreaRadius = b.layout().object(target).radius;
    return item;
}

std::vector<plat::Handle<plat::GameObject>> points(LocationBuilder& b, const std::string& prefix, int count) {
    std::vector<plat::Handle<plat::GameObject>> out;
    for (int i = 1; i <= count; ++i) {
        out.emplace_back(&b.object(prefix + std::to_string(i)));
    }
    return out;
}

void buildAudio(LocationBuilder& b) {
    auto& audio = b.add<ForestEdgeAudioManager>("Audio");
    for (int i = 0; i <= static_cast<int>(ForestEdgeSoundNames::TreeSpiderClick); ++i) {
        const std::string name(toString(static_cast<ForestEdgeSoundNames>(i)));
        SoundDefaults entry;
        entry.name = name;
        entry.clip = b.sound(b.layout().tunableText("audioPrefix") + name).clip;
        audio._sounds.push_back(entry);
    }
}

void buildPortal(LocationBuilder& b, LocForestEdge& loc) {
    auto& cover = picture(b, "BlackCover"); // up from the start: the scene is dark until the arrival
    b.collider("BlackCover");
    b.add<ClickCatcher>("BlackCover"); // nothing is found in the dark
    plat::GameObject& arrival = b.object("PortalArrival");
    auto& portal = b.add<PortalControl_ForestEdge>("PortalArrival");
    b.object("Portal", "PortalArrival");
    auto& sk = b.skeleton("Portal", {"portal_idle"});
    sk.setStartingAnimation("portal_idle", true);
    portal._blackBg = &cover;
    portal._portal = &sk;
    portal._portalExit = b.sound("portalExitSound").clip;
    arrival.setActive(false);
    loc._portal = &portal;
}

void buildSky(LocationBuilder& b) {
    b.object("SkyScroll");
    auto& sky = b.add<InfiniteBackground>("SkyScroll");
    for (const char* tile : {"CloudsA", "CloudsB"}) {
        picture(b, tile);
        for (int i = 1; i <= 3; ++i) {
            picture(b, std::string("Cloud") + tile[6] + std::to_string(i), tile);
        }
    }
    sky.firstPart = &b.find("CloudsA");
    sky.secondPart = &b.find("CloudsB");
    sky.speed = b.layout().tunable("cloudSpeed");
    sky.yOffset = b.layout().tunable("cloudBob");
}

void buildShips(LocationBuilder& b, Location& loc) {
    b.object("CloudControl");
    auto& clouds = b.add<CloudControl>("CloudControl");
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "ShipFake" + std::to_string(i);
        picture(b, name);
        clouds._fakeShips.emplace_back(&b.item<ItemDefClick>(name));
    }
    auto& ship = b.findableItem<ItemDefClick>(loc, "Ship", 1, false);
    ship.gameObject().setActive(false);
    clouds.FF_Ship = &ship;
}

void buildBasketAndTree(LocationBuilder& b, Location& loc) {
    b.object("BasketControl");
    auto& control = b.add<BasketControl>("BasketControl");
    picture(b, "EmptyBasket");
    auto& basket = b.findableItem<ItemDefClick>(loc, "Basket", 0, true);
    picture(b, "BasketMushrooms", "Basket");
    basket.gameObject().setActive(false);
    control._basket = &basket;
    b.object("BasketSpot");
    control._bascketCoverMovePath = points(b, "BasketCoverPath", 2);
    picture(b, "BasketCover");
    auto& cover = b.item<ItemMovedAfterSwiped>("BasketCover");
    cover.swipeDirection = {b.swipeTunable("coverSwipe")};
    cover.destPoint = b.layout().object("BasketCoverPath2").pos;
    cover.dur = BasketControl::COVER_MOVE;
    b.bind(cover.OnStartMoving, "BasketControl", "BascketCoverAnimation");
    control._bascketCover = &cover;
    for (int i = 1; i <= 3; ++i) {
        auto& mushroom = dragTo(b, "Mushroom" + std::to_string(i), "BasketSpot");
        mushroom.hideAfterInteraction = true;
        control._mushrooms.emplace_back(&mushroom);
    }

    picture(b, "PineTrunk");
    control._treeHead = &picture(b, "TreeHead");
    control._treeFinalPos = b.layout().tunableVec2("treeFinalPos");
    control._axHitTime = static_cast<int>(b.layout().tunable("axHitTime"));
    for (int i = 1; i <= control._axHitTime; ++i) {
        SoundDefaults hit;
        hit.name = "AxeHit" + std::to_string(i);
        hit.clip = b.sound("axeHit" + std::to_string(i)).clip;
        control._axeHitSounds.push_back(hit);
    }
    b.object("TreeCutSpot");
    auto& axe = dragTo(b, "Axe", "TreeCutSpot");
    control._ax = &axe;
    b.bind(axe.actionFinishedEvent, "BasketControl", "PlayTreeCutAxAnimation");
    auto& nest = b.findableItem<ItemDefClick>(loc, "Nest", 2, false);
    nest.gameObject().setActive(false);
    showOn(control.OnTreeAnimationComplete, nest.gameObject());
    hideOn(control.OnTreeAnimationComplete, axe.gameObject());
}

void buildCow(LocationBuilder& b, Location& loc) {
    b.object("Cow");
    b.skeleton("Cow", {"idle", "walk", "eat"}).setStartingAnimation("idle", true);
    auto& control = b.add<CowControl>("Cow");
    control._cow = b.find("Cow").getComponent<plat::SkeletonAnimation>();
    b.bind(clickTarget(b, "Cow").OnClicked, "Cow", "OnCowClicked");
    control._cowPath = points(b, "CowPath", 3);
    for (int i = 1; i <= 3; ++i) {
        picture(b, "BrickSlot" + std::to_string(i)); // where the brick goes
        control._bricks.emplace_back(
            &dragTo(b, "Brick" + std::to_string(i), "BrickSlot" + std::to_string(i)));
    }
    auto& milk = b.findableItem<ItemDefClick>(loc, "Milk", 3, false);
    milk.gameObject().setActive(false);
    showOn(control.OnCowCollectComplete, milk.gameObject());
}

void buildFrog(LocationBuilder& b, Location& loc) {
    plat::GameObject& pond = b.object("PondFrog");
    auto& sk = b.skeleton("PondFrog", {"green_idle", "go_out", "green_eat", "blue_eat", "red_eat",
                                       "purple_eat", "blue_idle", "red_idle", "purple_idle", "green_idle2"});
    sk.setStartingAnimation("green_idle", true);
    for (const char* mark : {"FrogBlue", "FrogRed", "FrogPurple"}) {
        picture(b, mark, "PondFrog").setEnabled(false); // shown by the frog's clips
    }
    auto& control = b.add<FrogControl>("PondFrog");
    control._frog = &sk;
    b.bind(clickTarget(b, "PondFrog").OnClicked, "PondFrog", "RegisterFrogClick");
    control._goOutPath = points(b, "FrogOut", 2);
    control._goOutTargetScale = b.layout().tunable("frogOutScale");
    struct Bug {
        const char* name;
        FrogAnimationNames idle;
        FrogAnimationNames eat;
        FrogStateNames colour;
    };
    for (const Bug& bug :
         {Bug{"BugRed", FrogAnimationNames::red_idle, FrogAnimationNames::red_eat, FrogStateNames::Red},
          Bug{"BugBlue", FrogAnimationNames::blue_idle, FrogAnimationNames::blue_eat, FrogStateNames::Blue},
          Bug{"BugGreen", FrogAnimationNames::green_idle2, FrogAnimationNames::green_eat,
              FrogStateNames::Green}}) {
        picture(b, bug.name);
        auto& drag = b.item<ItemDefDrag_2>(bug.name);
        drag.destPosTransform = &pond;
        drag.placingAreaRadius = b.layout().tunable("dropRadius");
        drag.hideAfterInteraction = true;
        control._bugs.push_back({&drag, bug.idle, bug.eat, bug.colour});
    }
    auto& frog = b.findableItem<ItemDefClick>(loc, "Frog", 4, false);
    picture(b, "FrogMark", "Frog");
    frog.gameObject().setActive(false);
    control.FF_Frog = frog.gameObject().getComponent<Findable>();
    showOn(control.OnPurpleFrogClicked, frog.gameObject());
    hideOn(control.OnPurpleFrogClicked, pond);
}

void buildBearAndGoal(LocationBuilder& b, LocForestEdge& loc) {
    b.object("Bear");
    auto& sk = b.skeleton("Bear", {"idle", "sleep", "wake_up", "wake_up_idle", "walk"});
    auto& bearClick = b.item<ItemDefClick>("Bear");
    bearClick.disableInteractionAtStart = true;
    auto& bear = b.add<ForestEdgeBearControl>("Bear");
    bear._bear = &sk;
    b.bind(bearClick.actionFinishedEvent, "Bear", "OnBearClicked");
    picture(b, "Cap");
    auto& cap = b.item<ItemMovedAfterSwiped>("Cap");
    cap.disableInteractionAtStart = true;
    cap.swipeDirection = {b.swipeTunable("capSwipe")};
    cap.destPoint = b.layout().tunableVec2("capDest");
    b.bind(cap.actionFinishedEvent, "Bear", "OnClueCollected");
    bear._clue = &cap;
    bear._clueActivation = b.sound("mangoFallSound").clip;
    for (int i = 1; i <= 2; ++i) {
        bear._mangoDropPath.emplace_back(b.layout().object("MangoPath" + std::to_string(i)).pos, 0.0f);
    }

    picture(b, "Mango");
    auto& goal = b.item<LastItem_ForestEdge>("Mango");
    goal.disableInteractionAtStart = true;
    goal._forestEdgeBearControl = &bear;
    bear._mango = &goal.gameObject();
    loc.lastElementToFindItem = &goal;
}

void buildCritters(LocationBuilder& b) {
    picture(b, "Squirrel");
    b.bind(clickTarget(b, "Squirrel").OnClicked, "Audio", "PlaySquirallSound");
    picture(b, "TreeSpider");
    b.bind(clickTarget(b, "TreeSpider").OnClicked, "Audio", "PlayTreeSiderSound");
}

} // namespace

std::filesystem::path forestEdgeLayoutPath() {
    return locationLayoutDir() / "part3" / "forest_edge" / "forest_edge.json";
}

plat::GameObject& buildForestEdge(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(forestEdgeLayoutPath());
    return buildForestEdge(engine, layout);
}

plat::GameObject& buildForestEdge(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("ForestEdge");
    auto& loc = root.addComponent<LocForestEdge>();
    loc.bgMusic = b.sound("forestEdgeMusic");
    setSheriffSpeeches(loc);

    b.object("Audio");
    buildAudio(b);
    buildPortal(b, loc);
    buildSky(b);
    buildShips(b, loc);
    buildBasketAndTree(b, loc);
    buildCow(b, loc);
    buildFrog(b, loc);
    buildBearAndGoal(b, loc);
    buildCritters(b);

    for (const char* name : {"Basket", "Ship", "Nest", "Milk", "Frog", "Mango"}) {
        addHint(loc, name);
    }
    return root;
}

} // namespace game
