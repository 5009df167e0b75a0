#pragma once

#include "locations/part3/cellar/BottleSequence.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class ItemDefClick;
class MusicBottle;

// The row of bottles: each sounds once per round; in the row's order the melody gives the key
// and plays three times more, in any other it blinks and the round starts again.
class BottlesControl : public plat::Component {
public:
    static constexpr float WRONG_PAUSE = 0.4f;
    static constexpr float BLINK = 1.0f;
    static constexpr float BLINK_CUT = 0.7f;
    static constexpr float RIGHT_PAUSE = 0.5f;
    static constexpr float KEY_IN = 0.6f;
    static constexpr float KEY_DROP = 0.3f;
    static constexpr float KEY_BOB = 0.1f;
    static constexpr float KEY_BOB_LEG = 0.4f;
    static constexpr float NOTE_GAP = 0.3f;
    static constexpr float PASS_GAP = 0.5f;
    static constexpr int PASSES = 3;

    plat::Handle<ItemDefClick> soundKey;
    std::vector<plat::Handle<MusicBottle>> bottles; // in the melody's order

    const BottleSequence& sequence() const { return _sequence; }
    bool solved() const { return _solved; }

    void onStarted() override;
    void OnBottleClicked(MusicBottle* bottle);
    void ResetGame();
    plat::Routine OnRightSequencePlayed();
    plat::Routine OnWrongSequencePlayed();

private:
    BottleSequence _sequence;
    bool _solved = false;
};

} // namespace game
