#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <string_view>
#include <type_traits>

namespace game {

// What content does with its scene references; a reference to nothing is left alone, as a scene
// built without that object plays on without it.

// The referenced object, or the object of the referenced component; null for nothing.
template <class T>
plat::GameObject* objectOf(const plat::Handle<T>& ref) {
    T* t = ref.get();
    if constexpr (std::is_base_of_v<plat::GameObject, T>) {
        return t;
    } else {
        return t ? &t->gameObject() : nullptr;
    }
}

// Shows or hides the referenced object, or the object of the referenced component.
template <class T>
void setShown(const plat::Handle<T>& ref, bool shown) {
    if (plat::GameObject* go = objectOf(ref)) {
        go->setActive(shown);
    }
}

// Draws or hides the sprite of the referenced object, which stays active (a findable whose picture
// another object shows until it is found).
template <class T>
void setSpriteShown(const plat::Handle<T>& ref, bool shown) {
    if (plat::GameObject* go = objectOf(ref)) {
        if (auto* sr = go->getComponent<plat::SpriteRenderer>()) {
            sr->setEnabled(shown);
        }
    }
}

// Sets a clip on track 0 of the referenced skeleton.
inline void playClip(const plat::Handle<plat::SkeletonAnimation>& sk, std::string_view clip, bool loop) {
    if (plat::SkeletonAnimation* s = sk.get()) {
        s->setAnimation(0, clip, loop);
    }
}

} // namespace game
