#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class MiniGameUI;
class WiresGame;

// The test panel's goal: hands the puzzle its answer and shows it; the solved puzzle ends the
// location. Its skip is the overlay's: the puzzle is left solved.
class ItemLastWiresTest : public ItemLastElementToFind {
public:
    plat::Handle<WiresGame> wiresGame;
    plat::Handle<MiniGameUI> ui;
    std::vector<int> answer;
    float endDelay = 1.0f;

    void onStarted() override;
    void activate() override;
    void OnWiresConnected();
    void OnSkipClicked();

private:
    bool isDone_ = false;
};

} // namespace game
