/*
 * Builds the platformer's objects from a JSON layout and links their components by handle. The
 * world with its pooled platforms hangs under a keeper object, while the figure and the floor are
 * created apart from it, so the row can move beneath them. The marks are created before the
 * components that look them up, and the game component gets its references last. No run is started
 * here.
 */
#include "playroom/platformer/PlatformScene.h"

#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LayoutParts.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "playroom/common/GameParts.h"
#include "playroom/common/JoystickTouchInput.h"
#include "playroom/common/ObjectsPool.h"
#include "playroom/common/TapKey.h"
#include "playroom/platformer/GameMover.h"
#include "playroom/platformer/Platform.h"
#include "playroom/platformer/PlatformGame.h"
#include "playroom/platformer/PlatformsFactory.h"
#include "playroom/platformer/Player.h"
#include "playroom/platformer/PlayerPosKeeper.h"

#include <fmt/format.h>
#include <stdexcept>

namespace game::PlayRoom::Games::Platformer {

std::filesystem::path platformLayoutPath() {
    return layoutDir() / "playroom" / "platformer" / "platformer.json";
}

PlatformGame& buildPlatformGame(plat::Engine& engine, plat::GameObject* parent) {
    JustOnClickController::RegisterOperations();
    const LocationLayout layout = LocationLayout::fromFile(platformLayoutPath());
    LocationBuilder b(engine, layout);
    plat::Engine::Batch batch(engine);
    plat::GameObject& root = hostedRoot(b, "PlatformGame", parent);
    auto& game = root.addComponent<PlatformGame>();

    const int poolSize = static_cast<int>(layout.tunable("poolSize"));
    // A run asks for all its starting platforms at once, before any can scroll off and return to
    // the pool, so a smaller pool is refused while building. A poolSize of 9 throws and 10 passes.
    if (poolSize < PlatformGame::PLATFORMS_AT_START) {
        throw std::runtime_error(
            fmt::format("layout {}: 'poolSize' {} is below the {} platforms a run lays out", layout.source(),
                        poolSize, PlatformGame::PLATFORMS_AT_START));
    }

    // The keeper moves the world under a standing figure; the mover scrolls it under a jumping one.
    b.object("Keeper");
    // GameMover sits on World and PlayerPosKeeper on its parent, so a move of the keeper carries
    // World along on top of its own scrolling.
    b.object("World", "Keeper");
    b.object("Templates").setActive(false);
    plat::GameObject& plank = pictured(b, "PlatformTemplate", "Templates");
    // Platforms and the floor carry different tags, so a contact can be told apart as a landing or
    // as the end of the run.
    plank.setTag("Block");
    b.collider("PlatformTemplate");
    plank.addComponent<Platform>();
    // The platforms go under World, so that scrolling it moves the whole row while each one slides
    // in local coordinates.
    auto& pool = layoutPool(b, "PlatformsPool", "PlatformTemplate", poolSize, "World");

    b.object("PlatformStartPos");
    b.object("DisappearPos");
    b.object("ShowPos");
    b.object("PlayerStartPos");
    auto& factory = b.add<PlatformsFactory>("World");
    factory.platformsPool = &pool;
    factory.platformStartPos = &b.find("PlatformStartPos");
    factory.disappearPos = &b.find("DisappearPos");
    // This is the speed of a platform's own slide; the scrolling of the row has a separate number,
    // worldSpeed, set on the mover.
    factory.movingSpeed = layout.tunable("platformSpeed");

    plat::GameObject& floor = pictured(b, "Floor");
    floor.setTag("Floor");
    b.collider("Floor");

    plat::GameObject& figure = pictured(b, "Player");
    b.get<plat::SpriteRenderer>("Player").setFlipX(true); // the picture faces left; the world runs right
    auto& box = figure.addComponent<plat::BoxCollider2D>();
    // The collider's size comes from the layout, not from the sprite, so a new picture leaves the
    // figure's contacts as they were.
    box.setSize(layout.tunableVec2("playerCollider"));
    auto& body = figure.addComponent<plat::Rigidbody2D>();
    body.setGravityScale(layout.tunable("playerGravityScale"));
    body.setMass(layout.tunable("playerMass"));
    auto& player = figure.addComponent<Player>();
    player.jumpStrength = layout.tunable("jumpStrength");
    player.playerStartPos = &b.find("PlayerStartPos");
    // Places the figure at its mark already while building, before any run has reset it.
    figure.transform().setPosition(b.find("PlayerStartPos").transform().position());

    // GameMover::Init records World's position as the origin, so the place it has at the first
    // start is the one every run rewinds to.
    auto& mover = b.add<GameMover>("World");
    mover.player = &player;
    mover.speed = layout.tunable("worldSpeed");
    auto& keeper = b.add<PlayerPosKeeper>("Keeper");
    keeper.player = &player;
    keeper.showPos = &b.find("ShowPos");

    JoystickTouchInput& joystick = layoutJoystick(b);

    // These must be set before the first StartGame: Init runs once and subscribes through them, so
    // a player or joystick assigned later would get no handlers.
    game.joystickTouchInput = &joystick;
    game.player = &player;
    game.gameMover = &mover;
    game.platformsFactory = &factory;
    game._gameBackgroundSound.clip = b.sound("platformMusic").clip;
    game._gameLooseSound = b.sound("platformLoose").clip;
    game._gameOverLooseSound = b.sound("platformGameOver").clip;
    return game;
}

} // namespace game::PlayRoom::Games::Platformer
