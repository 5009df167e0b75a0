/*
 * Looks the hint's text up by hintTextKey through LocalExtension on each call, keeping no copy
 * here.
 */
#include "data/HintData.h"

#include "ui/narrative/LocalExtension.h"

namespace game {

std::string HintData::hintText() const {
    return LocalExtension::value(hintTextKey);
}

} // namespace game
