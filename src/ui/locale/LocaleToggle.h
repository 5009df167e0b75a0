#pragma once

#include "platform/render/Color.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"
#include "ui/dialogs/ToggleButton.h"

namespace game {

// A language button: bold, in the selected colour and 7 % larger while selected.
class LocaleToggle : public ToggleButton {
public:
    static constexpr float kSelectedScale = 1.07f;

    plat::Handle<plat::Text> localeName;
    plat::Color textSelectedColor;
    plat::Color textDeselectedColor;
    float fontSize = 0.0f;

    void Setup(plat::Color selected, plat::Color deselected);
    void UpdateSelectedState() override;
    void UpdateDeselectedState() override;
};

} // namespace game
