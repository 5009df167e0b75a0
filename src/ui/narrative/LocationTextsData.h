#pragma once

#include "platform/locale/LocalizedString.h"

#include <string>
#include <vector>

namespace game {

// A findable's name as analytics carry it, and its hint text.
struct HintData {
    std::string itemName;
    plat::LocalizedString hintTextKey;
    std::string hintText() const;
};

// A location's texts: one hint per findable in index order and one more for the goal icon, and
// the sheriff's opening and closing lines.
struct LocationTextsData {
    std::vector<HintData> hintsData;
    plat::LocalizedString sheriffSpeechAtStart;
    plat::LocalizedString sheriffSpeechAtEnd;
};

// The goal icon's captions.
struct GameTexts {
    plat::LocalizedString lastItemUIText;
    plat::LocalizedString codeItemUIText;
};

} // namespace game
