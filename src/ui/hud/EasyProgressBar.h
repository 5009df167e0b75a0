#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Image.h"

namespace game {

// A progress bar on an interface image. Stand-in until the progress bar step: it shows
// FillAmount as the image's horizontal fill, picked up on the next frame.
class EasyProgressBar : public plat::Component {
public:
    float FillAmount() const { return _fillAmount; }
    void setFillAmount(float value) { _fillAmount = value; } // no limits: the view clamps

    void onCreated() override;
    void onFrame() override;
    void UpdateView();

private:
    plat::Handle<plat::Image> _image;
    float _fillAmount = 1.0f;
};

} // namespace game
