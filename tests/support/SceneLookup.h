#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <stdexcept>
#include <string>

namespace test {

// The component T on the object of that name below root, active or not.
template <class T>
T& componentNamed(plat::GameObject& root, const std::string& name) {
    for (T* c : root.getComponentsInChildren<T>(true)) {
        if (c->gameObject().name() == name) {
            return *c;
        }
    }
    throw std::runtime_error("no " + name);
}

// The object of that name below root, active or not, whatever it carries.
inline plat::Transform& nodeNamed(plat::GameObject& root, const std::string& name) {
    for (plat::Transform* t : root.transform().descendants()) {
        if (t->gameObject().name() == name) {
            return *t;
        }
    }
    throw std::runtime_error("no object " + name);
}

} // namespace test
