/*
 * Makes and destroys the line objects that sync asks for; without a live template an entry holds
 * an empty handle and nothing is shown.
 */
#include "locations/part3/death_square/DrawnSegments.h"

namespace game {

plat::Handle<WebLineController> DrawnSegments::make(plat::GameObject* parent) {
    WebLineController* templ = prefab.get();
    if (!templ) {
        return {};
    }
    plat::GameObject& copy = templ->engine().clone(templ->gameObject(), parent);
    copy.setActive(true);
    return plat::Handle<WebLineController>(copy.getComponent<WebLineController>());
}

void DrawnSegments::destroyFrom(std::size_t first) {
    for (std::size_t k = first; k < lines_.size(); ++k) {
        if (WebLineController* line = lines_[k].line.get()) {
            line->engine().destroy(line->gameObject());
        }
    }
    // The test keeps resize from growing the list when first lies past its end.
    if (first < lines_.size()) {
        lines_.resize(first);
    }
}

} // namespace game
