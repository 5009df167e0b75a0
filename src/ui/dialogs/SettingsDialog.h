#pragma once

#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"
#include "ui/dialogs/CheckBox.h"
#include "ui/dialogs/DialogOnWire.h"

#include <functional>
#include <memory>

namespace game {

// Music, sound and voice-over switches, the current language with a way to the language dialog,
// the privacy policy and the social page.
class SettingsDialog : public DialogOnWire {
public:
    plat::Handle<plat::Text> localeName;
    plat::Handle<CheckBox> musicCheck;
    plat::Handle<CheckBox> sfxCheck;
    plat::Handle<CheckBox> voiceOverCheck;
    plat::Handle<plat::GameObject> privacyButton;
    plat::Handle<plat::GameObject> privacyButtonForAndroid;
    bool _isNew = true;

    void show(std::function<void()> onClosed) override;
    // Closes the dialog; the language dialog is asked for as soon as this one has lifted out.
    void localeClicked();
    void ShowPrivacyPolicy();
    void FacebookFollowClicked();

private:
    std::shared_ptr<std::function<void()>> openLocaleDialog_;
};

} // namespace game
