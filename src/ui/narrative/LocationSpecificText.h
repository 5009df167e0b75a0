#pragma once

#include "platform/locale/LocalizedString.h"

#include <map>
#include <string>
#include <vector>

namespace game {

// The shared table of dialogue lines and conversations that location content reads by name.
// Stand-in until the text data step: entries are looked up by their field name.
class LocationSpecificText {
public:
    std::map<std::string, plat::LocalizedString> lines;
    std::map<std::string, std::vector<plat::LocalizedString>> conversations;
};

} // namespace game
