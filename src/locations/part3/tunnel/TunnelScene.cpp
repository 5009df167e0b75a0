/*
 * Builds the tunnel location from its layout. buildTunnel makes the root with its LocTunnel and a
 * Controls object, then runs one builder per task; those for the fish, bucket, stream, crystal and
 * pyramid put a control on Controls and join it to the scene pieces with event callbacks. The goal
 * comes last and brings the light puzzle with it. Bad light data throws during the build.
 * Callbacks capture copies or handles, because the builder and the kit are gone once buildTunnel
 * returns.
 */
#include "locations/part3/tunnel/TunnelScene.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/ScenePieces.h"
#include "locations/kit/SceneSwitches.h"
#include "locations/part3/tunnel/BucketControl.h"
#include "locations/part3/tunnel/CrystalControl.h"
#include "locations/part3/tunnel/FishControl.h"
#include "locations/part3/tunnel/LastItem_Tunnel.h"
#include "locations/part3/tunnel/LightMiniGame.h"
#include "locations/part3/tunnel/LocTunnel.h"
#include "locations/part3/tunnel/RocksPyramidControl.h"
#include "locations/part3/tunnel/TunnelBat.h"
#include "locations/part3/tunnel/WaterMushroomControl.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"
#include "ui/narrative/NarrativeCloud.h"

#include <stdexcept>
#include <string>

