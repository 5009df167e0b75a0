/*
 * Copies the bar's stored values into its material and its image on creation and again on every
 * frame, so a setter only has to store a number. UpdateView needs both the image found in
 * onCreated and the material made there, and does nothing once either is gone.
 */
#include "core/assets/EasyProgressBar.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace game {

void EasyProgressBar::onCreated() {
    _image = gameObject().getComponent<plat::Image>();
    _material.emplace(ShaderName);
    if (plat::Image* image = _image.get()) {
        image->setFillMethod(plat::Image::FillMethod::Horizontal);
        image->setFillOrigin(0);
    }
    UpdateView();
}

void EasyProgressBar::onFrame() {
    UpdateView();
}

void EasyProgressBar::onDestroyed() {
    _material.reset();
}

void EasyProgressBar::UpdateView() {
    plat::Image* image = _image.get();
    if (!image || !_material) {
        return;
    }
    plat::Material& m = *_material;
    m.setColor("_MainColor", image->color());
    m.setColor("_StartColor", _startColor);
    m.setColor("_EndColor", _endColor);
    m.setColor("_BackColor", _backColor);
    m.setFloat("_Gradient", _gradient);
    m.setFloat("_Roundness", _roundness);
    m.setFloat("_BorderSize", _borderSize);
    m.setFloat("_FillAmount", _fillAmount);
    const glm::vec3 scale = transform().lossyScale();
    const glm::vec2 size = plat::RectTransform::of(gameObject()).size();
    m.setVector("_Size", {scale.x * size.x, scale.y * size.y, 0.0f, 0.0f});
    // What the shader would draw: the filled share of the bar.
    image->setFillAmount(std::isfinite(_fillAmount) ? std::clamp(_fillAmount, 0.0f, 1.0f) : 0.0f);
    // A roundness that is not finite leaves the radius as it was; 0.5 on a bar 48 high gives 0.5 *
    // 48 * 0.5 = 12.
    if (std::isfinite(_roundness)) {
        image->setCornerRadius(std::clamp(_roundness, 0.0f, 1.0f) * size.y * 0.5f);
    }
}

} // namespace game
