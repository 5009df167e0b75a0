#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

#include <functional>
#include <memory>
#include <vector>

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

// Runs fn on the component each time the event is raised, while the component lives: a scene's
// binding of an event to a controller's operation (a member function or a callable taking the
// component), written where the builder wires it.
template <class C, class Fn, class... A>
void callOn(plat::SceneEvent<A...>& event, C& component, Fn fn) {
    event.addListener([h = plat::Handle<C>(&component), fn](A...) {
        if (C* c = h.get()) {
            std::invoke(fn, *c);
        }
    });
}

// Shows the item's object and wakes it once the event is raised: a findable a chain reveals.
template <class... A>
void revealOn(plat::SceneEvent<A...>& event, ItemInter& item) {
    showOn(event, item.gameObject());
    enableOn(event, item);
}

// Shows the object once every one of the events has been raised at least once (the last of a
// set of tools used, in any order).
inline void showWhenAll(const std::vector<plat::SceneEvent<>*>& events, plat::GameObject& go) {
    auto raised = std::make_shared<std::vector<bool>>(events.size(), false);
    for (std::size_t i = 0; i < events.size(); ++i) {
        events[i]->addListener([raised, i, h = plat::Handle<plat::GameObject>(&go)] {
            (*raised)[i] = true;
            for (bool r : *raised) {
                if (!r) {
                    return;
                }
            }
            if (plat::GameObject* g = h.get()) {
                g->setActive(true);
            }
        });
    }
}

} // namespace game
