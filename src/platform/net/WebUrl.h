#pragma once

#include <string_view>

namespace plat {

// An http:// or https:// address with a host, and no blanks or control characters: the only kind
// the game fetches or hands to the browser.
bool isWebUrl(std::string_view url);

} // namespace plat
