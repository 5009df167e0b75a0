/*
 * Assembles the play room in code: a main camera, a canvas, the Tetris game with its host, and a
 * back button. The canvas comes first because both the game and the button are built onto it. The
 * host starts the game later, once the scene runs, and the button and the back key share one way
 * out to the main scene.
 */
#include "playroom/shell/PlayRoomScene.h"

#include "core/camera/CameraProvider.h"
#include "core/texts/LocalExtension.h"
#include "data/SceneNames.h"
#include "interaction/layout/LocationLayout.h"
#include "platform/assets/AssetStore.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "playroom/shell/PlayRoomTetrisHost.h"
#include "playroom/tetris/TetrisGame.h"
#include "playroom/tetris/TetrisScene.h"
#include "ui/menus/BackKey.h"
#include "ui/menus/CaptionButton.h"

namespace game {

namespace {
constexpr plat::Color kRoomColor{0.1f, 0.08f, 0.14f, 1.0f};
} // namespace

void PlayRoomScene::build(plat::Engine& e, const std::filesystem::path& tetrisFile) {
    auto& camGo = e.createObject("Main Camera");
    camGo.transform().setPosition({0.0f, 0.0f, -10.0f});
    auto& cam = camGo.addComponent<plat::Camera>();
    cam.setMain(true);
    cam.setClearsBackground(true);
    cam.setBackgroundColor(kRoomColor);
    camGo.addComponent<CameraProvider>().cam = &cam;

    auto& canvas = e.createObject("Canvas");
    canvas.addComponent<plat::Canvas>();

    TetrisGame& tetris = buildTetrisGame(e, LocationLayout::fromFile(tetrisFile), canvas);
    auto& host = e.createObject("TetrisHost").addComponent<PlayRoomTetrisHost>();
    host.tetrisGame = &tetris;

    plat::Button& back = CaptionButton::build(
        e, canvas, "BackButton", LocalExtension::value({"PlayRoomTexts", "playroom_back"}), {220.0f, 100.0f});
    auto& rt = plat::RectTransform::of(back.gameObject());
    // Both anchors sit at the parent's top-left corner, so the position is 140 to the right and 80
    // down from it. With a centred pivot, the 220 by 100 button keeps a margin of 30 on both
    // sides.
    rt.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rt.setAnchoredPosition({140.0f, -80.0f});
    plat::Engine* engine = &e;
    back.onClick.add([engine] { engine->scenes().loadScene(SceneNames::MAIN); });
    auto& backKey = e.createObject("BackKey").addComponent<BackKey>();
    backKey.backButtons.emplace_back(&back);
}

// The stored function owns its copy of the path. The layout is read when the scene is built, not
// here, so a bad file shows up only on loading.
void PlayRoomScene::registerIn(plat::AssetStore& store, std::filesystem::path tetrisFile) {
    store.registerScene(SCENE_NAME, [file = std::move(tetrisFile)](plat::Engine& e) { build(e, file); });
}

} // namespace game
