#include "locations/part3/stone_house/WellQueue.h"

namespace game {

std::optional<int> WellQueue::next(const std::vector<bool>& used) {
    const int count = static_cast<int>(used.size());
    int index = _findableIndex;
    // Past the first pass the index can also land on one already used: that one never comes again.
    if (count > 0 && (index >= count || used[static_cast<std::size_t>(index)])) {
        index = count;
        for (int i = 0; i < count; ++i) {
            if (!used[static_cast<std::size_t>(i)]) {
                _findableIndex = index = i;
                break;
            }
        }
    }
    _findableIndex += 1;
    if (index < count) {
        return index;
    }
    return std::nullopt;
}

} // namespace game
