/*
 * Switches a dot between its active and passive colour, picture and scale.
 */
#include "ui/menus/DotCarouselPackMenu.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace game {

void DotCarouselPackMenu::onStarted() {
    image_ = gameObject().getComponent<plat::Image>();
}

void DotCarouselPackMenu::SetActive(bool isActive) {
    // The progress row calls this right after adding the component, possibly before onStarted has
    // run, so the image is looked up here as well.
    if (!image_) {
        image_ = gameObject().getComponent<plat::Image>();
    }
    isActive_ = isActive;
    if (plat::Image* image = image_.get()) {
        image->setColor(isActive ? activeColor : inactiveColor);
        image->setPicture(isActive ? activeSprite : passiveSprite);
    }
    transform().setLocalScale(glm::vec3(isActive ? 1.2f : 1.0f));
}

} // namespace game
