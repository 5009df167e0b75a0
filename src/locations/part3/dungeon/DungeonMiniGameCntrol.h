#pragma once

#include "interaction/gestures/SwipeDirection.h"
#include "locations/part3/dungeon/DungeonMiniGameSymbol.h"
#include "locations/part3/dungeon/DungeonSymbolBoard.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <deque>

namespace game {

class ItemDefSwipe_2;

// The symbol-plate puzzle on the box from the wall: symbols are swiped down onto the plate or to
// the bottom slots and back up, the plate is swiped sideways with what it carries. The board's
// rules are DungeonSymbolBoard; this drives its tiles. Its own object is the puzzle's root.
class DungeonMiniGameCntrol : public plat::Component {
public:
    static constexpr float COLUMN_STEP = 0.84f;
    static constexpr float PLATE_TIME = 0.3f;
    static constexpr float SYMBOL_TIME = 0.35f;
    static constexpr float DIM_ALPHA = 0.3f;
    static constexpr float DIM_TIME = 0.6f;
    static constexpr float WON_BACKGROUND_Z = -10.0f;

    plat::Handle<plat::SpriteRenderer> _blackBackground; // its ClickCatcher is the background's click
    plat::Handle<ItemDefSwipe_2> _symbolsMovablePlate;
    std::deque<DungeonMiniGameSymbol> _symbols;
    float _symbolYPosInMovablePlate = 0.0f;
    float _symbolYPosInTopSlots = 0.0f;
    float _symbolYPosInBottomSlots = 0.0f;
    plat::Action<> OnMiniGameComplete;

    const DungeonSymbolBoard& board() const { return _board; }
    bool isWon() const { return _won; }
    bool canSwipe() const { return _canSwipe; }

    void onStarted() override;
    void OpenMiniGame();
    // Bound to the puzzle overlay's skip.
    void OnSkipButtonClicked();

private:
    void RegisterSymbolsMovebleSwiped(SwipeDirection dir);
    void RegisterSymbolSwipe(SwipeDirection dir, DungeonMiniGameSymbol& symbol);
    void RegisterOnBackgroundClicked();
    void WinCheck();
    void PrintBoardState() const;
    void close();
    void stopMoves();
    DungeonMiniGameSymbol* symbolOf(int index);

    DungeonSymbolBoard _board;
    bool _won = false;
    bool _canSwipe = true;
    bool _closed = false;
};

} // namespace game
