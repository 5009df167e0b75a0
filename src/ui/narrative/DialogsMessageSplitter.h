#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Cuts a long line into parts at sentence ends; lengths in UTF-16 units.
class DialogsMessageSplitter {
public:
    static const std::set<char32_t> separators;

    static std::vector<std::string> splitMessageCustom(std::string_view message,
                                                       int maxCharactersCountMessage);
};

} // namespace game
