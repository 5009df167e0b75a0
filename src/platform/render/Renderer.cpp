#include "platform/render/Renderer.h"

#include "platform/scene/GameObject.h"

namespace plat {

bool Renderer::hostedByCanvas() const {
    if (drawsScreenRenderersBelow()) {
        return false; // a nested canvas draws itself, in its own sorting order
    }
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            auto* r = dynamic_cast<const Renderer*>(c.get());
            if (r && r->drawsScreenRenderersBelow() && r->isActiveAndEnabled()) {
                return true;
            }
        }
    }
    return false;
}

} // namespace plat
