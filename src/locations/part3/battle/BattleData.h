/*
 * Holds the numbers and clips of a fight, with defaults for the numbers.
 */
#pragma once

#include "locations/part3/battle/BattleRules.h"
#include "platform/audio/AudioClip.h"

namespace game {

// The fight's tunables and sounds, read from the location's layout.
struct BattleData {
    float punchLoadTime = 2.5f;
    float blockLoadTime = 1.4f;
    float hpForPunch = 0.3f;
    float hpForBlock = 0.1f;
    float blockDurationForSheriff = 1.0f;
    float punchDurationForSheriff = 0.15f;
    float minTimeForAction = 1.0f;
    float maxTimeForAction = 1.5f;
    plat::AudioClipRef punchClip;
    plat::AudioClipRef sheriffGetHit;
    plat::AudioClipRef sheriffBlock;
    plat::AudioClipRef waldoGetHit;
    plat::AudioClipRef waldoBlock;
    plat::AudioClipRef battleStart;
    plat::AudioClipRef battleWin;
    plat::AudioClipRef battleBgSound;

    // The values go in by position, costs first and load times after, though the members above
    // stand the other way round. All four are floats, so a swapped pair would still compile.
    BattleRules::Tunables rules() const { return {hpForPunch, hpForBlock, punchLoadTime, blockLoadTime}; }
};

} // namespace game
