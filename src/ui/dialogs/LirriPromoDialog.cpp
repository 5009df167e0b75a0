/*
 * Shows the base dialog with the Android set of objects switched on; either store button saves the
 * shown flag, opens its own link and hides the dialog.
 */
#include "ui/dialogs/LirriPromoDialog.h"

#include "core/progress/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "services/OutsideLinks.h"

namespace game {

void LirriPromoDialog::show(std::function<void()> onClosed) {
    PartCompletedDialog::show(std::move(onClosed));
    for (auto* list : {&itemsToEnableForAndroid, &itemsToEnableForIOS}) {
        for (auto& item : *list) {
            if (auto* go = item.get()) {
                go->setActive(false);
            }
        }
    }
    // This runs only after both lists are switched off, so an object that stands in both ends up
    // active.
    for (auto& item : itemsToEnableForAndroid) {
        if (auto* go = item.get()) {
            go->setActive(true);
        }
    }
}

void LirriPromoDialog::GooglePlayBtnClicked() {
    PlayerPrefs::SetInt(IS_INITIAL_PROMO_DIALOG_SHOWN, 1);
    OutsideLinks::open(OutsideLinks::SIBLING_ANDROID);
    hide();
}

void LirriPromoDialog::AppStoreBtnClicked() {
    PlayerPrefs::SetInt(IS_INITIAL_PROMO_DIALOG_SHOWN, 1);
    OutsideLinks::open(OutsideLinks::SIBLING_IOS);
    hide();
}

} // namespace game
