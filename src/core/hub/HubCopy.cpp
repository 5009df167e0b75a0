/*
 * Removes a duplicate hub, or keeps the registered one across scenes when its object is a root.
 */
#include "core/hub/HubCopy.h"

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace game {

void destroyHubCopy(plat::Component& copy) {
    plat::GameObject& go = copy.gameObject();
    // The object goes too only if nothing else depends on it: no parent, no children and no
    // component but the copy.
    const bool ownObject =
        !go.transform().parent() && go.transform().childCount() == 0 && go.components().size() == 1;
    if (ownObject) {
        go.engine().destroy(go);
    } else {
        go.engine().destroy(copy);
    }
}

void keepHubAcrossScenes(plat::Component& hub) {
    plat::GameObject& go = hub.gameObject();
    if (!go.transform().parent()) {
        go.engine().keepAcrossScenes(go);
    }
}

} // namespace game
