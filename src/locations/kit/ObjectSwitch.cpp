/*
 * Hides one list of objects and then shows another when a bound event calls apply; as showing
 * comes last, an object in both lists ends up shown.
 */
#include "locations/kit/ObjectSwitch.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/OperationRegistry.h"

namespace game {

void ObjectSwitch::registerOperations() {
    // The static's initialiser runs once, so later calls add nothing.
    static const bool done = [] {
        plat::OperationRegistry::instance().add<ObjectSwitch>("apply", &ObjectSwitch::apply);
        return true;
    }();
    (void)done;
}

void ObjectSwitch::apply() {
    for (const auto& go : hide) {
        if (go) {
            go->setActive(false);
        }
    }
    for (const auto& go : show) {
        if (go) {
            go->setActive(true);
        }
    }
}

} // namespace game
