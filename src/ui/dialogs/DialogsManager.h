#pragma once

#include "core/assets/AddressablePrefabsManager.h"
#include "data/PartData.h"
#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <exception>
#include <functional>
#include <string>

namespace game {

class ErrorInfoDialog;
class FacebookFollowDialoge;
class Market;
class LocaleDialog;
class SettingsDialog;
class PartCompletedDialog;
class RateDialog;

// Loads a dialog asset by its key when a screen asks for it, shows it and releases it on close.
// A dialog that cannot be loaded calls its opener back with null, so no caller waits for ever.
// When progress can no longer be saved, the error dialog says so once.
class DialogsManager : public plat::Component {
public:
    static constexpr const char* SETTINGS_DIALOG_KEY = "SettingDialog";
    static constexpr const char* LOCALE_DIALOG_KEY = "LocalDialog";
    static constexpr const char* RATE_DIALOG_KEY = "RateDialog";
    static constexpr const char* ERROR_DIALOG_KEY = "ErrorInfoDialog";
    static constexpr const char* FACEBOOK_FOLLOW_KEY = "FacebookFollowDialoge";
    static constexpr const char* LIRRI_PROMO_DIALOG = "LirriPromoDialog";
    static constexpr const char* PART_COMPLETED_KEY = "PartCompletedDialog";
    static constexpr const char* MARKET_DIALOG_KEY = "MarketDialog";

    static DialogsManager* shared() { return shared_; }

    void onCreated() override;
    void onDestroyed() override;
    // Once a run, when the preference store stops keeping changes, tells the player so.
    void onFrame() override;

    void ShowSettingDialog(std::function<void(SettingsDialog*)> OnDialogClosed = nullptr);
    void ShowLocaleDialog(std::function<void(LocaleDialog*)> OnDialogClosed = nullptr);
    // beforeShow runs once the dialog is loaded, as it is about to drop in.
    void ShowRateDialog(std::function<void(RateDialog*)> OnDialogClosed = nullptr,
                        std::function<void(RateDialog&)> beforeShow = nullptr);
    void ShowErrorDialog(std::function<void(ErrorInfoDialog*)> OnDialogClosed = nullptr);
    void ShowFacebookFollow(std::function<void(FacebookFollowDialoge*)> OnDialogClosed = nullptr);
    void ShowLirriPromoDialog(std::function<void(PartCompletedDialog*)> OnDialogClosed = nullptr);
    void ShowMarketDialog(std::function<void(Market*)> OnDialogClosed = nullptr);
    void ShowPartCompletedDialog(const PartData& dialogData,
                                 std::function<void(PartCompletedDialog*)> OnDialogClosed = nullptr);

    template <class T>
    void LoadDialog(std::string assetKey, std::function<void(T*)> OnDialogClosed,
                    std::function<void(T&)> beforeShow = nullptr);

private:
    static inline DialogsManager* shared_ = nullptr;
    bool savesNoticeShown_ = false;
};

template <class T>
void DialogsManager::LoadDialog(std::string assetKey, std::function<void(T*)> OnDialogClosed,
                                std::function<void(T&)> beforeShow) {
    AddressablePrefabsManager* assets = AddressablePrefabsManager::shared();
    if (!assets) {
        plat::Log::line("DIALOG__ no asset loader for: " + assetKey);
        if (OnDialogClosed) {
            OnDialogClosed(nullptr);
        }
        return;
    }
    std::string key = assetKey;
    auto onLoaded = [key, OnDialogClosed, beforeShow](T* dialog, std::exception_ptr error) {
        if (!dialog) {
            std::string message = "no dialog";
            try {
                if (error) {
                    std::rethrow_exception(error);
                }
            } catch (const std::exception& e) {
                message = e.what();
            }
            plat::Log::line("DIALOG__ failed to load " + key + ": " + message);
            if (OnDialogClosed) {
                OnDialogClosed(nullptr);
            }
            return;
        }
        plat::Handle<T> ref(dialog);
        plat::Handle<plat::GameObject> root(&dialog->gameObject());
        auto onClosed = [key, ref, root, OnDialogClosed] {
            if (AddressablePrefabsManager* loader = AddressablePrefabsManager::shared()) {
                loader->ReleaseAsset(key, root.get());
            }
            if (OnDialogClosed) {
                OnDialogClosed(ref.get());
            }
        };
        if (beforeShow) {
            beforeShow(*dialog);
        }
        dialog->show(std::move(onClosed));
    };
    assets->LoadPrefab<T>(std::move(assetKey), std::move(onLoaded));
}

} // namespace game
