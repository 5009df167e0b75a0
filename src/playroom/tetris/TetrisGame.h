#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "playroom/common/GameRun.h"
#include "playroom/common/IGameplayProvider.h"
#include "playroom/tetris/ButtonDownTetris.h"
#include "playroom/tetris/Direction.h"
#include "playroom/tetris/TetrisBoard.h"
#include "playroom/tetris/TetrisData.h"
#include "playroom/tetris/TetrisGameState.h"

#include <memory>
#include <string>

namespace game {

class TetrisLogic;

// One game of colour Tetris in time: a falling line that steps down every shapeMoveTime seconds
// (shapeFastMoveTime while the down button is held), moved, turned and dropped by on-screen
// buttons or keys (arrows, space, A), its landing with the removal of runs, and the game over when
// a new line cannot take its first step. It keeps no score; its host hears only the game over.
class TetrisGame : public plat::Component, public PlayRoom::IGameplayProvider {
public:
    static constexpr int BOARD_W = 9;
    static constexpr int BOARD_H = 14;

    plat::Handle<TetrisBoard> tetrisBoard;
    std::shared_ptr<const TetrisData> tetrisData;
    plat::Handle<ButtonDownTetris> downButton;
    plat::Handle<plat::GameObject> gameOverScreen;
    plat::AudioClipRef rotateSound;
    plat::AudioClipRef moveSound;
    plat::AudioClipRef placeSound;
    plat::AudioClipRef gameOverSound;

    TetrisGameState gameState() const { return _gameState; }
    TetrisLogic* tetrisLogic() const { return _tetrisLogic.get(); }
    bool isShapeLanded() const { return _isShapeLanded; }
    bool isInitialized() const { return _isInitialized; }
    float currentWaitForStep() const { return _currentWaitForStep; }

    // The on-finished callback is not kept: the end reaches the host through the listener only.
    void StartGame(PlayRoom::IGameplayListener& gameplayListener,
                   PlayRoom::GameFinishedCallback OnGameFinished) override;
    // Only the play room restarts games, and it never hosts this one: logged, nothing done.
    void RestartGame() override;
    PlayRoom::MiniGameType GetGameType() override { return PlayRoom::MiniGameType::Tetris; }
    PlayRoom::IGameplayListener* gameplayListener() const { return _run.Listener(); }

    // Ends the game from outside (its host closes it): no report to the listener.
    virtual void StopGame();
    virtual std::string GetGameName() const { return "Tetris"; }
    void Restart();

    // Scene-bound: the game-over screen's restart button and the on-screen controls.
    void OnRestartClicked();
    void OnLeftClicked();
    void OnRightClicked();
    void OnRotateClicked();
    void OnDropDownClicked();
    void OnDownButtonTouchDown();
    void OnDownButtonTouchUp();

    bool IsControlEnabled() const { return _gameState == TetrisGameState::IDLE; }
    // One step of the falling shape, untested, then a redraw.
    void MoveShape(Direction dir);

    void onFrame() override;

private:
    void Initialize();
    void BeginGame();
    void RestartWithTheSameHost();
    void SideStep(Direction dir);
    plat::Routine FallingLoop();
    plat::Routine ProcessShapeLanding();
    void FinishGame();
    void UpdateBoard();
    void SetGameOverScreenShown(bool shown);

    std::shared_ptr<TetrisLogic> _tetrisLogic;
    TetrisGameState _gameState = TetrisGameState::GAME_OVER;
    bool _isInitialized = false;
    bool _isShapeLanded = false;
    PlayRoom::GameRun _run;
    float _defaultWaitForStep = 1.0f;
    float _fastWaitForStep = 1.0f;
    float _currentWaitForStep = 1.0f;
};

} // namespace game
