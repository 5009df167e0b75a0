/*
 * Looks the hint text up on each call, caching nothing.
 */
#include "core/texts/HintData.h"

#include "core/texts/LocalExtension.h"

namespace game {

std::string HintData::hintText() const {
    return LocalExtension::value(hintTextKey);
}

} // namespace game
