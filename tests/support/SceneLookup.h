#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/glm.hpp>
#include <stdexcept>
#include <string>

namespace test {

// The object of that name below root, active or not; throws naming it when there is none.
inline plat::Transform& nodeNamed(const plat::GameObject& root, const std::string& name) {
    for (plat::Transform* t : root.transform().descendants()) {
        if (t->gameObject().name() == name) {
            return *t;
        }
    }
    throw std::runtime_error("no " + name);
}

// The component T on the object of that name below root, active or not.
template <class T>
T& componentNamed(const plat::GameObject& root, const std::string& name) {
    for (T* c : root.getComponentsInChildren<T>(true)) {
        if (c->gameObject().name() == name) {
            return *c;
        }
    }
    throw std::runtime_error("no " + name);
}

inline glm::vec2 worldPosOf(const plat::GameObject& root, const std::string& name) {
    return glm::vec2(nodeNamed(root, name).position());
}

} // namespace test
