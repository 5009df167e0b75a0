/*
 * Builds the gallery from its layout file and wires it up. Parents are made before the children
 * that name them, and parts are looked up by the names used in the layout, so a name changed here
 * has to change there too. The gun panel and the score screen are left inactive; DucksGame
 * switches both on when play starts. The handles set at the end are how DucksGame reaches the
 * controller, the gun and the texts.
 */
#include "playroom/ducks/DucksScene.h"

#include "interaction/layout/LayoutParts.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/TextMesh.h"
#include "playroom/common/GunshotInputController.h"
#include "playroom/ducks/Duck.h"
#include "playroom/ducks/DucksController.h"
#include "playroom/ducks/DucksGame.h"

#include <fmt/format.h>
#include <stdexcept>

namespace game::PlayRoom::Games::DuckGame {

namespace {

// A world x of the layout's point, so that the gun's borders follow where the gallery stands.
float worldX(const plat::GameObject& root, float localX) {
    return root.transform().transformPoint({localX, 0.0f, 0.0f}).x;
}

} // namespace

std::filesystem::path ducksLayoutPath() {
    return layoutDir() / "playroom" / "ducks" / "ducks.json";
}

DucksGame& buildDucksGame(plat::Engine& engine, plat::GameObject* parent) {
    const LocationLayout layout = LocationLayout::fromFile(ducksLayoutPath());
    LocationBuilder b(engine, layout);
    plat::Engine::Batch batch(engine);
    plat::GameObject& root = hostedRoot(b, "DucksGame", parent);
    auto& game = root.addComponent<DucksGame>();

    b.object("Gallery");
    auto& controller = b.add<DucksController>("Gallery");
    const int duckCount = static_cast<int>(layout.tunable("duckCount"));
    // ShowRoutine copes with fewer ducks by showing them all, but such a round has too few to
    // reach the combo, so the layout is refused.
    if (duckCount < DucksController::DucksShowCount) {
        throw std::runtime_error(fmt::format("layout {}: 'duckCount' {} is below the {} ducks of a round",
                                             layout.source(), duckCount, DucksController::DucksShowCount));
    }
    for (int i = 1; i <= duckCount; ++i) {
        const std::string name = fmt::format("Duck{}", i);
        pictured(b, name, "Gallery");
        b.collider(name);
        controller.ducks.emplace_back(b.add<Duck>(name));
    }

    pictured(b, "Aim");
    plat::GameObject& panel = pictured(b, "GunPanel");
    b.collider("GunPanel"); // the whole panel takes the drag
    panel.addComponent<plat::AudioSource>();
    // The gun and its picture are separate objects, so the picture's fixed turn about z is kept
    // apart from the tilt about x set on Gun.
    b.object("Gun", "GunPanel");
    pictured(b, "GunPicture", "Gun");
    b.find("GunPicture").transform().setLocalEulerAngles({0.0f, 0.0f, layout.tunable("gunPictureTurn")});
    auto& gun = panel.addComponent<GunshotInputController>();
    gun._gun = &b.find("Gun");
    gun._gunAim = &b.find("Aim");
    const glm::vec2 gunRange = layout.tunableVec2("gunRange");
    // Converted once, while building: moving the gallery afterwards would leave these borders
    // where they were.
    gun._bordLeftX = worldX(root, gunRange.x);
    gun._bordRightX = worldX(root, gunRange.y);
    // This pair is read as top then bottom, and aimRangeY and panelY likewise as upper then lower;
    // gunRange and aimRangeX are left then right.
    const glm::vec2 tilt = layout.tunableVec2("gunTilt");
    gun._gunTopRotation = tilt.x;
    gun._gunBottomRotation = tilt.y;
    const glm::vec2 aimX = layout.tunableVec2("aimRangeX");
    const glm::vec2 aimY = layout.tunableVec2("aimRangeY");
    gun._aimLeftPos = aimX.x;
    gun._aimRightPos = aimX.y;
    gun._aimUpPos = aimY.x;
    gun._aimDownPos = aimY.y;
    const glm::vec2 panelY = layout.tunableVec2("panelY");
    gun.panelUpPos = panelY.x;
    gun.panelLowPos = panelY.y;
    gun.recoilPosDelta = layout.tunableVec2("recoilPosDelta");
    gun.recoilRotDelta = {layout.tunable("recoilTilt"), 0.0f, 0.0f};
    gun.shotSound = b.sound("gunShot").clip;
    gun.reloadSound = b.sound("gunReload").clip;
    // Aiming starts at the top of the tilt range.
    b.find("Gun").transform().setLocalEulerAngles({GunshotInputController::TILT_BASE + tilt.x, 0.0f, 0.0f});
    // The gun controller sits on this panel, so SetGunShown in DucksGame switches the whole panel,
    // collider included.
    panel.setActive(false);

    b.object("LevelUI");
    const float textSize = layout.tunable("textSize");
    game._levelText = &layoutText(b, "LevelText", "LevelUI", textSize);
    game._currentAndTargetScoreText = &layoutText(b, "ScoreText", "LevelUI", textSize);
    // UpdateScoreUI writes a color tag into this text, which needs rich text to act as a colour
    // and not as characters.
    game._currentAndTargetScoreText->setRichText(true);
    game._timerText = &layoutText(b, "TimerText", "LevelUI", textSize);
    game._bestScore = &layoutText(b, "BestScoreText", "LevelUI", textSize);
    b.find("LevelUI").setActive(false);
    game._levelUI = &b.find("LevelUI");

    game.inputController = &gun;
    game.ducksController = &controller;
    game._backgroundMusic.clip = b.sound("ducksMusic").clip;
    game._levelUpSound = b.sound("ducksLevelUp").clip;
    game._winSound = b.sound("ducksWin").clip;
    game._missSound = b.sound("ducksMiss").clip;
    game._looseSound = b.sound("ducksLoose").clip;
    // The clips are added in hit order: the first hit of a round has index 0 and plays duckHit1,
    // the third plays duckHit3.
    for (int i = 1; i <= DucksController::DucksShowCount; ++i) {
        game._duckHitSound.push_back(b.sound(fmt::format("duckHit{}", i)).clip);
    }
    return game;
}

} // namespace game::PlayRoom::Games::DuckGame
