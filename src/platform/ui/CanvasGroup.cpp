/*
 * Checks new alpha values and answers whether groups on an object or its ancestors lock it.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace plat {

void CanvasGroup::setAlpha(float a) {
    if (!std::isfinite(a)) {
        Log::warn("UI", "canvas group alpha {} turned away", a);
        return;
    }
    alpha_ = std::clamp(a, 0.0f, 1.0f);
}

bool CanvasGroup::interactableAt(const GameObject& go) {
    // Starts at go itself; disabled groups are skipped, and with no group on the way the answer is
    // true.
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        for (auto* g : t->gameObject().getComponents<CanvasGroup>()) {
            if (g->enabled() && !g->interactable()) {
                return false;
            }
        }
    }
    return true;
}

} // namespace plat
