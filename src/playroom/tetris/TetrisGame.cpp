/*
 * Runs rounds of the falling-tile game, joining input, rules, board view and host. BeginGame stops
 * the old round's routines, makes fresh rules and starts FallingLoop, which spawns shapes and
 * steps them down. A landing, whether from the loop or from a drop, starts ProcessShapeLanding,
 * which holds the state at REMOVING until all runs are gone. The two routines meet only through
 * the game state and the landed flag. When a new shape cannot move down, the loop shows the
 * game-over screen, tells the host and ends.
 */
#include "playroom/tetris/TetrisGame.h"

#include "core/sound/SoundManager.h"
#include "platform/input/PointerInput.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "playroom/common/NotImplemented.h"
#include "playroom/tetris/ShapeHub.h"
#include "playroom/tetris/TetrisLogic.h"

namespace game {

namespace {

void play(const plat::AudioClipRef& clip) {
    SoundManager::PlaySound(clip, 1.0f);
}

} // namespace

// Runs once per game object, guarded by the flag in BeginGame, so later rounds neither add the
// button callbacks again nor clone the cells again.
void TetrisGame::Initialize() {
    _isInitialized = true;
    if (TetrisBoard* board = tetrisBoard.get()) {
        board->Initialize(tetrisData);
    }
    if (ButtonDownTetris* button = downButton.get()) {
        // The callbacks hold a handle rather than a bare pointer, so a button that outlives the
        // game does nothing.
        plat::Handle<TetrisGame> self(this);
        button->onTouchedDown.add([self] {
            if (self) {
                self->OnDownButtonTouchDown();
            }
        });
        button->onTouchedUp.add([self] {
            if (self) {
                self->OnDownButtonTouchUp();
            }
        });
    }
    // Without data, both speeds fall back to one second per step.
    _defaultWaitForStep = tetrisData ? tetrisData->shapeMoveTime : 1.0f;
    _fastWaitForStep = tetrisData ? tetrisData->shapeFastMoveTime : 1.0f;
    _currentWaitForStep = _defaultWaitForStep;
}

void TetrisGame::StartGame(PlayRoom::IGameplayListener& listener, PlayRoom::GameFinishedCallback) {
    _run.Begin(listener);
    BeginGame();
}

void TetrisGame::RestartGame() {
    PlayRoom::NotImplemented("TetrisGame", "RestartGame");
}

void TetrisGame::BeginGame() {
    // A new round: nothing of the last one may go on in it.
    stopAllRoutines();
    if (TetrisBoard* board = tetrisBoard.get()) {
        // Blinks are started without being waited for, so stopping the removal routine does not
        // end them.
        board->StopBlinking();
    }
    if (!_isInitialized) {
        Initialize();
    }
    _gameState = TetrisGameState::IDLE;
    _isShapeLanded = false;
    _run.Restart();
    // Each round gets new rules, and the board must be given them before the redraw below, or it
    // would show the last round's tiles.
    _tetrisLogic = std::make_shared<TetrisLogic>(BOARD_W, BOARD_H);
    if (TetrisBoard* board = tetrisBoard.get()) {
        board->SetLogic(_tetrisLogic);
    }
    UpdateBoard();
    SetGameOverScreenShown(false);
    startRoutine(FallingLoop());
}

void TetrisGame::StopGame() {
    _gameState = TetrisGameState::GAME_OVER;
    SetGameOverScreenShown(false);
    // Also ends a landing in progress, which would otherwise set the state back to IDLE after the
    // game was stopped.
    stopAllRoutines();
}

void TetrisGame::Restart() {
    _gameState = TetrisGameState::IDLE;
    RestartWithTheSameHost();
}

void TetrisGame::OnRestartClicked() {
    SetGameOverScreenShown(false);
    _gameState = TetrisGameState::IDLE;
    RestartWithTheSameHost();
}

// The listener remembered from the last start is used again, so a restart goes through the same
// path as a first start. With no listener there is only a warning and no new round.
void TetrisGame::RestartWithTheSameHost() {
    if (PlayRoom::IGameplayListener* listener = _run.Listener()) {
        StartGame(*listener, {});
    } else {
        plat::Log::warn("TETRIS", "no host to restart the game for");
    }
}

void TetrisGame::SideStep(Direction dir) {
    if (!IsControlEnabled() || !_tetrisLogic) {
        return;
    }
    // The sound plays only when the step is possible; pressing against a wall or a settled tile is
    // silent.
    if (_tetrisLogic->CanMoveShapeByDirection(_tetrisLogic->CurrentShape(), dir)) {
        play(moveSound);
        MoveShape(dir);
    }
}

void TetrisGame::OnLeftClicked() {
    SideStep(Direction::left);
}

void TetrisGame::OnRightClicked() {
    SideStep(Direction::right);
}

void TetrisGame::OnRotateClicked() {
    if (!IsControlEnabled() || !_tetrisLogic) {
        return;
    }
    if (_tetrisLogic->CanRotateShapeForward()) {
        play(rotateSound);
        _tetrisLogic->CurrentShape()->RotateShapeForward();
        UpdateBoard();
    }
}

void TetrisGame::OnDropDownClicked() {
    // Between a landing and the next shape there is nothing to drop: a landing started here would
    // settle the same board twice.
    if (!IsControlEnabled() || !_tetrisLogic || !_tetrisLogic->CurrentShape()) {
        return;
    }
    _tetrisLogic->DropShapeDown();
    UpdateBoard();
    // Tells FallingLoop that this shape is done. When its current wait ends, it leaves the inner
    // loop without landing the shape again, then waits for IDLE before spawning the next.
    _isShapeLanded = true;
    startRoutine(ProcessShapeLanding());
}

void TetrisGame::OnDownButtonTouchDown() {
    // FallingLoop reads this value each time it begins a wait, so the new speed applies from the
    // next step on.
    _currentWaitForStep = _fastWaitForStep;
}

void TetrisGame::OnDownButtonTouchUp() {
    _currentWaitForStep = _defaultWaitForStep;
}

void TetrisGame::MoveShape(Direction dir) {
    if (!_tetrisLogic) {
        return;
    }
    _tetrisLogic->MoveCurrentShape(dir);
    UpdateBoard();
}

void TetrisGame::onFrame() {
    auto* input = engine().findSystem<plat::PointerInput>();
    if (!input) {
        return;
    }
    const plat::Keyboard& keys = input->keyboard();
    // At most one key acts per frame, in this order: with Left and Space pressed in the same
    // frame, only Left counts.
    if (keys.wasPressed("Left")) {
        OnLeftClicked();
    } else if (keys.wasPressed("Right")) {
        OnRightClicked();
    } else if (keys.wasPressed("Space")) {
        OnDropDownClicked();
    } else if (keys.wasPressed("A")) {
        OnRotateClicked();
    }
}

plat::Routine TetrisGame::FallingLoop() {
    // Keeps this round's rules alive and fixed for the loop, whatever the member points to later.
    const std::shared_ptr<TetrisLogic> logic = _tetrisLogic;
    for (;;) {
        co_await plat::WaitUntil{[this] { return _gameState == TetrisGameState::IDLE; }};
        logic->StartNewShape(ShapeHub::GetRandomShape(engine().random()));
        UpdateBoard();
        _isShapeLanded = false;
        // A new shape with no room to move down means the stack has reached the top. The screen is
        // shown before the host is told, and the loop ends for good; only BeginGame starts
        // another.
        if (!logic->CanMoveShapeByDirection(logic->CurrentShape(), Direction::down)) {
            play(gameOverSound);
            _gameState = TetrisGameState::GAME_OVER;
            SetGameOverScreenShown(true);
            FinishGame();
            co_return;
        }
        while (!_isShapeLanded) {
            // Checked again after each wait, because a side step or rotation may have changed what
            // lies below the shape.
            if (logic->CanMoveShapeByDirection(logic->CurrentShape(), Direction::down)) {
                logic->MoveCurrentShape(Direction::down);
                UpdateBoard();
            }
            // The second check lands the shape as soon as it touches down, with no extra wait.
            // With two free rows below, it moves, waits, moves again and lands at once.
            if (logic->CanMoveShapeByDirection(logic->CurrentShape(), Direction::down)) {
                co_await plat::WaitForSeconds{_currentWaitForStep};
                continue;
            }
            _isShapeLanded = true;
            logic->LandCurrentShape();
            startRoutine(ProcessShapeLanding());
            // Holds the loop through the removals; one more step's wait then follows before the
            // next shape appears.
            co_await plat::WaitWhile{[this] { return _gameState == TetrisGameState::REMOVING; }};
            co_await plat::WaitForSeconds{_currentWaitForStep};
        }
    }
}

plat::Routine TetrisGame::ProcessShapeLanding() {
    // Not idle from the landing on, so neither the next shape nor the controls come in while the
    // place sound plays.
    _gameState = TetrisGameState::REMOVING;
    play(placeSound);
    // With no place sound the wait is zero seconds, and the landing goes straight on to the
    // removals.
    co_await plat::WaitForSeconds{placeSound ? placeSound->duration() : 0.0f};
    if (TetrisBoard* board = tetrisBoard.get()) {
        // Waits for the whole chain of removals, so the state stays REMOVING until the board has
        // settled.
        co_await board->RemoveMatches();
    }
    // Lets FallingLoop spawn the next shape, which it does only in this state.
    _gameState = TetrisGameState::IDLE;
}

void TetrisGame::FinishGame() {
    _run.Finish();
}

void TetrisGame::UpdateBoard() {
    if (TetrisBoard* board = tetrisBoard.get()) {
        board->UpdateBoard();
    }
}

void TetrisGame::SetGameOverScreenShown(bool shown) {
    if (plat::GameObject* screen = gameOverScreen.get()) {
        screen->setActive(shown);
    }
}

} // namespace game
