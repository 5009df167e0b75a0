/*
 * Brings the controls in line with the current language and sound settings on each showing, and
 * passes presses on to the managers concerned. Every switch gets its present state first and then
 * a callback that flips the setting. An empty handle just leaves its control out.
 */
#include "ui/dialogs/SettingsDialog.h"

#include "core/sound/SoundManager.h"
#include "platform/locale/Localization.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "services/SocialNetworkManager.h"
#include "ui/dialogs/DialogsManager.h"
#include "ui/dialogs/PrivacyPolicy.h"

namespace game {

void SettingsDialog::show(std::function<void()> onClosed) {
    DialogOnWire::show(std::move(onClosed));
    if (plat::Text* t = localeName.get()) {
        if (auto* loc = engine().findSystem<plat::Localization>()) {
            t->setText(loc->selectedLocale().nativeName); // from the culture data
        }
    }
    SoundManager& sound = SoundManager::shared();
    if (CheckBox* c = musicCheck.get()) {
        c->updateState(sound.IsMusicOn());
        // The callback captures nothing, so it does not depend on this dialog. It reads the
        // setting again after the change and returns what SoundManager now holds, not what was
        // requested.
        c->setCallback([] {
            SoundManager& s = SoundManager::shared();
            s.SetMusicOn(!s.IsMusicOn());
            return s.IsMusicOn();
        });
    }
    if (CheckBox* c = sfxCheck.get()) {
        c->updateState(sound.IsSFXOn());
        c->setCallback([] {
            SoundManager& s = SoundManager::shared();
            s.SetSFXOn(!s.IsSFXOn());
            return s.IsSFXOn();
        });
    }
    // With _isNew false the voice-over switch gets neither state nor callback, and the privacy
    // buttons stay as the prefab set them.
    if (_isNew) {
        if (CheckBox* c = voiceOverCheck.get()) {
            c->updateState(sound.IsVoiceOverOn());
            c->setCallback([] {
                SoundManager& s = SoundManager::shared();
                s.SetVoiceOverOn(!s.IsVoiceOverOn());
                return s.IsVoiceOverOn();
            });
        }
        if (plat::GameObject* b = privacyButton.get()) {
            b->setActive(false);
        }
        if (plat::GameObject* b = privacyButtonForAndroid.get()) {
            b->setActive(true);
        }
    }
}

void SettingsDialog::localeClicked() {
    // The function is made on the first press and reused by later ones.
    if (!openLocaleDialog_) {
        openLocaleDialog_ = std::make_shared<std::function<void()>>([] {
            if (DialogsManager* dialogs = DialogsManager::shared()) {
                dialogs->ShowLocaleDialog();
            }
        });
    }
    auto open = openLocaleDialog_;
    // The lambda holds its own shared reference, so the function stays alive even if the dialog is
    // destroyed before the callback runs.
    hide([open] { (*open)(); });
}

void SettingsDialog::ShowPrivacyPolicy() {
    PrivacyPolicy::show();
}

void SettingsDialog::FacebookFollowClicked() {
    if (SocialNetworkManager* social = SocialNetworkManager::Instance()) {
        social->OpenFacebookPage();
    }
}

} // namespace game
