#pragma once

#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Image.h"

#include <optional>

namespace game {

// A progress bar on an interface image with a material of its own, whose shader parameters take
// the fill amount, three colours, gradient, roundness, border and the bar's size in pixels. We
// have no shaders: the image draws the bar filled from the left in proportion to the fill amount
// (limited to 0..1 for the drawing; the parameter keeps the value given), its corners rounded by
// the roundness. Changes are picked up on the next frame.
class EasyProgressBar : public plat::Component {
public:
    static constexpr const char* ShaderName = "Unlit/Easy Progress Bar";

    bool _useGradient = false;
    plat::Color _startColor = plat::Color::white();
    plat::Color _endColor = plat::Color::white();
    plat::Color _backColor = plat::Color::black();

    float FillAmount() const { return _fillAmount; }
    void setFillAmount(float value) { _fillAmount = value; }
    float Gradient() const { return _gradient; }
    void setGradient(float value) { _gradient = value; }
    float Roundness() const { return _roundness; }
    void setRoundness(float value) { _roundness = value; }
    float BorderSize() const { return _borderSize; }
    void setBorderSize(float value) { _borderSize = value; }

    const plat::Material* material() const { return _material ? &*_material : nullptr; }

    void onCreated() override;
    void onFrame() override;
    void onDestroyed() override;
    void UpdateView();

private:
    plat::Handle<plat::Image> _image;
    std::optional<plat::Material> _material;
    float _gradient = 0.0f;
    float _roundness = 0.5f;
    float _borderSize = 0.15f;
    float _fillAmount = 1.0f;
};

} // namespace game
