#pragma once

#include "platform/routine/Task.h"

#include <functional>

namespace game {

// Anything that loads with progress and may hold its completion until the loading bar has caught
// up: onProgressChanged takes values in [0, 1]; the loader may await waitUntilCondition first.
class ILoadable {
public:
    virtual ~ILoadable() = default;
    virtual plat::Task<void> Load(std::function<void(float)> onProgressChanged,
                                  plat::Condition waitUntilCondition) = 0;
};

} // namespace game
