/*
 * Opens dialogs by key through one shared manager. Each Show method only picks the type and key
 * and passes its callbacks to LoadDialog, which loads the prefab, runs the optional preparation,
 * shows the dialog and releases the asset when it closes. The close callback gets null when
 * loading fails, so openers must check the pointer. Besides that, a per-frame check opens the
 * error dialog with other words once preferences stop being persistent.
 */
#include "ui/dialogs/DialogsManager.h"

#include "core/hub/HubCopy.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Text.h"
#include "ui/dialogs/DialogAssets.h"
#include "ui/dialogs/ErrorInfoDialog.h"
#include "ui/dialogs/FacebookFollowDialoge.h"
#include "ui/dialogs/LirriPromoDialog.h"
#include "ui/dialogs/PartCompletedDialog.h"
#include "ui/dialogs/RateDialog.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/locale/LocaleDialog.h"
#include "ui/market/Market.h"

namespace game {

void DialogsManager::onCreated() {
    // The first instance becomes the shared one; a later one removes itself and returns before it
    // can be kept across scenes.
    if (!shared_) {
        shared_ = this;
    } else if (shared_ != this) {
        destroyHubCopy(*this); // never kept: the first one is
        return;
    }
    // Only a root object is kept from here; under a parent, the manager's lifetime is left to that
    // parent.
    if (!gameObject().transform().parent()) {
        engine().keepAcrossScenes(gameObject());
    }
}

void DialogsManager::onDestroyed() {
    // A surplus copy being destroyed must not clear the pointer to the instance in use.
    if (shared_ == this) {
        shared_ = nullptr;
    }
}

void DialogsManager::onFrame() {
    if (savesNoticeShown_) {
        return;
    }
    // A missing preference system counts as nothing to report, and the check is repeated on the
    // next frame.
    if (const auto* prefs = engine().findSystem<plat::Prefs>(); !prefs || prefs->persistent()) {
        return;
    }
    // Set before loading, because the load may take several frames and each of them would
    // otherwise open another dialog. It also means a failed load is not tried again.
    savesNoticeShown_ = true;
    // The words are replaced in the beforeShow step, after the build has put in the general error
    // text and before the panel drops in.
    LoadDialog<ErrorInfoDialog>(ERROR_DIALOG_KEY, nullptr, [](ErrorInfoDialog& d) {
        if (auto* info = d.infoText.get()) {
            info->setText(dialogText("saves_not_kept_info",
                                     "Your progress cannot be saved on this computer. You can play on, "
                                     "but what you do now will be lost when you quit."));
        }
    });
}

void DialogsManager::ShowSettingDialog(std::function<void(SettingsDialog*)> OnDialogClosed) {
    LoadDialog<SettingsDialog>(SETTINGS_DIALOG_KEY, std::move(OnDialogClosed));
}

void DialogsManager::ShowLocaleDialog(std::function<void(LocaleDialog*)> OnDialogClosed) {
    LoadDialog<LocaleDialog>(LOCALE_DIALOG_KEY, std::move(OnDialogClosed));
}

void DialogsManager::ShowRateDialog(std::function<void(RateDialog*)> OnDialogClosed,
                                    std::function<void(RateDialog&)> beforeShow) {
    LoadDialog<RateDialog>(RATE_DIALOG_KEY, std::move(OnDialogClosed), std::move(beforeShow));
}

void DialogsManager::ShowMarketDialog(std::function<void(Market*)> OnDialogClosed) {
    LoadDialog<Market>(MARKET_DIALOG_KEY, std::move(OnDialogClosed));
}

void DialogsManager::ShowErrorDialog(std::function<void(ErrorInfoDialog*)> OnDialogClosed) {
    LoadDialog<ErrorInfoDialog>(ERROR_DIALOG_KEY, std::move(OnDialogClosed));
}

void DialogsManager::ShowFacebookFollow(std::function<void(FacebookFollowDialoge*)> OnDialogClosed) {
    LoadDialog<FacebookFollowDialoge>(FACEBOOK_FOLLOW_KEY, std::move(OnDialogClosed));
}

void DialogsManager::ShowLirriPromoDialog(std::function<void(PartCompletedDialog*)> OnDialogClosed) {
    // Loaded as the promo, handed back as its base.
    std::function<void(LirriPromoDialog*)> closed;
    // An empty callback must stay empty, since LoadDialog tests for that; a wrapper around it
    // would look callable and throw when run. A null dialog passes through the wrapper as null.
    if (OnDialogClosed) {
        closed = [OnDialogClosed](LirriPromoDialog* d) { OnDialogClosed(d); };
    }
    LoadDialog<LirriPromoDialog>(LIRRI_PROMO_DIALOG, std::move(closed));
}

void DialogsManager::ShowPartCompletedDialog(const PartData& dialogData,
                                             std::function<void(PartCompletedDialog*)> OnDialogClosed) {
    // The data is copied because the caller's reference may be gone by the time the prefab has
    // loaded. SetData runs before show, so the panel drops in already filled.
    PartData data = dialogData;
    LoadDialog<PartCompletedDialog>(PART_COMPLETED_KEY, std::move(OnDialogClosed),
                                    [data](PartCompletedDialog& d) { d.SetData(data); });
}

} // namespace game
