#pragma once

#include "platform/locale/LocalizedString.h"

namespace game {

// The goal icon's captions: the clue of a main or prequel run, and of a code-item run.
struct GameTexts {
    plat::LocalizedString lastItemUIText{"GameTexts", "lastItemUIText"};
    plat::LocalizedString codeItemUIText{"GameTexts", "codeItemUIText"};
};

} // namespace game
