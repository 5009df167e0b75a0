#pragma once

#include "locations/part3/death_square/DotPathLock.h"
#include "locations/part3/death_square/DrawnSegments.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <optional>
#include <vector>

namespace game {

class ClickCatcher;
class ItemDefClick;

// The basket's dot-path lock, shown over the square: a figure drawn in one stroke over a 5 x 5
// grid of dots. The right figure hides the lock, lifts the basket's lid and lets the bottle inside
// be taken; the lid drops back once it is.
class CodeMiniGame : public plat::Component {
public:
    static constexpr float LID_OPEN_Y = 9.75f;
    static constexpr float LID_OPEN_TIME = 0.4f;
    static constexpr float LID_CLOSE_TIME = 0.2f;

    plat::Handle<WebLineController> _webLinePrefab;
    std::vector<plat::Handle<ClickCatcher>> _dots; // row-major, row 0 at the top
    std::vector<plat::Handle<ClickCatcher>> _winDots;
    plat::Handle<ClickCatcher> _basketTop;
    plat::Handle<ItemDefClick> FF_Bottle;
    plat::AudioClipRef _basketOpen;

    bool isWon() const { return _won; }
    const DotPathLock* board() const { return _board ? &*_board : nullptr; }
    std::size_t drawnLines() const { return _lines.count(); }

    void onStarted() override;
    void onFrame() override;
    // Bound to the puzzle's skip: the win at once.
    void OnSkipButtonClicked();
    // Bound to the puzzle's close button.
    void CloseMiniGame();

private:
    void AddNewLineFromDot(int dot);
    void Win();
    void Reset();
    void drawLines();

    std::optional<DotPathLock> _board;
    DrawnSegments _lines;
    bool _won = false;
};

} // namespace game
