/*
 * Turns a layer name into its place in one fixed list.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>

namespace plat {

const std::vector<std::string>& SortingLayers::names() {
    static const std::vector<std::string> layers{"Background", "Default", "Items",  "Characters",
                                                 "Foreground", "UI",      "VeryTop"};
    return layers;
}

int SortingLayers::indexOf(std::string_view name) {
    const auto& n = names();
    auto it = std::find(n.begin(), n.end(), name);
    if (it == n.end()) {
        // "Default" must stay in the list, at present at index 1: without it, an unknown name
        // would get an index past the end.
        it = std::find(n.begin(), n.end(), "Default");
    }
    return static_cast<int>(it - n.begin());
}

} // namespace plat
