/*
 * Looks up the hint's text by its key on every call.
 */
#include "core/HintData.h"

#include "core/LocalExtension.h"

namespace game {

std::string HintData::hintText() const {
    return LocalExtension::value(hintTextKey);
}

} // namespace game
