#include "locations/part1/arcade/ArcadeScene.h"

#include "core/run/Findable.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/MiniGameUIBuilder.h"
#include "interaction/puzzles/wires/WiresGame.h"
#include "locations/kit/SceneParts.h"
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

constexpr int kWires = 3;
constexpr int kMarks = 3;
constexpr int kScrews = 4;
// Wire i belongs on the target of its colour: red on the middle one, blue below, yellow on top.
const std::vector<int> kWiresAnswer{1, 2, 0};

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

plat::GameObject& shown(LocationBuilder& b, const std::string& name, const std::string& parent = {}) {
    plat::GameObject& go = b.object(name, parent);
    b.sprite(name);
    return go;
}

template <class T>
T& findableItem(LocationBuilder& b, Location& loc, const std::string& name, int index) {
    shown(b, name);
    T& item = b.item<T>(name);
    b.add<plat::AudioSource>(name);
    b.findable(loc, name, index);
    return item;
}

plat::Sprite pictureOf(LocationBuilder& b, const std::string& name) {
    const auto& l = b.layout().object(name);
    plat::Sprite s = plat::Sprite::placeholder(name, l.size * 100.0f, 100.0f);
    s.color = l.color;
    s.picture = l.picture;
    s.pivot = l.pivot;
    return s;
}

void buildWires(LocationBuilder& b, IteRobo& robot) {
    const LocationLayout& layout = b.layout();
    shown(b, "WiresPanel");
    b.collider("WiresPanel"); // takes the touches meant for the hall behind it
    auto& game = b.add<WiresGame>("WiresPanel");
    game.radius = layout.tunable("wiresRadius");
    game.shiftUp = layout.tunable("wiresShiftUp");
    WiresBuilder::build(b, game, "WiresPanel", kWires, layout.tunable("wiresLineWidth"), "Foreground");
    b.bind(game.OnGameFinished, "Robot", "activate");
    MiniGameUI& ui = MiniGameUIBuilder::build(b.engine(), b.find("WiresPanel"), "wires", LocName::Arcade,
                                              layout.tunableVec2("wiresOverlayPos"));
    b.bind(ui.onSkipClickedEvent, "WiresPanel", "skip");
    robot.game = &game;
    robot.answer = kWiresAnswer;
}

} // namespace

std::filesystem::path arcadeLayoutPath() {
    return locationLayoutDir() / "part1" / "arcade" / "arcade.json";
}

plat::GameObject& buildArcade(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(arcadeLayoutPath());
    return buildArcade(engine, layout);
}

