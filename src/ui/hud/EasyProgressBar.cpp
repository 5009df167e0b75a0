/*
 * Copies the stored fill amount to the image on creation and then every frame, so a new value
 * needs no further call. Without an image on the object it does nothing, and until a value is set
 * the bar is full.
 */
#include "ui/hud/EasyProgressBar.h"

#include "platform/scene/GameObject.h"

namespace game {

void EasyProgressBar::onCreated() {
    _image = gameObject().getComponent<plat::Image>();
    if (auto* image = _image.get()) {
        image->setFillMethod(plat::Image::FillMethod::Horizontal);
        image->setFillOrigin(0);
    }
    UpdateView();
}

void EasyProgressBar::onFrame() {
    UpdateView();
}

void EasyProgressBar::UpdateView() {
    if (auto* image = _image.get()) {
        image->setFillAmount(_fillAmount);
    }
}

} // namespace game
