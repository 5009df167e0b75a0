#pragma once

#include "core/progress/DataManager.h"
#include "services/OutsideLinks.h"
#include "ui/dialogs/DialogOnWire.h"

namespace game {

// The third story part is coming; its flag is stored as soon as it shows. No key opens it yet.
class Part_3_ComingSoonDialog : public DialogOnWire {
public:
    void show(std::function<void()> onClosed) override {
        DialogOnWire::show(std::move(onClosed));
        DataManager::SavePart_3_DialogShown();
    }
    void OnFacebookClicked() {
        OutsideLinks::open(OutsideLinks::SOCIAL_PAGE);
        hide();
    }
};

} // namespace game
