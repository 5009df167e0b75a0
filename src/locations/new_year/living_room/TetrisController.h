#pragma once

#include "locations/new_year/living_room/GiftBoxesRules.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "playroom/common/IGameplayListener.h"
#include "playroom/tetris/TetrisAreas.h"

#include <map>

namespace plat {
class SpriteRenderer;
}

namespace game {

class ClickCatcher;
class ItemDefClick;
class Location;
class MiniGameUI;
class TetrisBoard;
class TetrisGame;
class TetrisStartScreen;

// Hosts colour Tetris on the toy console: each colour lights its gift box the first time a run of
// it is removed; with all four lit the boxes jump away, the game closes and the gifts are found.
// A lost game puts the boxes out. The win runs on this component, once, whatever stops the game
// or is pressed meanwhile.
class TetrisController : public plat::Component, public PlayRoom::IGameplayListener {
public:
    static constexpr float WIN_DELAY = 0.4f;
    static constexpr float WIN_SOUND_WAIT = 0.5f;
    static constexpr float BOX_JUMP = 1.0f;
    static constexpr float BOX_STAGGER = 0.1f;

    plat::Handle<TetrisStartScreen> startScreen;
    plat::Handle<ItemDefClick> tetrisFindable;
    plat::Handle<ClickCatcher> tetrisOpenerClicker;
    plat::Handle<TetrisGame> tetrisGame;
    plat::Handle<TetrisBoard> tetrisBoard;
    plat::Handle<plat::SpriteRenderer> boxRed;
    plat::Handle<plat::SpriteRenderer> boxGreen;
    plat::Handle<plat::SpriteRenderer> boxBlue;
    plat::Handle<plat::SpriteRenderer> boxPurple;
    plat::Material lightMaterialForBox;
    plat::Handle<MiniGameUI> miniGameUI;
    plat::Handle<plat::GameObject> boxTarget;
    plat::Handle<Location> loc;
    plat::AudioClipRef winSound;

    void onStarted() override;

    // Bound to the console.
    void OpenTetris();
    plat::Routine OnTilesDestroyed(const TetrisAreas& areas);
    void OnGameSkip();
    void CloseGame();
    plat::Routine ProcessWinAction();

    void OnGameFinished() override;
    void OnScoreReceived(int, PlayRoom::MiniGameType) override {}
    int GetScore() override;
    int GetHighScore() override;
    virtual void OnGameStarted() {}
    virtual void OnShouldSaveData() {}

    const GiftBoxesRules& boxStates() const { return _rules; }
    bool isGameShown() const;

private:
    plat::Routine Opening();
    plat::Routine DelayedWin();
    // Starts the win once; false when it has begun already.
    bool startWin(bool delayed);
    void showBoxes(bool shown);
    plat::SpriteRenderer* boxOf(TetrisTileType colour) const;

    std::map<TetrisTileType, plat::Handle<plat::SpriteRenderer>> boxes;
    GiftBoxesRules _rules{
        {TetrisTileType::red, TetrisTileType::green, TetrisTileType::blue, TetrisTileType::purple}};
    plat::Material defaultMaterial;
    plat::RoutineHandle _opening;
};

} // namespace game
