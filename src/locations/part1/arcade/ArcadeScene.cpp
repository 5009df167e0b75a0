/*
 * Assembles the arcade hall from its layout: makes the objects, adds their components, and fills
 * in the handles, looks, clips and tunables these work with. The operation names are registered
 * first, as events reach their receivers by object name and operation name. Each puzzle is then
 * built as a group, with its objects made before the code that looks them up. The puzzles share
 * the one LocArcade and its clips, which are set before any of them is built.
 */
#include "locations/part1/arcade/ArcadeScene.h"

#include "core/run/Findable.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/MiniGameUIBuilder.h"
#include "interaction/puzzles/wires/WiresGame.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/WiresBuilder.h"
#include "locations/part1/arcade/DogAss.h"
#include "locations/part1/arcade/Fightman.h"
#include "locations/part1/arcade/Girl.h"
#include "locations/part1/arcade/ItemCupPipe.h"
#include "locations/part1/arcade/ItemGirlFind.h"
#include "locations/part1/arcade/ItemLabyrinth.h"
#include "locations/part1/arcade/ItemLastArcade.h"
#include "locations/part1/arcade/ItemScrewTurn.h"
#include "locations/part1/arcade/ItemTitle.h"
#include "locations/part1/arcade/IteRobo.h"
#include "locations/part1/arcade/LocArcade.h"
#include "locations/part1/arcade/SkippingRope.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/ui/TextMesh.h"

namespace game {

namespace {

// The static's initializer runs once per process, so building the scene again adds nothing twice.
// The strings are the ones the bind and clickTarget calls below use, so a name changed here has to
// change there as well.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<IteRobo>("activate", &IteRobo::activate);
        ops.add<Fightman>("clicked", &Fightman::clicked);
        ops.add<ItemLabyrinth>("activateItemFunctionality", &ItemLabyrinth::activateItemFunctionality);
        ops.add<WiresGame>("skip", &WiresGame::skip);
        return true;
    }();
    (void)done;
}

// Sets up the wires panel and both events that leave it: a finished game calls activate on the
// robot, and the skip button calls skip on the game. The robot gets the game and the answer here,
// as IteRobo::Initialize passes that answer to WiresGame::init.
void buildWires(LocationKit& kit, IteRobo& robot) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    kit.picture("WiresPanel");
    b.collider("WiresPanel"); // takes the touches meant for the hall behind it
    auto& game = b.add<WiresGame>("WiresPanel");
    game.radius = layout.tunable("wiresRadius");
    game.shiftUp = layout.tunable("wiresShiftUp");
    WiresBuilder::build(b, game, "WiresPanel", layout.tunable("wiresLineWidth"), "Foreground");
    b.bind(game.OnGameFinished, "Robot", "activate");
    MiniGameUI& ui = MiniGameUIBuilder::build(b.engine(), b.find("WiresPanel"), "wires", LocName::Arcade,
                                              layout.tunableVec2("wiresOverlayPos"));
    b.bind(ui.onSkipClickedEvent, "WiresPanel", "skip");
    robot.game = &game;
    // Wire i belongs on the target of its colour.
    robot.answer = layout.tunableInts("wiresAnswer");
}

} // namespace

std::filesystem::path arcadeLayoutPath() {
    return locationLayoutDir() / "part1" / "arcade" / "arcade.json";
}

plat::GameObject& buildArcade(plat::Engine& engine) {
    // The layout lives only as long as this call, so whatever is built must copy what it needs
    // instead of keeping a reference.
    const LocationLayout layout = LocationLayout::fromFile(arcadeLayoutPath());
    return buildArcade(engine, layout);
}

