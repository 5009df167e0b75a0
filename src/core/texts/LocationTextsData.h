#pragma once

#include "core/texts/GameTexts.h" // the hub reads both through this header
#include "core/texts/HintData.h"
#include "platform/locale/LocalizedString.h"

#include <vector>

namespace game {

// A location's texts: one hint per findable in index order and one more for the goal icon, and
// the sheriff's opening and closing lines.
struct LocationTextsData {
    std::vector<HintData> hintsData;
    plat::LocalizedString sheriffSpeechAtStart;
    plat::LocalizedString sheriffSpeechAtEnd;
};

} // namespace game
