#pragma once

#include "core/texts/Narrative.h"
#include "platform/locale/LocalizedString.h"

#include <string>

namespace game {

// Turns a reference to a table entry into its text in the selected locale, or into a spoken line.
class LocalExtension {
public:
    static constexpr const char* NULL_TEXT = "Achtung! LocalizedString is null or have no translations";
    static constexpr const char* VOICE_OVER_PREFIX = "vo_";

    static std::string value(const plat::LocalizedString& text);
    static Narrative ConvertToNarrative(const plat::LocalizedString& text);
};

} // namespace game