plat::GameObject& buildArcade(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Arcade");
    auto& loc = root.addComponent<LocArcade>();
    LocationKit kit(b, loc);
    loc.bgMusic = b.sound("arcadeMusic");
    // A reference, so the clips land in the location's own set, which the components fetch through
    // arcadeSoundsOf.
    ArcadeSounds& s = loc.sounds;
    s.fightManHit = b.sound("fightManHit").clip;
    s.fightManWrongHit = b.sound("fightManWrongHit").clip;
    s.fightManWin = b.sound("fightManWin").clip;
    s.girlJumps = b.sound("girlJumps").clip;
    s.girlWin = b.sound("girlWin").clip;
    s.metalFlap = b.sound("metalFlap").clip;
    s.robotEnablingSound = b.sound("robotEnabling").clip;
    s.clothMovingUmbrella = b.sound("clothMoving").clip;
    // IteRobo::activate looks for an AudioSource on its own object and stays silent without one.
    const LocationKit::Look ownSounds{.ownAudioSource = true};

    // The robot and its wires.
    auto& robot = kit.findable<IteRobo>("Robot", 0, ownSounds);
    robot.disabledState = b.look("Robot");
    robot.activeState = b.look("RobotOn");
    robot.flapOpened = &kit.picture("FlapOpened").gameObject();
    // The flap has its own source for its opening sound; the robot's start-up sound plays on the
    // robot's, since activate hides the flap first.
    robot.openedFlapAS = &b.add<plat::AudioSource>("FlapOpened");
    buildWires(kit, robot);

    // The sign.
    auto& title = kit.findable<ItemTitle>("Title", 1, ownSounds);
    title.active = &kit.picture("TitleLit", "Title").gameObject();
    title.passive = &kit.picture("TitleUnlit", "Title").gameObject();

    // The cup and its straw.
    kit.picture("CupNoPipe");
    auto& cup = kit.findable<ItemCupPipe>("Cup", 2, ownSounds);
    cup.cupNoPipe = &b.find("CupNoPipe");
    // The straw works on the cup through activateItemFunctionality, which swaps the plain cup for
    // the findable one.
    kit.dragItem("Straw", "CupNoPipe", {.activates = &cup, .usedUp = true});

    // The labyrinth behind its screwed cover.
    kit.picture("LabBg");
    auto& labyrinth = kit.findable<ItemLabyrinth>("Labyrinth", 3, ownSounds);
    labyrinth.labBg = &b.find("LabBg");
    auto& driver = kit.dragItem<ItemScrewTurn>("Screwdriver", "LabBg", {.usedUp = true});
    driver.endDestTransformOn = false; // the cover goes once its screws are out
    driver.screwing = b.sound("screwing").clip;
    b.object("ScrewdriverTurning");
    driver.skAnim = &b.skeleton("ScrewdriverTurning", {"animation"});
    // Screws are numbered from 0 without gaps: a count of 4 makes Screw0 to Screw3.
    for (int i = 0; i < layout.numbered("Screw"); ++i) {
        driver.screws.emplace_back(&kit.picture("Screw" + std::to_string(i), "LabBg").gameObject());
    }
    // Unlike the straw, the screwdriver names no item to activate; its finish event calls the
    // labyrinth instead.
    b.bind(driver.actionFinishedEvent, "Labyrinth", "activateItemFunctionality");

    // The punch machine: its faces in the order they come, the last the one to hit.
    kit.picture("Fightman");
    // Fightman::onStarted looks its source up on this object, so it has to be here by then.
    b.add<plat::AudioSource>("Fightman");
    auto& machine = b.add<Fightman>("Fightman");
    kit.clickTarget("Fightman", "Fightman", "clicked");
    // The machine gets its clips through this handle in onStarted, so it must be set before that
    // runs.
    machine.location = &loc;
    // Fightman keeps this findable hidden until the machine is won.
    machine.findableFightman = &kit.findable("Fighter", 4, ownSounds);
    machine.faceSr = &kit.picture("FighterFace", "Fightman");
    // The rules take the highest index as the face to hit: with five faces, Face4.
    for (int i = 0; i < layout.numbered("Face"); ++i) {
        machine.faces.push_back(b.look("Face" + std::to_string(i)));
    }
    machine.fistLeft = &kit.picture("FistLeft", "Fightman").gameObject();
    machine.fistRight = &kit.picture("FistRight", "Fightman").gameObject();
    for (int i = 0; i < layout.numbered("Mark"); ++i) {
        machine.progressImages.emplace_back(&kit.picture("Mark" + std::to_string(i), "Fightman"));
    }
    machine.rightFXSr = &kit.picture("RightFlash", "Fightman");
    machine.wrongFXSr = &kit.picture("WrongFlash", "Fightman");
    // Faces per second: 4 shows each one for a quarter of a second.
    machine.faceChangeSpeed = layout.tunable("faceChangeSpeed");
    machine.hitFistScaleFactor = layout.tunable("hitFistScaleFactor");
    machine.hitFaceScaleFactor = layout.tunable("hitFaceScaleFactor");
    // MarkLit only lends its colour, no picture is made from it; the unlit marks all take the
    // colour of Mark0.
    machine.checkColor = layout.object("MarkLit").color;
    machine.defColorColor = layout.object("Mark0").color;

    // The jump rope and the girl.
    kit.picture("JumpingGirl");
    auto& girl = b.add<Girl>("JumpingGirl");
    girl.location = &loc;
    girl.jumpHeight = layout.tunable("girlJumpHeight");
    girl.duration = layout.tunable("girlJumpDuration");
    // A share of the jump at each end, not seconds: 0.2 of a 0.7 s jump counts as grounded for
    // about 0.14 s after take-off and again before landing.
    girl.groundedTimeThreshold = layout.tunable("girlGroundedShare");
    girl.jumpCurve = layout.tunableCurve("girlJumpCurve");
    auto& girlFind = kit.findable<ItemGirlFind>("GirlFind", 5, ownSounds);
    girlFind.jumpingGirl = &girl;
    plat::SpriteRenderer& ropePicture = kit.picture("Rope");
    // Added before the lookup that fills rope.col.
    b.collider("Rope");
    auto& rope = b.add<SkippingRope>("Rope");
    rope.girl = &girl;
    rope.itemGirlFind = &girlFind;
    rope.skipRope = &ropePicture;
    rope.col = b.find("Rope").getComponent<plat::Collider2D>();
    rope.ropeUp = b.look("RopeUp");
    rope.ropeDown = b.look("Rope");
    rope.ropeSpeed = layout.tunable("ropeSpeed");
    rope.scoreTxt = &kit.text("RopeScore", {}, layout.tunable("ropeScoreSize"));

    // The sleeping dog.
    kit.picture("Dog");
    auto& dog = b.item<DogAss>("Dog");
    b.object("DogZzz", "Dog");
    auto& zzz = b.add<plat::ParticleSystem>("DogZzz");
    // DogAss waits this long before it takes clicks again, so the tunable sets the dog's pause as
    // well as the snore.
    zzz.setDuration(layout.tunable("snoreDuration"));
    zzz.setEmissionRate(layout.tunable("snoreRate"));
    dog.zzzz = &zzz;

    // The goal: the veil over the photo.
    kit.picture("Photo");
    kit.picture("PointerOn");
    kit.picture("PointerOff");
    kit.picture("Veil");
    auto& goal = kit.goal(b.item<ItemLastArcade>("Veil"));
    b.add<plat::AudioSource>("Veil");
    // The goal item sits on the veil, so the veil it works on is its own object.
    goal.veil = &goal.gameObject();
    goal.photo = &b.find("Photo");
    goal.pointerOn = &b.find("PointerOn");
    goal.pointerOff = &b.find("PointerOff");
    goal.veilTargetScale = layout.tunable("veilTargetScale");
    goal.camTargetOrthoSize = layout.tunable("camTargetOrthoSize");
    // The camera target is read from the photo's layout entry, so moving the photo there moves
    // both.
    goal.camTargetPos = layout.object("Photo").pos;
    return root;
}

} // namespace game