plat::GameObject& buildArcade(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Arcade");
    auto& loc = root.addComponent<LocArcade>();
    loc.bgMusic = b.sound("arcadeMusic");
    ArcadeSounds& s = loc.sounds;
    s.fightManHit = b.sound("fightManHit").clip;
    s.fightManWrongHit = b.sound("fightManWrongHit").clip;
    s.fightManWin = b.sound("fightManWin").clip;
    s.girlJumps = b.sound("girlJumps").clip;
    s.girlWin = b.sound("girlWin").clip;
    s.metalFlap = b.sound("metalFlap").clip;
    s.robotEnablingSound = b.sound("robotEnabling").clip;
    s.clothMovingUmbrella = b.sound("clothMoving").clip;
    setSheriffSpeeches(loc);

    // The robot and its wires.
    auto& robot = findableItem<IteRobo>(b, loc, "Robot", 0);
    robot.disabledState = pictureOf(b, "Robot");
    robot.activeState = pictureOf(b, "RobotOn");
    shown(b, "FlapOpened");
    robot.flapOpened = &b.find("FlapOpened");
    robot.openedFlapAS = &b.add<plat::AudioSource>("FlapOpened");
    buildWires(b, robot);

    // The sign.
    auto& title = findableItem<ItemTitle>(b, loc, "Title", 1);
    title.active = &shown(b, "TitleLit", "Title");
    title.passive = &shown(b, "TitleUnlit", "Title");

    // The cup and its straw.
    shown(b, "CupNoPipe");
    auto& cup = findableItem<ItemCupPipe>(b, loc, "Cup", 2);
    cup.cupNoPipe = &b.find("CupNoPipe");
    shown(b, "Straw");
    auto& straw = b.item<ItemDefDrag_2>("Straw");
    straw.destPosTransform = &b.find("CupNoPipe");
    straw.itemToActivate = &cup;
    straw.hideAfterInteraction = true;

    // The labyrinth behind its screwed cover.
    shown(b, "LabBg");
    auto& labyrinth = findableItem<ItemLabyrinth>(b, loc, "Labyrinth", 3);
    labyrinth.labBg = &b.find("LabBg");
    shown(b, "Screwdriver");
    auto& driver = b.item<ItemScrewTurn>("Screwdriver");
    driver.destPosTransform = &b.find("LabBg");
    driver.hideAfterInteraction = true;
    driver.endDestTransformOn = false; // the cover goes once its screws are out
    driver.screwing = b.sound("screwing").clip;
    b.object("ScrewdriverTurning");
    driver.skAnim = &b.skeleton("ScrewdriverTurning", {"animation"});
    for (int i = 0; i < kScrews; ++i) {
        driver.screws.emplace_back(&shown(b, "Screw" + std::to_string(i), "LabBg"));
    }
    b.bind(driver.actionFinishedEvent, "Labyrinth", "activateItemFunctionality");

    // The punch machine.
    shown(b, "Fightman");
    b.collider("Fightman");
    b.add<plat::AudioSource>("Fightman");
    auto& machineClick = b.add<ClickCatcher>("Fightman");
    auto& machine = b.add<Fightman>("Fightman");
    b.bind(machineClick.OnClicked, "Fightman", "clicked");
    machine.location = &loc;
    machine.findableFightman = &findableItem<ItemDefClick>(b, loc, "Fighter", 4);
    machine.faceSr = &b.get<plat::SpriteRenderer>(shown(b, "FighterFace", "Fightman").name());
    for (const char* f : {"FighterFace", "FaceCalm", "FaceSly", "FaceAngry"}) {
        machine.faces.push_back(pictureOf(b, f));
    }
    machine.fistLeft = &shown(b, "FistLeft", "Fightman");
    machine.fistRight = &shown(b, "FistRight", "Fightman");
    for (int i = 0; i < kMarks; ++i) {
        const std::string name = "Mark" + std::to_string(i);
        shown(b, name, "Fightman");
        machine.progressImages.emplace_back(&b.get<plat::SpriteRenderer>(name));
    }
    machine.rightFXSr = &b.get<plat::SpriteRenderer>(shown(b, "RightFlash", "Fightman").name());
    machine.wrongFXSr = &b.get<plat::SpriteRenderer>(shown(b, "WrongFlash", "Fightman").name());
    machine.faceChangeSpeed = layout.tunable("faceChangeSpeed");
    machine.hitFistScaleFactor = layout.tunable("hitFistScaleFactor");
    machine.hitFaceScaleFactor = layout.tunable("hitFaceScaleFactor");
    machine.checkColor = layout.object("MarkLit").color;
    machine.defColorColor = layout.object("Mark0").color;

    // The jump rope and the girl.
    b.object("JumpingGirl");
    b.sprite("JumpingGirl");
    auto& girl = b.add<Girl>("JumpingGirl");
    girl.location = &loc;
    girl.jumpHeight = layout.tunable("girlJumpHeight");
    girl.duration = layout.tunable("girlJumpDuration");
    girl.groundedTimeThreshold = layout.tunable("girlGroundedShare");
    // Up fast, a moment at the top, down fast.
    girl.jumpCurve = plat::AnimationCurve(
        {{0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}});
    auto& girlFind = findableItem<ItemGirlFind>(b, loc, "GirlFind", 5);
    girlFind.jumpingGirl = &girl;
    shown(b, "Rope");
    b.collider("Rope");
    auto& rope = b.add<SkippingRope>("Rope");
    rope.girl = &girl;
    rope.itemGirlFind = &girlFind;
    rope.skipRope = &b.get<plat::SpriteRenderer>("Rope");
    rope.col = b.find("Rope").getComponent<plat::Collider2D>();
    rope.ropeUp = pictureOf(b, "RopeUp");
    rope.ropeDown = pictureOf(b, "Rope");
    rope.ropeSpeed = layout.tunable("ropeSpeed");
    b.object("RopeScore");
    auto& score = b.add<plat::TextMesh>("RopeScore");
    score.setFontSize(layout.tunable("ropeScoreSize"));
    score.setSortingLayerName("Items");
    score.setSortingOrder(8);
    rope.scoreTxt = &score;

    // The sleeping dog.
    shown(b, "Dog");
    auto& dog = b.item<DogAss>("Dog");
    b.object("DogZzz", "Dog");
    auto& zzz = b.add<plat::ParticleSystem>("DogZzz");
    zzz.setDuration(layout.tunable("snoreDuration"));
    zzz.setEmissionRate(3.0f);
    dog.zzzz = &zzz;

    // The goal: the veil over the photo.
    shown(b, "Photo");
    shown(b, "PointerOn");
    shown(b, "PointerOff");
    shown(b, "Veil");
    auto& goal = b.item<ItemLastArcade>("Veil");
    b.add<plat::AudioSource>("Veil");
    goal.veil = &goal.gameObject();
    goal.photo = &b.find("Photo");
    goal.pointerOn = &b.find("PointerOn");
    goal.pointerOff = &b.find("PointerOff");
    goal.veilTargetScale = layout.tunable("veilTargetScale");
    goal.camTargetOrthoSize = layout.tunable("camTargetOrthoSize");
    goal.camTargetPos = layout.object("Photo").pos;
    loc.lastElementToFindItem = &goal;

    for (const char* name : {"Robot", "Title", "Cup", "Labyrinth", "Fighter", "GirlFind", "Veil"}) {
        addHint(loc, name);
    }
    return root;
}

} // namespace game
