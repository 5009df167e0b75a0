/*
 * Sums up the object trees under the listed locations and logs the total once at start.
 */
#include "devtools/ObjectsCounter.h"

#include "platform/log/Log.h"
#include "platform/scene/Transform.h"

#include <string>

namespace game {

int ObjectsCounter::totalCount() const {
    int total = 0;
    for (const auto& l : locations) {
        if (l) {
            // A location with three descendants adds 4.
            total += 1 + static_cast<int>(l->transform().descendants().size());
        }
    }
    return total;
}

void ObjectsCounter::onStarted() {
    plat::Log::line("Total objects count = " + std::to_string(totalCount()));
}

} // namespace game