namespace game {

namespace {

// Names the puzzle's root and is also passed with the pieces placed under it, so a rename happens
// in one place.
constexpr const char* kPuzzle = "LightMiniGame";

using FishControl = LocationsData::Locations::Part_3::_11_Tunnel::FishControl;
using BucketControl = LocationsData::Locations::Part_3::_11_Tunnel::Scripts::BucketControl;

// Turns a layout number into a state and accepts 0 to 3. A value of 4 or -1 throws with the
// layout's source in the message, so a slip in the data stops the build.
ElementState stateOf(const LocationLayout& layout, int value) {
    if (value < 0 || value >= TunnelLightRules::TOTAL_STATE_COUNT) {
        throw std::runtime_error("layout " + layout.source() + ": a light element's right state " +
                                 std::to_string(value) + " is not one of the four");
    }
    return static_cast<ElementState>(value);
}

void buildFish(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& fish = b.add<FishControl>("Controls");
    b.object("Fish");
    fish.fishAnim =
        &b.skeleton("Fish", {FishControl::JUMP, FishControl::LOOKING_MIRROR, FishControl::FALL_DOWN});
    auto& mirror =
        kit.dragItem("Mirror", "MirrorSpot", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    fish.mirrorDrag = &mirror;
    // The second argument gives each findable its own number across the builders, from 0 here to 5
    // for the key; no two share one.
    auto& shell = kit.revealed("Shell", 0);
    // Hidden until the mirror is placed: the same event tells the control and reveals the shell.
    shell.gameObject().setActive(false);
    callOn(mirror.actionFinishedEvent, fish, [](FishControl& f) { f.OnMirrorPlaced(); });
    revealOn(mirror.actionFinishedEvent, shell);
}

void buildBucket(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& bucket = b.add<BucketControl>("Controls");
    kit.picture("BucketSpot");
    auto& full = kit.findable("Bucket", 1); // touchable once its control shows it
    full.gameObject().setActive(false);
    bucket.bucket = &full;
    hideOn(full.actionFinishedEvent, b.find("BucketSpot")); // the full one stood over it
    bucket.iceCrackHit = clip(b, "tunnelIceCrack");
    // Icicle i and shard i are a pair. Both lists grow once per turn of the loop, so the index
    // handed to OnFragmentClicked fits fallFragments and dragFragments alike.
    for (int i = 0; i < layout.numbered("Icicle"); ++i) {
        kit.picture(numbered("Icicle", i));
        ClickCatcher& icicle = kit.clickTarget(numbered("Icicle", i));
        bucket.fallFragments.emplace_back(&icicle.gameObject());
        auto& shard = kit.dragItem(numbered("IceShard", i), "BucketSpot",
                                   {.usedUp = true, .area = LocationKit::Area::targetRadius});
        shard.gameObject().setActive(false);
        bucket.dragFragments.emplace_back(&shard);
        // Takes i by value and the catcher by handle, because the loop's locals are gone by the
        // time of a click. Touch goes off before the control hears of it, so the same icicle is
        // not reported twice.
        callOn(icicle.OnClicked, bucket, [i, h = plat::Handle<ClickCatcher>(&icicle)](BucketControl& c) {
            if (ClickCatcher* catcher = h.get()) {
                catcher->enableInteraction(false); // it falls once
            }
            c.OnFragmentClicked(i);
        });
        callOn(shard.actionFinishedEvent, bucket, [](BucketControl& c) { c.OnFragmentCollectedToBucket(); });
    }
}

void buildStream(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& stream = b.add<WaterMushroomControl>("Controls");
    auto& rock = kit.swipeItem("BigRock", {b.swipeTunable("rockSwipe")});
    plat::SpriteRenderer& water = kit.picture("Water");
    // Only y differs from 1: the water starts at waterStartScale, and the control gets the scale
    // to reach.
    water.transform().setLocalScale({1.0f, layout.tunable("waterStartScale"), 1.0f});
    stream.water = &water.gameObject();
    stream.waterTargetScale = layout.tunable("waterTargetScale");
    stream.waterSound = clip(b, "tunnelWater");
    stream.mushrooms = &kit.revealed("Mushrooms", 2);
    // Two listeners share this event, one for the stream and one for the stone. The second copies
    // its end point and time now, since a layout loaded by buildTunnel no longer exists when the
    // stone moves.
    callOn(rock.actionFinishedEvent, stream, [](WaterMushroomControl& c) { c.OnRockMoved(); });
    // The stone rolls aside, out of the stream's way.
    callOn(rock.actionFinishedEvent, rock,
           [to = layoutPoint(layout, "BigRockMoved"), time = layout.tunable("rockMoveTime")](
               ItemDefSwipe_2& r) { r.engine().tweens().move(r.gameObject(), to, time); });
}

void buildCrystal(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& control = b.add<CrystalControl>("Controls");
    control.crystal = &kit.revealed("Crystal", 3);
    for (int i = 0; i < layout.numbered("IcePiece"); ++i) {
        control.icePieces.emplace_back(&kit.picture(numbered("IcePiece", i)));
    }
    control.fireOnIce = &kit.hiddenPicture("FireOnIce").gameObject();
    control.lightOnWall = &kit.picture("LightOnWall").gameObject();
    // Left without usedUp, unlike the mirror, the ice shards and the pyramid stones; copying their
    // options here would change how the torch is treated.
    auto& torch = kit.dragItem("Torch", "IceSpot", {.area = LocationKit::Area::targetRadius});
    control.fireDrag = &torch;
    control.torchClip = clip(b, "tunnelTorch");
    callOn(torch.actionFinishedEvent, control, [](CrystalControl& c) { c.OnFirePlaced(); });
}

void buildPyramid(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& control = b.add<RocksPyramidControl>("Controls");
    kit.picture("PyramidSpot");
    auto& pyramid = kit.findable("Pyramid", 4); // touchable once its control shows it
    pyramid.gameObject().setActive(false);
    control.pyramid = &pyramid;
    // Order matters: RocksPyramidControl ties rock i to rock i - 1, so index 0 is the bottom
    // stone. The list must be full before onStarted takes its size as the count.
    for (int i = 0; i < layout.numbered("PyramidRock"); ++i) {
        auto& rock = kit.dragItem(numbered("PyramidRock", i), "PyramidSpot",
                                  {.usedUp = true, .area = LocationKit::Area::targetRadius});
        control.rocks.emplace_back(&rock);
        callOn(rock.actionFinishedEvent, control, [](RocksPyramidControl& c) { c.OnRockPlaced(); });
    }
}

void buildBat(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("Bat");
    b.skeleton("Bat", {TunnelBat::IDLE_CLOSE, TunnelBat::OPEN_CLOSE, TunnelBat::OPEN_CLOSE_NO_ITEM});
    auto& bat = b.item<TunnelBat>("Bat");
    bat.disableInteractionAtFinish = false; // opened again and again
    bat.clickSound = clip(b, "tunnelBatWings");
    // Has to be set before TunnelBat::Initialize runs, which listens for the taking only if it
    // finds an item.
    bat.hiddenItem = &kit.revealed("Key", 5);
}

// The light puzzle over the tunnel: its chain, the top crystal and the fire the light starts.
LightMiniGame& buildLightMiniGame(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    plat::GameObject& root = b.object(kPuzzle);
    kit.picture("LightBg", kPuzzle);
    kit.clickTarget("LightBg"); // the tunnel below takes no touch
    kit.picture("LightSource", kPuzzle);
    auto& game = b.add<LightMiniGame>(kPuzzle);
    const float darkAlpha = layout.tunable("lightDarkAlpha");
    for (int i = 0; i < layout.numbered("LightElement"); ++i) {
        const std::string name = numbered("LightElement", i);
        plat::SpriteRenderer& sr = kit.picture(name, kPuzzle);
        auto& element = b.item<MiniGameElement>(name);
        element.disableInteractionAtFinish = false; // turned again and again
        element.rotatingTr = &sr.gameObject();
        element.rotatingSr = &sr;
        element.activeState = kit.spriteOf(name);
        // Both looks use one sprite; the dark one is a copy with its alpha replaced, so the two
        // differ only in opacity.
        element.passiveState = element.activeState;
        element.passiveState.color = element.passiveState.color.withAlpha(darkAlpha);
        // A right list of 0 and 2 passes the light on in two of the four states. Single values are
        // checked here; an empty list, or one holding all four, counts as a fault in
        // TunnelLightRules.
        for (int value : layout.tunableInts(name + "_right")) {
            element.correctStates.push_back(stateOf(layout, value));
        }
        // MiniGameElement looks up the angle by state and does nothing past the table's end, so a
        // short list would leave a piece unturned without a sign; hence the throw.
        const std::vector<int> turns = layout.tunableInts(name + "_turns");
        if (static_cast<int>(turns.size()) != MiniGameElement::TOTAL_STATE_COUNT) {
            throw std::runtime_error("layout " + layout.source() + ": " + name + " needs four turns");
        }
        // Entry k must belong to state k: with turns 0, 90, 180, 270, state value 2 shows at 180
        // degrees.
        for (int k = 0; k < MiniGameElement::TOTAL_STATE_COUNT; ++k) {
            element.statesData.push_back(
                {static_cast<ElementState>(k), static_cast<float>(turns[static_cast<std::size_t>(k)])});
        }
        game.items.emplace_back(&element);
    }
    game.topCrystal = &kit.hiddenPicture("TopCrystal", kPuzzle);
    game.topCrystalPassive = &kit.picture("TopCrystalPassive", kPuzzle);
    game.fireAnimPlaceholder = &kit.picture("FireAnimPlaceholder", kPuzzle).gameObject();
    plat::GameObject& fire = b.object("FireAnim", kPuzzle);
    game.fireAnim = &b.skeleton("FireAnim", {LightMiniGame::FIRE_ANIMATION});
    fire.setActive(false);
    game.shortCircuitSound = clip(b, "tunnelShortCircuit");
    MiniGameUI& ui = puzzleStrip(b, kPuzzle, "tunnel_light", LocName::Tunnel, "lightStripPos", false, false);
    ui.gameObject().setActive(true); // shown with its puzzle
    game.miniGameUI = &ui;
    root.setActive(false);
    return game;
}

LastItem_Tunnel& buildGoal(LocationKit& kit, LocTunnel& loc) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    kit.picture("TunnelExit");
    auto& goal = b.item<LastItem_Tunnel>("TunnelExit");
    goal.disableInteractionAtStart = true; // the blast opens it, not a touch
    // Rock i goes with target i, so both lists grow together. A target is a bare object that only
    // carries a pose.
    for (int i = 0; i < layout.numbered("WallRock"); ++i) {
        goal.rocksToMove.emplace_back(&kit.picture(numbered("WallRock", i)).gameObject());
        const std::string name = numbered("WallRockTarget", i);
        plat::GameObject& target = b.object(name);
        const glm::vec2 turn = layout.tunableVec2(name + "_turn"); // degrees, scale
        // A turn of (30, 0.5) sets 30 degrees about z and half size in both x and y.
        target.transform().setLocalEulerAngles({0.0f, 0.0f, turn.x});
        target.transform().setLocalScale({turn.y, turn.y, 1.0f});
        goal.rocksTarget.emplace_back(&target);
    }
    goal.bombOnRock = &kit.picture("BombOnRock").gameObject();
    goal.bombMoveTarget = &b.object("BombMoveTarget");
    b.object("Explosion");
    auto& explosion = b.add<plat::ParticleSystem>("Explosion");
    explosion.setEmissionRate(layout.tunable("explosionRate"));
    explosion.setStartColor(plat::Color{1.0f, 0.6f, 0.2f, 1.0f});
    goal.explosionParticles = &explosion;
    b.object("Tolvan");
    // LocTunnel::openingTalk plays IDLE on this skeleton, so that clip has to stay in the list.
    goal.tolvanAnim = &b.skeleton("Tolvan", {LastItem_Tunnel::APPEAR, LastItem_Tunnel::IDLE});
    goal.bombAtTolvan = &kit.picture("BombAtTolvan", "Tolvan").gameObject();
    goal.bombMoving = &kit.picture("BombMoving").gameObject();
    // One cloud serves both: LocTunnel speaks through it in the opening talk, and the goal holds
    // it as well.
    NarrativeCloud& cloud = kit.touchCloud("TolvanCloud");
    goal.tolvanNarrative = &cloud;
    loc.tolvanNarrative = &cloud;
    goal.moveRocksSound = clip(b, "tunnelRocksMove");
    goal.explosionSound = clip(b, "tunnelExplosion");
    goal.lightGame = &buildLightMiniGame(kit);
    return goal;
}

} // namespace

std::filesystem::path tunnelLayoutPath() {
    return locationLayoutDir() / "part3" / "tunnel" / "tunnel.json";
}

plat::GameObject& buildTunnel(plat::Engine& engine) {
    // This layout lives only until the build returns, so nothing built may keep a reference to it.
    const LocationLayout layout = LocationLayout::fromFile(tunnelLayoutPath());
    return buildTunnel(engine, layout);
}

plat::GameObject& buildTunnel(plat::Engine& engine, const LocationLayout& layout) {
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Tunnel");
    auto& loc = root.addComponent<LocTunnel>();
    loc.bgMusic = b.sound("tunnelMusic");
    LocationKit kit(b, loc);

    // Made before the builders, which add their controls to it by name.
    b.object("Controls");
    buildFish(kit);
    buildBucket(kit);
    buildStream(kit);
    buildCrystal(kit);
    buildPyramid(kit);
    buildBat(kit);
    // buildGoal takes loc as well, to hand it Tolvan's cloud. LocTunnel::Init expects the last
    // item to be a LastItem_Tunnel; with another type the opening talk would run without the
    // skeleton.
    kit.goal(buildGoal(kit, loc));
    return root;
}

} // namespace game
