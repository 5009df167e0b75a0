#pragma once

#include "interaction/ItemLastElementToFind.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class WiresGame;

// The test panel's goal: hands the puzzle its answer and shows it; the solved puzzle ends the
// location. Its skip is the overlay's: the puzzle is left solved.
class ItemLastWiresTest : public ItemLastElementToFind {
public:
    plat::Handle<WiresGame> wiresGame;
    std::vector<int> answer;
    float endDelay = 1.0f;

    void activate() override;
    void OnWiresConnected();
    void OnSkipClicked();

private:
    bool isDone_ = false;
};

} // namespace game
