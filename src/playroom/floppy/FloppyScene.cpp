/*
 * Builds the flying dot's objects from a JSON layout and links their components by handle. The
 * layout supplies the numbers for physics, speeds and pool size, while names, tags and parents are
 * fixed here. Objects are created before the lookups that need them, and the game component gets
 * its references and sounds last, so the caller receives it wired. No run is started here.
 */
#include "playroom/floppy/FloppyScene.h"

#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LayoutParts.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "playroom/common/GameParts.h"
#include "playroom/common/JoystickTouchInput.h"
#include "playroom/common/ObjectsPool.h"
#include "playroom/common/TapKey.h"
#include "playroom/floppy/FloppyGame.h"
#include "playroom/floppy/Obstacle.h"
#include "playroom/floppy/ObstacleCreator.h"
#include "playroom/floppy/Player.h"

#include <fmt/format.h>
#include <stdexcept>

namespace game::PlayRoom::Scripts::FloppyGame {

namespace {

// A pillar or a band that ends the run when the dot touches it.
plat::GameObject& block(LocationBuilder& b, const std::string& name, const std::string& parent = {}) {
    // Player::onTriggerEnter2D compares this tag, so a shape without it could be touched without
    // ending the run.
    plat::GameObject& go = pictured(b, name, parent);
    go.setTag(Player::BLOCK_TAG);
    b.collider(name);
    return go;
}

} // namespace

std::filesystem::path floppyLayoutPath() {
    return layoutDir() / "playroom" / "floppy" / "floppy.json";
}

FloppyGame& buildFloppyGame(plat::Engine& engine, plat::GameObject* parent) {
    JustOnClickController::RegisterOperations();
    const LocationLayout layout = LocationLayout::fromFile(floppyLayoutPath());
    LocationBuilder b(engine, layout);
    plat::Engine::Batch batch(engine);
    plat::GameObject& root = hostedRoot(b, "FloppyGame", parent);
    // Columns are counted in a height of 5; the world is drawn larger to fill the screen.
    const float scale = layout.tunable("worldScale");
    // Obstacle::Init measures a pillar by its lossy scale, which takes in the scale of its
    // ancestors, so column spacing follows a change of worldScale.
    root.transform().setLocalScale({scale, scale, 1.0f});
    auto& game = root.addComponent<FloppyGame>();

    const int poolSize = static_cast<int>(layout.tunable("poolSize"));
    // The starting columns are all in use at once, and CreateObstacles quietly makes none when the
    // pool is exhausted, so a short pool is refused here. A poolSize of 14 throws and 15 passes;
    // the cast drops fractions, so 14.9 counts as 14 and throws too.
    if (poolSize < FloppyGame::COLUMNS_AT_START) {
        throw std::runtime_error(
            fmt::format("layout {}: 'poolSize' {} is below the {} columns a run lays out", layout.source(),
                        poolSize, FloppyGame::COLUMNS_AT_START));
    }

    b.object("World");
    // The inactive parent keeps the template itself out of play. The pool is given World as its
    // parent instead, so the columns in use scroll with it.
    b.object("Templates").setActive(false);
    plat::GameObject& column = b.object("ColumnTemplate", "Templates");
    auto& obstacle = column.addComponent<Obstacle>();
    obstacle.bottom = &block(b, "PillarBottom", "ColumnTemplate");
    obstacle.top = &block(b, "PillarTop", "ColumnTemplate");
    auto& pool = layoutPool(b, "ColumnsPool", "ColumnTemplate", poolSize, "World");

    // Neither mark is put under World: they are the fixed points against which the scrolling
    // columns are placed and retired.
    b.object("ObstacleGroundPos");
    b.object("LeftCheckPoint");
    auto& creator = b.add<ObstacleCreator>("World");
    creator.obstaclesPool = &pool;
    creator.obstacleGroundPos = &b.find("ObstacleGroundPos");
    creator.leftCheckPoint = &b.find("LeftCheckPoint");

    block(b, "Ground");
    block(b, "Top");

    b.object("PlayStartPos");
    plat::GameObject& dot = pictured(b, "Dot");
    auto& circle = dot.addComponent<plat::CircleCollider2D>();
    circle.setRadius(layout.tunable("dotRadius"));
    // As a trigger the dot reports a touch through onTriggerEnter2D, and the game decides what
    // follows, rather than the physics bouncing it off a pillar.
    circle.setIsTrigger(true);
    auto& body = dot.addComponent<plat::Rigidbody2D>();
    body.setGravityScale(layout.tunable("dotGravityScale"));
    body.setMass(layout.tunable("dotMass"));
    // Gravity has no hold on the dot until Player::EnablePlayer(true) makes the body dynamic.
    body.setBodyType(plat::BodyType2D::Kinematic);
    auto& player = dot.addComponent<Player>();
    player.jumpPower = layout.tunable("jumpPower");

    JoystickTouchInput& joystick = layoutJoystick(b);

    game.player = &player;
    game.platform = &b.find("World");
    game.obstaclesCreator = &creator;
    game.inputClickCatcher = &joystick;
    game.playStartPos = &b.find("PlayStartPos");
    game.platformSpeed = layout.tunable("worldSpeed");
    game._gameBackgroundSound.clip = b.sound("floppyMusic").clip;
    game._gameLooseSound = b.sound("floppyLoose").clip;
    game._gameOverLooseSound = b.sound("floppyGameOver").clip;
    return game;
}

} // namespace game::PlayRoom::Scripts::FloppyGame
