#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The ordered sorting layers; "VeryTop" is always the last. Unknown names sort as "Default".
class SortingLayers {
public:
    static const std::vector<std::string>& names();
    static int indexOf(std::string_view name);
};

} // namespace plat
