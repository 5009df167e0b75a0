#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/scene/Handle.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace game {

// Calls then once the last of the items has finished its action, in any order; an item that
// finishes twice counts once. The controller's own check of a set of tools placed.
template <class T>
void onAllFinished(const std::vector<plat::Handle<T>>& items, std::function<void()> then) {
    auto finished = std::make_shared<std::vector<bool>>(items.size(), false);
    auto done = std::make_shared<bool>(false);
    for (std::size_t i = 0; i < items.size(); ++i) {
        ItemInter* item = items[i].get();
        if (!item) {
            continue;
        }
        item->actionFinishedCallback.add([finished, done, i, then] {
            (*finished)[i] = true;
            if (!*done && std::all_of(finished->begin(), finished->end(), [](bool f) { return f; })) {
                *done = true;
                then();
            }
        });
    }
}

} // namespace game
