#pragma once

#include "data/Pair.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "playroom/tetris/TetrisAreas.h"
#include "playroom/tetris/TetrisData.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

class TetrisItem;
class TetrisLogic;

// The board view: 14 rows of 9 cells copied from a template cell, drawn from the running game's
// rules, and the step-wise removal of runs after a landing with its sound, host hook and blinking.
class TetrisBoard : public plat::Component {
public:
    static constexpr int W = 9;
    static constexpr int H = 14;
    static constexpr float BLINK_DURATION = 1.0f;
    static constexpr float AFTER_BLINK_WAIT = 1.0f;
    static constexpr float BETWEEN_REMOVALS_WAIT = 0.5f;

    // The template cell: its position is the top-left cell's, its sprite's width the cell pitch.
    plat::Handle<TetrisItem> sampleItem;
    plat::AudioClipRef destroySound;
    std::shared_ptr<const TetrisData> tetrisData;
    std::shared_ptr<TetrisLogic> logic;
    // Set by the host: run (to its end) before the removed cells blink.
    std::function<plat::Routine(const TetrisAreas&)> OnTilesDestroyed;

    void Initialize(std::shared_ptr<const TetrisData> data);
    void SetLogic(std::shared_ptr<TetrisLogic> l) { logic = std::move(l); }
    void UpdateBoard();
    // Null outside the board or before Initialize.
    TetrisItem* GetBoardItem(Pair pos) const;
    void StopBlinking();

    // Step-wise; run by the game on its own component.
    plat::Routine RemoveMatches();
    plat::Routine RemoveItems(TetrisAreas areas);

private:
    void CreateTiles();

    std::vector<std::vector<plat::Handle<TetrisItem>>> board;
};

} // namespace game
