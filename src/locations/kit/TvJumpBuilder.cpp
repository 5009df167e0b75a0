/*
 * Builds the TV jump puzzle inside a screen object and wires its parts together. The screen gets a
 * mask, the game and its pieces are made under it, and the joystick and the area that catches
 * outside clicks are made apart from it. The order matters: a part is created before another takes
 * its address or is bound to it. The game, the overlay, the outside area and the red flash all
 * start inactive. fitTo may then resize a game that build has returned.
 */
#include "locations/kit/TvJumpBuilder.h"

#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/MiniGameUIBuilder.h"
#include "interaction/puzzles/tvjump/ItemJoyStick.h"
#include "interaction/puzzles/tvjump/MiniGame.h"
#include "interaction/puzzles/tvjump/MiniPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"

#include <memory>

namespace game {

namespace {

void registerOperations() {
    // The operation is added once, however many locations build this game.
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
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
    b.get<plat::Collider2D>(name).setIsTrigger(true);
    b.find(name).setTag(tag);
}

} // namespace

TvJumpParts TvJumpBuilder::build(LocationBuilder& b, const std::string& screen, LocName host) {
    // Comes before the bind at the end of build, which names the joystick's operation by its
    // string.
    registerOperations();
    const LocationLayout& layout = b.layout();
    // The mask takes the screen's layout size; sprites set to VisibleInsideMask are drawn only
    // within it.
    b.add<plat::SpriteMask>(screen).setSize(layout.object(screen).size);

    // The room dims while the joystick is in play; a touch on it puts the joystick down.
    b.object("OutsideClicker");
    b.sprite("OutsideClicker");
    b.collider("OutsideClicker");
    auto& outside = b.add<ClickCatcher>("OutsideClicker");
    outside.gameObject().setActive(false);

    b.object("MiniGame", screen);
    auto& game = b.add<MiniGame>("MiniGame");
    game.speed = layout.tunable("speed");
    game.startPos = layout.tunable("startPos");
    game.endPos = layout.tunable("endPos");
    game.gameObject().setActive(false);

    // The ground, blocks and finish hang under the floor, so moving that one object carries them
    // all. The ceiling and the figure are children of the game itself and stay where they are.
    b.object("Floor", "MiniGame");
    game.floor = &b.find("Floor");
    b.find("Floor").transform().setLocalPosition({game.startPos, 0.0f, 0.0f});
    obstacle(b, "Ground", "Floor", MiniPlayer::FLOOR_TAG);
    for (const char* block : {"Block1", "Block2", "Block3", "Block4"}) {
        obstacle(b, block, "Floor", MiniPlayer::BLOCK_TAG);
    }
    obstacle(b, "Finish", "Floor", MiniPlayer::FINISH_TAG);
    onScreen(b, "FinishFlag", "Finish");
    obstacle(b, "Ceiling", "MiniGame", MiniPlayer::BLOCK_TAG);

    b.object("Figure", "MiniGame");
    b.collider("Figure");
    // Touches are all triggers: nothing in the room pushes the figure about.
    b.get<plat::Collider2D>("Figure").setIsTrigger(true);
    auto& figure = b.add<MiniPlayer>("Figure");
    figure.sr = &b.sprite("Figure");
    figure.sr->setMaskInteraction(plat::MaskInteraction::VisibleInsideMask);
    figure.initPos = layout.object("Figure").pos;
    figure.force = layout.tunable("force");
    figure.miniGame = &game;
    auto& body = b.add<plat::Rigidbody2D>("Figure");
    body.setGravityScale(layout.tunable("gravityScale"));
    // A kinematic body is not moved by gravity, so the figure hangs still at its start; the
    // gravity scale set above counts only once the body is made dynamic.
    body.setBodyType(plat::BodyType2D::Kinematic);
    // Game and figure point at each other, so this second link has to wait until the figure
    // exists.
    game.player = &figure;

    b.object("RedScreen", "MiniGame");
    b.sprite("RedScreen");
    auto flash = std::make_shared<plat::AnimatorController>();
    flash->addState("Idle", 1.0f, true);
    flash->addState(MiniGame::RED_ANIM, layout.tunable("redAnimSeconds"), false);
    game.redScreen = &b.add<plat::Animator>("RedScreen", flash);
    b.find("RedScreen").setActive(false);

    // The overlay, shown once the joystick is in play.
    game.ui = &MiniGameUIBuilder::build(b.engine(), b.find(screen), "tv_jump", host,
                                        layout.tunableVec2("overlayPos"));
    // The overlay is a child of the screen, not of the game: it has to be shown and hidden on its
    // own, and fitTo does not change its size.
    game.ui->gameObject().setActive(false);

    b.object("JoyStick");
    b.sprite("JoyStick");
    auto& joy = b.item<ItemJoyStick>("JoyStick");
    b.find("JoyStick").transform().setLocalEulerAngles({0.0f, 0.0f, layout.tunable("originRotationZ")});
    joy.playLocPosition = glm::vec3(layout.tunableVec2("playLocPosition"), 0.0f);
    joy.playRotation = {0.0f, 0.0f, layout.tunable("playRotationZ")};
    joy.playScale = layout.tunable("playScale");
    joy.outsideClicker = &outside.gameObject();
    game.joyStick = &joy;
    b.bind(outside.OnClicked, "JoyStick", "bringToOriginPosition");
    return {game, figure, joy};
}

// Call it once per built game: the transform's scale is set outright, but force and gravity are
// multiplied, so a second call at 0.5 would leave them at a quarter. The floor's start needs no
// change, being a local position under the scaled game.
void TvJumpBuilder::fitTo(LocationBuilder& b, TvJumpParts& parts, float scale) {
    parts.game.transform().setLocalScale(glm::vec3(scale, scale, 1.0f));
    // Force and gravity shrink by the same factor to keep the timing. Taking force as take-off
    // speed, 8 against gravity 20 rises 1.6 in 0.4 s; at scale 0.5, 4 against 10 rises 0.8, still
    // in 0.4 s.
    parts.figure.force *= scale;
    auto& body = b.get<plat::Rigidbody2D>("Figure");
    body.setGravityScale(body.gravityScale() * scale);
}

} // namespace game
