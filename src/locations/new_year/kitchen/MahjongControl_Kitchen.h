#pragma once

#include "interaction/puzzles/fruit/FruitMahjongControl.h"
#include "locations/new_year/kitchen/MahjongFruitAndCheckmarkPairs.h"
#include "platform/scene/Action.h"

#include <vector>

namespace game {

// The kitchen's fruit matching: the fruits wait for the goal; each collected fruit lights the next
// picture of its row on the shopping list, and the list done ends the matching.
class MahjongControl_Kitchen : public FruitMahjongControl {
public:
    std::vector<MahjongFruitAndCheckmarkPairs> _mahjongFruitAndCheckmarkPairs;
    plat::Action<> OnComplete;

    void onStarted() override;
    void EnableClue();
    void RegisterFruitCollect(std::size_t row);
    void CheckForWin();
    void Win();

private:
    bool won_ = false;
};

} // namespace game
