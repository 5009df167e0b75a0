#pragma once

#include "locations/part3/death_square/DrawnSegments.h"
#include "locations/part3/death_square/WebThreads.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

#include <optional>
#include <vector>

namespace game {

class WebDots;

// The web over the square: ten threads drawn in one stroke, dot to paired dot, solve it; half a
// second later it closes, plays its win sound and raises OnMiniGameComplete.
class DeathSquareWeb : public plat::Component {
public:
    static constexpr float WIN_DELAY = 0.5f;

    plat::Handle<WebLineController> _lineControllerPrefab;
    std::vector<plat::Handle<WebDots>> _dots;
    plat::AudioClipRef _winSound;
    plat::SceneEvent<> OnMiniGameComplete;

    bool isWon() const { return _won; }
    const WebThreads* web() const { return _web ? &*_web : nullptr; }
    std::size_t drawnLines() const { return _lines.count(); }

    void onStarted() override;
    void onFrame() override;
    // Bound to the puzzle's skip: won at once.
    void OnSkipButtonClicked();
    // Bound to the puzzle's close button.
    void CloseMiniGame();

private:
    void AddNewLineFromDot(int dot);
    void startWin(float delay);
    plat::Routine Win(float delay);
    void finishWin();
    void Reset();
    void drawLines();

    std::optional<WebThreads> _web;
    DrawnSegments _lines;
    bool _won = false;
};

} // namespace game
