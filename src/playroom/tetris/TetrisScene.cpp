/*
 * Builds the game's objects from a layout and connects them. Both public builders go through one
 * build function, which makes the root and the game component first, then fills in data, sounds,
 * board, down button, controls and game-over screen. The caption buttons reach the game through
 * handles, so a click after the game is gone does nothing. Button sizes and places, timings and
 * tile colours come from the layout, captions from the text table.
 */
#include "playroom/tetris/TetrisScene.h"

#include "core/texts/LocalExtension.h"
#include "interaction/layout/LayoutParts.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "playroom/tetris/TetrisGame.h"
#include "playroom/tetris/TetrisItem.h"
#include "ui/menus/CaptionButton.h"

namespace game {

namespace {

constexpr const char* kTable = "PlayRoomTexts";
constexpr plat::Color kPanelColor{0.06f, 0.06f, 0.1f, 0.92f};
constexpr plat::Color kTextColor{0.95f, 0.95f, 0.97f, 1.0f};

// The lookup happens while the scene is built, and the result is handed on as a plain string.
std::string text(const char* entry) {
    return LocalExtension::value({kTable, entry});
}

plat::Text& label(plat::Engine& e, plat::GameObject& parent, const char* name, const std::string& words,
                  glm::vec2 size, glm::vec2 pos, float maxSize) {
    auto& go = e.createObject(name, &parent);
    auto& t = go.addComponent<plat::Text>();
    t.setText(words);
    t.setColor(kTextColor);
    t.setAlignment(plat::HorizontalAlignment::Center, plat::VerticalAlignment::Middle);
    t.setWrap(true);
    // The font shrinks from maxSize towards kMinFontSize when the wrapped words do not fit the
    // box.
    t.setBestFit(true, CaptionButton::kMinFontSize, maxSize);
    // Labels take no pointer hits, so they cannot cover a button's clicks.
    t.setRaycastTarget(false);
    auto& rt = plat::RectTransform::of(go);
    rt.setSize(size);
    rt.setAnchoredPosition(pos);
    return t;
}

// A canvas button that calls one of the game's operations.
void control(plat::Engine& e, plat::GameObject& parent, const LocationLayout& layout, const char* name,
             const char* caption, const char* posTunable, TetrisGame& game, void (TetrisGame::*op)()) {
    plat::Button& b = CaptionButton::build(e, parent, name, text(caption), layout.tunableVec2("buttonSize"));
    plat::RectTransform::of(b.gameObject()).setAnchoredPosition(layout.tunableVec2(posTunable));
    // The click looks the game up again each time instead of keeping a reference, which could
    // outlive it.
    plat::Handle<TetrisGame> target(&game);
    // The member pointer lets one function serve the four controls, each with its own operation.
    b.onClick.add([target, op] {
        if (TetrisGame* g = target.get()) {
            (g->*op)();
        }
    });
}

std::shared_ptr<const TetrisData> dataOf(const LocationLayout& layout) {
    auto data = std::make_shared<TetrisData>();
    // Seconds per downward step, normal and with the down button held.
    data->shapeMoveTime = layout.tunable("shapeMoveTime");
    data->shapeFastMoveTime = layout.tunable("shapeFastMoveTime");
    // The type none needs an entry too, because an empty cell is drawn in its colour. A type added
    // to the enum needs a line here, or TetrisItem::UpdateView warns and leaves the cell
    // unchanged.
    const std::pair<TetrisTileType, const char*> looks[] = {{TetrisTileType::none, "TileNone"},
                                                            {TetrisTileType::red, "TileRed"},
                                                            {TetrisTileType::blue, "TileBlue"},
                                                            {TetrisTileType::green, "TileGreen"},
                                                            {TetrisTileType::purple, "TilePurple"}};
    for (const auto& [type, name] : looks) {
        data->itemsData.push_back({type, layout.object(name).color});
    }
    return data;
}

plat::GameObject& gameOverScreen(plat::Engine& e, plat::GameObject& canvas, const LocationLayout& layout,
                                 TetrisGame& game) {
    auto& screen = e.createObject("TetrisGameOver", &canvas);
    auto& panel = screen.addComponent<plat::Image>();
    panel.setColor(kPanelColor);
    const glm::vec2 size = layout.tunableVec2("gameOverPanelSize");
    // Proportions follow the panel height: 500 gives a corner radius of 50, with the text offset
    // by +100 and the button by -100.
    panel.setCornerRadius(size.y * 0.1f);
    plat::RectTransform::of(screen).setSize(size);
    label(e, screen, "GameOverText", text("tetris_game_over"), {size.x * 0.9f, size.y * 0.4f},
          {0.0f, size.y * 0.2f}, 72.0f);
    plat::Button& restart = CaptionButton::build(e, screen, "RestartButton", text("tetris_restart"),
                                                 layout.tunableVec2("buttonSize"));
    plat::RectTransform::of(restart.gameObject()).setAnchoredPosition({0.0f, -size.y * 0.2f});
    plat::Handle<TetrisGame> target(&game);
    restart.onClick.add([target] {
        if (TetrisGame* g = target.get()) {
            g->OnRestartClicked();
        }
    });
    // Starts hidden; the handle stored in build lets the game show it.
    screen.setActive(false);
    return screen;
}

} // namespace

// Relative to layoutDir(), so the file moves with the layout directory.
std::filesystem::path tetrisLayoutPath() {
    return layoutDir() / "playroom" / "tetris" / "tetris.json";
}

namespace {

// A null canvasGo asks for a canvas of its own under the root; a null parent is passed when there
// is no hosting object.
TetrisGame& build(plat::Engine& engine, const LocationLayout& layout, plat::GameObject* canvasGo,
                  plat::GameObject* parent) {
    LocationBuilder b(engine, layout);
    plat::GameObject& root = hostedRoot(b, "Tetris", parent);
    root.setActive(true);
    if (!canvasGo) {
        canvasGo = &engine.createObject("TetrisCanvas", &root);
        canvasGo->addComponent<plat::Canvas>();
    }
    plat::GameObject& canvas = *canvasGo;
    // Added before the controls and the game-over screen, whose buttons take handles to it.
    auto& game = root.addComponent<TetrisGame>();
    game.tetrisData = dataOf(layout);
    game.rotateSound = b.sound("tetrisRotate").clip;
    game.moveSound = b.sound("tetrisMove").clip;
    game.placeSound = b.sound("tetrisPlace").clip;
    game.gameOverSound = b.sound("tetrisGameOver").clip;

    b.object("BoardFrame");
    b.sprite("BoardFrame");
    b.object("Board");
    auto& board = b.add<TetrisBoard>("Board");
    board.destroySound = b.sound("tetrisDestroy").clip;
    // The template cell waits inactive; the board copies it into every cell.
    b.object("Cell", "Board");
    b.sprite("Cell");
    board.sampleItem = &b.add<TetrisItem>("Cell");
    b.find("Cell").setActive(false);
    game.tetrisBoard = &board;

    b.object("DownButton");
    b.sprite("DownButton");
    auto& down = b.item<ButtonDownTetris>("DownButton");
    down.initItselfAtStart = true;
    down.disableInteractionAtFinish = false;
    game.downButton = &down;

    auto& controls = engine.createObject("TetrisControls", &canvas);
    // Anchors at opposite corners with no size delta stretch the group over the whole canvas.
    plat::RectTransform::of(controls).setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    plat::RectTransform::of(controls).setSizeDelta({0.0f, 0.0f});
    control(engine, controls, layout, "LeftButton", "tetris_left", "leftButtonPos", game,
            &TetrisGame::OnLeftClicked);
    control(engine, controls, layout, "RightButton", "tetris_right", "rightButtonPos", game,
            &TetrisGame::OnRightClicked);
    control(engine, controls, layout, "RotateButton", "tetris_turn", "rotateButtonPos", game,
            &TetrisGame::OnRotateClicked);
    control(engine, controls, layout, "DropButton", "tetris_drop", "dropButtonPos", game,
            &TetrisGame::OnDropDownClicked);
    label(engine, controls, "KeysText", text("tetris_keys"), layout.tunableVec2("keysTextSize"),
          layout.tunableVec2("keysTextPos"), 40.0f);
    // Placed on the canvas directly, not in the controls group, so either can be hidden without
    // the other.
    game.gameOverScreen = &gameOverScreen(engine, canvas, layout, game);
    return game;
}

} // namespace

TetrisGame& buildTetrisGame(plat::Engine& engine, const LocationLayout& layout, plat::GameObject& canvas) {
    // Uses the caller's canvas, so the controls are not below the game's object.
    return build(engine, layout, &canvas, nullptr);
}

TetrisGame& buildHostedTetrisGame(plat::Engine& engine, const LocationLayout& layout,
                                  plat::GameObject& parent) {
    // With no canvas passed, build makes one below the root.
    return build(engine, layout, nullptr, &parent);
}

} // namespace game
