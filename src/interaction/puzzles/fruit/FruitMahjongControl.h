#pragma once

#include "interaction/puzzles/fruit/MahjongBoard.h"
#include "interaction/puzzles/fruit/MahjongFruitPairs.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

#include <string>
#include <vector>

namespace game {

class MahjongFruit;
class MiniGameUI;

// Runs fruit matching on a spread of fruits in groups: tap the fruits of one group one by one to
// collect it; a fruit of another group resets the choice. OnMiniGameComplete is raised once a
// round, when the last group starts to vanish or when the puzzle is skipped. Hosts derive their
// controller from it and call its onStarted first.
class FruitMahjongControl : public plat::Component {
public:
    static constexpr float COLLECT_DELAY = 0.2f;
    static constexpr float HINT_DURATION = 1.2f;

    std::vector<MahjongFruitPairs> _fruitPairs;
    plat::AudioClipRef _mahjongIncorrectSound;
    plat::AudioClipRef _mahjongSelectSound;
    plat::AudioClipRef _mahjongDisappearSound;
    plat::SceneEvent<> OnMiniGameComplete;
    // The hint, skip and restart strip over the puzzle, when the host gives it one.
    plat::Handle<MiniGameUI> miniGameUI;

    const std::vector<MahjongFruitPairs>& FruitPairs() const { return _fruitPairs; }
    MahjongFruit* currentFruit() const { return _currentFruit.get(); }
    const MahjongBoard& board() const { return board_; }
    bool isSolved() const { return board_.isComplete(); }

    void onStarted() override;
    void RegisterOnFruitClick(MahjongFruit* fruit, const MahjongFruitPairs& group);

    // The puzzle overlay's calls (it pays for them): the hint shakes the fruits of one group left to match;
    // the skip collects every fruit left and completes; the restart lays the spread out anew.
    void ShowHint();
    bool IsHintShown() const;
    void SkipGame();
    void RestartGame();

private:
    int indexOf(const MahjongFruit* fruit) const;
    MahjongFruit* fruitAt(int index) const;
    void killHint();
    void connectOverlay(MiniGameUI& ui);
    void solved();
    std::string hintTweenId() const;

    plat::Handle<MahjongFruit> _currentFruit;
    MahjongBoard board_;
    std::vector<plat::Handle<MahjongFruit>> fruits_; // in the board's numbering
    bool isWired_ = false;
};

} // namespace game
