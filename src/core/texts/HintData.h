#pragma once

#include "platform/locale/LocalizedString.h"

#include <string>

namespace game {

// A findable's name as analytics and hint events carry it, and its hint text.
struct HintData {
    std::string itemName;
    plat::LocalizedString hintTextKey;
    std::string hintText() const;
};

} // namespace game
