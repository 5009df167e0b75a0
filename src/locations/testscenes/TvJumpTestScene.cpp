/*
 * Builds the television test room from a layout, which supplies the sizes, positions and tuning
 * numbers, while the code decides the hierarchy and the links. The path overload loads the layout
 * and hands it to the other one. Operations are registered before anything is bound, because click
 * events reach their targets by object name and operation name. The goal, the mini game, the
 * figure and the joystick are then linked to each other as each comes into being, so the order of
 * the blocks matters.
 */
#include "locations/testscenes/TvJumpTestScene.h"

#include "interaction/ClickCatcher.h"
#include "interaction/tvjump/ItemJoyStick.h"
#include "interaction/tvjump/MiniGame.h"
#include "interaction/tvjump/MiniPlayer.h"
#include "locations/kit/LocationBuilder.h"
#include "locations/LocationLayoutDir.h"
#include "locations/testscenes/ItemLastTvJumpTest.h"
#include "locations/testscenes/LocTvJumpTest.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"

namespace game {

namespace {

constexpr const char* kTable = "LocationTexts";

void registerOperations() {
    // The static initialiser runs once per process, so building the scene again does not register
    // the operations twice. The strings must match those given to bind below.
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<MiniGame>("OnSkipClicked", &MiniGame::OnSkipClicked);
        ops.add<MiniGame>("resetGame", &MiniGame::resetGame);
        ops.add<ItemJoyStick>("bringToOriginPosition", &ItemJoyStick::bringToOriginPosition);
        return true;
    }();
    (void)done;
}

// A picture inside the television: clipped to its screen.
plat::SpriteRenderer& onScreen(LocationBuilder& b, const std::string& name, const std::string& parent) {
    b.object(name, parent);
    auto& sr = b.sprite(name);
    sr.setMaskInteraction(plat::MaskInteraction::VisibleInsideMask);
    return sr;
}

// Something the figure runs into: a trigger with its tag.
void obstacle(LocationBuilder& b, const std::string& name, const std::string& parent, const char* tag) {
    onScreen(b, name, parent);
    b.collider(name);
    // As a trigger the obstacle reports the touch without blocking the figure; the tag set next
    // tells the kinds of obstacle apart.
    b.get<plat::Collider2D>(name).setIsTrigger(true);
    b.find(name).setTag(tag);
}

ClickCatcher& clickCatcher(LocationBuilder& b, const std::string& name, const std::string& parent) {
    b.object(name, parent);
    b.sprite(name);
    b.collider(name);
    return b.add<ClickCatcher>(name);
}

} // namespace

std::filesystem::path tvJumpTestLayoutPath() {
    return locationLayoutDir() / "testscenes" / "tvjump_test.json";
}

plat::GameObject& buildTvJumpTest(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(tvJumpTestLayoutPath());
    return buildTvJumpTest(engine, layout);
}

