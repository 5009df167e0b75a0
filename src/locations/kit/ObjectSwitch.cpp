#include "locations/kit/ObjectSwitch.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/OperationRegistry.h"

namespace game {

namespace {
const bool registered = [] {
    plat::OperationRegistry::instance().add<ObjectSwitch>("apply", &ObjectSwitch::apply);
    return true;
}();
} // namespace

void ObjectSwitch::apply() {
    (void)registered;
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
