/*
 * Builds the runner's object tree from a layout and wires its components to one another, returning
 * the game component. The shared builder finds objects by name, so the order matters: an object is
 * created before it gets a sprite, collider or skeleton, and the templates are made before the
 * pools that name them. The form picks the game class, endless obstacles, the extra tap key, and
 * the music and level-up sounds. Distances, speeds and sizes come from the layout, and a pool size
 * too small for the run stops the build with an exception.
 */
#include "playroom/runner/RunnerScene.h"

#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LayoutParts.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "platform/audio/AudioSource.h"
#include "platform/locale/Localization.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/TextMesh.h"
#include "playroom/common/GameParts.h"
#include "playroom/common/JustOnClickController.h"
#include "playroom/common/ObjectsPool.h"
#include "playroom/common/TapKey.h"
#include "playroom/runner/RunnerGame.h"
#include "playroom/runner/RunnerGame_PlayRoom.h"
#include "playroom/runner/RunnerObstacle.h"

#include <fmt/format.h>
#include <stdexcept>

namespace game::PlayRoom {

namespace {

// Marks the box as a trigger, so it reports overlaps without blocking movement. The offset
// defaults to zero, which centres the box on the object.
plat::BoxCollider2D& triggerBox(plat::GameObject& go, glm::vec2 size, glm::vec2 offset = {}) {
    auto& box = go.addComponent<plat::BoxCollider2D>();
    box.setSize(size);
    box.setOffset(offset);
    box.setIsTrigger(true);
    return box;
}

// An obstacle template: its picture, a trigger tagged "Block", and Waldo's jump mark before it.
void obstacleTemplate(game::LocationBuilder& b, const std::string& name) {
    const game::LocationLayout& l = b.layout();
    // The template goes under "Templates", which the builder has already deactivated, so the
    // originals stay out of play.
    plat::GameObject& go = b.object(name, "Templates");
    go.setTag("Block");
    b.sprite(name);
    triggerBox(go, l.tunableVec2("obstacleCollider"), l.tunableVec2("obstacleColliderOffset"));
    go.addComponent<RunnerObstacle>();
    // The mark is a child of the obstacle, so its offset is relative to the obstacle and it
    // travels with it. It has its own tag and box, which lets a collision handler tell "jump now"
    // from "hit".
    auto& mark = b.engine().createObject(name + "JumpMark", &go);
    mark.setTag("JumpDetector");
    mark.transform().setLocalPosition({l.tunable("jumpMarkOffset"), 0.0f, 0.0f});
    triggerBox(mark, l.tunableVec2("jumpMarkSize"));
}

// Creates a runner and returns the requested player component, so one routine serves both player
// types. The object is made first because the skeleton is then attached by the same name.
template <class Player>
Player& player(game::LocationBuilder& b, const std::string& name, const std::vector<std::string>& clips) {
    plat::GameObject& go = b.object(name);
    go.transform().setLocalScale({-1.0f, 1.0f, 1.0f}); // the picture faces left; they run right
    b.skeleton(name, clips);
    triggerBox(go, b.layout().tunableVec2("playerCollider"));
    return go.addComponent<Player>();
}

// Falls back to the given English text in two cases: the engine has no localization system, or the
// table has no such entry. The caller therefore gets text to show in either case.
std::string tableText(plat::Engine& e, const char* table, const char* entry, const char* english) {
    if (auto* locale = e.findSystem<plat::Localization>()) {
        if (auto found = locale->getString(table, entry)) {
            return *found;
        }
    }
    return english;
}

} // namespace

std::filesystem::path runnerLayoutPath() {
    return game::layoutDir() / "playroom" / "runner" / "runner.json";
}

// Reads the layout file on each call and passes the result to the overload below, which does the
// building.
RunnerGame& buildRunnerGame(plat::Engine& engine, RunnerForm form, plat::GameObject* parent) {
    return buildRunnerGame(engine, game::LocationLayout::fromFile(runnerLayoutPath()), form, parent);
}

RunnerGame& buildRunnerGame(plat::Engine& engine, const game::LocationLayout& layout, RunnerForm form,
                            plat::GameObject* parent) {
    // Comes before the catcher is bound to the controller further down, since that binding names
    // its target by the string "OnClicked".
    JustOnClickController::RegisterOperations();
    game::LocationBuilder b(engine, layout);
    // Lives until the function returns, so the whole tree is created within one batch.
    plat::Engine::Batch batch(engine);
    plat::GameObject& root =
        hostedRoot(b, form == RunnerForm::PlayRoom ? "RunnerGame_PlayRoom" : "RunnerGame", parent);
    // Both branches yield a RunnerGame reference, so the rest of the wiring is shared; the
    // play-room extras are added by a cast at the end.
    RunnerGame& game = form == RunnerForm::PlayRoom ? root.addComponent<RunnerGame_PlayRoom>()
                                                    : root.addComponent<RunnerGame>();

    const int initialCount = static_cast<int>(layout.tunable("initialObstaclesCount"));
    const int poolSize = static_cast<int>(layout.tunable("poolSize"));
    // A run needs one obstacle more than the initial count. With an initial count of 5, a pool
    // size of 5 throws and 6 passes. The casts drop fractions, so 5.9 counts as 5. The same size
    // goes to each of the two pools, not to both together.
    if (poolSize < initialCount + 1) {
        throw std::runtime_error(fmt::format("layout {}: 'poolSize' {} is below the {} obstacles a run needs",
                                             layout.source(), poolSize, initialCount + 1));
    }
    game.initialObstaclesCount = initialCount;
    game.createObstaclesContinuously = form == RunnerForm::PlayRoom;

    // The tap input covers the screen, nearest the camera so that taps on the runners count.
    plat::GameObject& tap = b.object("TapArea");
    tap.transform().setLocalPosition({layout.object("TapArea").pos, -1.0f});
    b.sprite("TapArea");
    b.collider("TapArea");
    auto& catcher = tap.addComponent<game::ClickCatcher>();
    auto& input = tap.addComponent<JustOnClickController>();
    catcher.OnClicked.bind(input, "OnClicked");
    game.inputClickCatcher = &input;
    // The additional tap component is added only for the play-room form; a location gets the click
    // catcher alone.
    if (form == RunnerForm::PlayRoom) {
        tap.addComponent<TapKey>();
    }

    plat::GameObject& ground = b.object("Ground");
    auto& mover = ground.addComponent<PlatformMover>();
    mover.speed = layout.tunable("groundSpeed");
    game.platformMover = &mover;

    // Both position marks must exist before the factory looks them up with find below.
    b.object("FirstObstaclePos");
    b.object("ObstacleDisappearPos");
    // Deactivated before the templates are added, so they are never active in the scene, even
    // briefly.
    b.object("Templates").setActive(false);
    obstacleTemplate(b, "Rock");
    obstacleTemplate(b, "Cactus");
    // The factory shares the Ground object with the mover, and both pools are given "Ground" as
    // well, tying the obstacles to the surface that scrolls.
    auto& factory = ground.addComponent<ObstaclesFactory>();
    factory.rocksPool = &layoutPool(b, "RocksPool", "Rock", poolSize, "Ground");
    factory.cactusPool = &layoutPool(b, "CactusPool", "Cactus", poolSize, "Ground");
    factory.firstObstaclePos = &b.find("FirstObstaclePos");
    factory.obstacleDisappearPos = &b.find("ObstacleDisappearPos");
    factory.minObstaclesDist = layout.tunable("minObstaclesDist");
    factory.maxObstaclesDist = layout.tunable("maxObstaclesDist");
    game.obstaclesFactory = &factory;

    // Clip names must match those in each runner's skeleton. The run, jump and idle clips carry
    // the runner's own prefix, while the two game-over clips have the same names for both.
    const std::vector<std::string> radadClips{"radad_run", "radad_jump", "radad_idle", "game_over_approach",
                                              "game_over"};
    const std::vector<std::string> waldoClips{"waldo_run", "waldo_jump", "waldo_idle", "game_over_approach",
                                              "game_over"};
    game.radad = &player<PlayerRadad>(b, "Radad", radadClips);
    game.valdo = &player<PlayerValdo>(b, "Waldo", waldoClips);

    b.object("RedScreen");
    game.redGameOverScreen = &b.sprite("RedScreen");

    plat::GameObject& hint = b.object("TapToJump");
    auto& text = hint.addComponent<plat::TextMesh>();
    text.setText(tableText(engine, "GameTexts", "Runner_tapToJump", "Tap to jump!"));
    text.setBoxSize(layout.object("TapToJump").size);
    text.setFontSize(layout.tunable("textSize"));
    text.setColor(plat::Color{0.25f, 0.12f, 0.05f, 1.0f});
    text.setAlignment(plat::HorizontalAlignment::Center, plat::VerticalAlignment::Middle);
    text.setSortingLayerName("UI");
    game.tapToJumpText = &hint;

    plat::GameObject& audio = b.object("GameAudio");
    game.gameAudioSource = &audio.addComponent<plat::AudioSource>();
    game.jumpSound = b.sound("runnerJump").clip;
    game.obstacleHitSound = b.sound("runnerObstacleHit").clip;
    game.catchSound = b.sound("runnerCatch").clip;

    // The cast gives null for the location form, so its layout is never asked for the music or
    // level-up sounds.
    if (auto* playRoom = dynamic_cast<RunnerGame_PlayRoom*>(&game)) {
        playRoom->_backgroundMusic.clip = b.sound("runnerMusic").clip;
        playRoom->_levelUp = b.sound("runnerLevelUp").clip;
    }
    return game;
}

} // namespace game::PlayRoom
