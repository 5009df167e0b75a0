#pragma once

#include <string>

namespace plat {

// A reference to one entry of a string table; empty when it names nothing. Its text is read at
// the moment of the call, in the selected locale.
struct LocalizedString {
    std::string table;
    std::string entry;

    bool isEmpty() const { return table.empty() || entry.empty(); }
    // The text through the running engine's Localization; "" when empty, missing or when no
    // localisation is installed (each logged).
    std::string getLocalizedString() const;
    bool operator==(const LocalizedString&) const = default;
};

} // namespace plat
