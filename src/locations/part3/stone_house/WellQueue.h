#pragma once

#include <optional>
#include <vector>

namespace game {

// Which of the well's objects the next descent puts in the bucket: they come in list order,
// one per descent; after the last, the first one not yet used comes again (never one already
// used); once all are used the bucket comes up empty.
class WellQueue {
public:
    // used: for each object, whether it has been used. Empty: nothing comes.
    std::optional<int> next(const std::vector<bool>& used);
    int findableIndex() const { return _findableIndex; }

private:
    int _findableIndex = 0;
};

} // namespace game
