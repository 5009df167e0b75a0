#pragma once

#include "platform/render/Color.h"
#include "ui/dialogs/ToggleGroup.h"
#include "ui/locale/LocaleToggle.h"

namespace game {

// The language buttons; hands its two text colours to every button.
class LocaleToggleGroup : public ToggleGroup<LocaleToggle> {
public:
    plat::Color textSelectedColor{1.0f, 0.85f, 0.3f, 1.0f};
    plat::Color textDeselectedColor{1.0f, 1.0f, 1.0f, 1.0f};

protected:
    void Setup() override {
        for (auto& b : buttons) {
            if (b) {
                b->Setup(textSelectedColor, textDeselectedColor);
            }
        }
    }
};

} // namespace game
