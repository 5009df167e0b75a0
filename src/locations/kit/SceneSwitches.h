#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

namespace game {

// What a scene event shows, hides or makes touchable once it is raised: the wiring a scene
// gives an event beside its own bindings. The objects are held by handle.
template <class... A>
void showOn(plat::SceneEvent<A...>& event, plat::GameObject& go) {
    event.addListener([h = plat::Handle<plat::GameObject>(&go)](A...) {
        if (plat::GameObject* g = h.get()) {
            g->setActive(true);
        }
    });
}

template <class... A>
void hideOn(plat::SceneEvent<A...>& event, plat::GameObject& go) {
    event.addListener([h = plat::Handle<plat::GameObject>(&go)](A...) {
        if (plat::GameObject* g = h.get()) {
            g->setActive(false);
        }
    });
}

template <class... A>
void enableOn(plat::SceneEvent<A...>& event, ItemInter& item) {
    event.addListener([h = plat::Handle<ItemInter>(&item)](A...) {
        if (ItemInter* i = h.get()) {
            i->enableInteraction(true);
        }
    });
}

} // namespace game