plat::GameObject& buildTvJumpTest(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("TvJumpTest");
    auto& loc = root.addComponent<LocTvJumpTest>();
    loc.sounds.miniGameStart = b.sound("miniGameStart");
    loc.sounds.miniGameWin = b.sound("miniGameWin");
    loc.sounds.miniGameLose = b.sound("miniGameLose");
    loc.locTextsData.sheriffSpeechAtStart = {kTable, "TvJumpTest_sheriffSpeechAtStart"};
    loc.locTextsData.sheriffSpeechAtEnd = {kTable, "TvJumpTest_sheriffSpeechAtEnd"};
    loc.locTextsData.hintsData.push_back({"TvScreen", {kTable, "TvJumpTest_hint_TvScreen"}});

    // The room dims while the joystick is in play; a touch on it puts the joystick down.
    ClickCatcher& outside = clickCatcher(b, "OutsideClicker", {});
    outside.gameObject().setActive(false);

    // The television is the goal: it turns on once the location has started.
    b.object("TvScreen");
    b.sprite("TvScreen");
    auto& goal = b.item<ItemLastTvJumpTest>("TvScreen");
    goal.disableInteractionAtStart = true;
    // The mask has the size of the television itself, and the pictures made by onScreen are cut to
    // it.
    b.add<plat::SpriteMask>("TvScreen").setSize(layout.object("TvScreen").size);
    loc.lastElementToFindItem = &goal;

    b.object("MiniGame", "TvScreen");
    auto& game = b.add<MiniGame>("MiniGame");
    game.speed = layout.tunable("speed");
    game.startPos = layout.tunable("startPos");
    game.endPos = layout.tunable("endPos");
    // The game is off from the start, so what is added under it below is built while it is
    // inactive.
    game.gameObject().setActive(false);
    goal.miniGame = &game.gameObject();

    b.object("Floor", "MiniGame");
    game.floor = &b.find("Floor");
    // The floor starts at startPos on x, with y and z at 0. Ground, blocks and finish are its
    // children, so moving this one object carries the whole course along.
    b.find("Floor").transform().setLocalPosition({game.startPos, 0.0f, 0.0f});
    obstacle(b, "Ground", "Floor", MiniPlayer::FLOOR_TAG);
    for (const char* block : {"Block1", "Block2", "Block3", "Block4"}) {
        obstacle(b, block, "Floor", MiniPlayer::BLOCK_TAG);
    }
    obstacle(b, "Finish", "Floor", MiniPlayer::FINISH_TAG);
    onScreen(b, "FinishFlag", "Finish");
    // The ceiling hangs on the game, not on the floor, so it stays put while the course moves. It
    // carries the block tag, so by its tag it cannot be told from a block.
    obstacle(b, "Ceiling", "MiniGame", MiniPlayer::BLOCK_TAG);

    b.object("Figure", "MiniGame");
    b.collider("Figure");
    // Touches are all triggers: nothing in the room pushes the figure about.
    b.get<plat::Collider2D>("Figure").setIsTrigger(true);
    auto& figure = b.add<MiniPlayer>("Figure");
    figure.sr = &b.sprite("Figure");
    // The figure's place in the layout is kept as the position it can be put back to.
    figure.initPos = layout.object("Figure").pos;
    figure.force = layout.tunable("force");
    figure.miniGame = &game;
    auto& body = b.add<plat::Rigidbody2D>("Figure");
    body.setGravityScale(layout.tunable("gravityScale"));
    // A kinematic body is not pulled by gravity, so the gravity scale set above has no effect on
    // the figure while the body is of this type.
    body.setBodyType(plat::BodyType2D::Kinematic);
    game.player = &figure;
    goal.player = &figure;

    b.object("RedScreen", "MiniGame");
    b.sprite("RedScreen");
    auto flash = std::make_shared<plat::AnimatorController>();
    flash->addState("Idle", 1.0f, true);
    // The red state is a one-shot and no transitions are added, so the animator does not leave it
    // by itself: once played through, its normalised time stays at 1.
    flash->addState(MiniGame::RED_ANIM, layout.tunable("redAnimSeconds"), false);
    game.redScreen = &b.add<plat::Animator>("RedScreen", flash);
    b.find("RedScreen").setActive(false);

    // The overlay's skip, shown once the joystick is in play.
    ClickCatcher& skip = clickCatcher(b, "SkipButton", "MiniGame");
    // MiniGame must already carry its component and its registered operation, as the binding names
    // both by string.
    b.bind(skip.OnClicked, "MiniGame", "OnSkipClicked");
    game.ui = &skip.gameObject();
    skip.gameObject().setActive(false);

    b.object("JoyStick");
    b.sprite("JoyStick");
    auto& joy = b.item<ItemJoyStick>("JoyStick");
    // The resting angle is set on the transform here, while the play position, angle and scale
    // below are only stored for the joystick to use.
    b.find("JoyStick").transform().setLocalEulerAngles({0.0f, 0.0f, layout.tunable("originRotationZ")});
    joy.playLocPosition = glm::vec3(layout.tunableVec2("playLocPosition"), 0.0f);
    joy.playRotation = {0.0f, 0.0f, layout.tunable("playRotationZ")};
    joy.playScale = layout.tunable("playScale");
    joy.outsideClicker = &outside.gameObject();
    // The game and the goal both hold the joystick, so replacing it means changing both links.
    game.joyStick = &joy;
    goal.joyStick = &joy;
    // The catcher was made before the joystick, so it is bound here, once its target exists.
    b.bind(outside.OnClicked, "JoyStick", "bringToOriginPosition");
    return root;
}

} // namespace game
