/*
 * Extends the part-completed dialog with two store buttons and two lists of platform objects that
 * show switches.
 */
#pragma once

#include "platform/scene/Handle.h"
#include "ui/dialogs/PartCompletedDialog.h"

#include <vector>

namespace game {

// The sibling game's promotion, with its store buttons.
class LirriPromoDialog : public PartCompletedDialog {
public:
    // The key's text differs from the constant's name; changing it would lose flags already saved
    // on devices.
    static constexpr const char* IS_INITIAL_PROMO_DIALOG_SHOWN = "facebook_shown_in_pack_menu";

    std::vector<plat::Handle<plat::GameObject>> itemsToEnableForAndroid;
    std::vector<plat::Handle<plat::GameObject>> itemsToEnableForIOS;

    void show(std::function<void()> onClosed) override;
    void GooglePlayBtnClicked();
    void AppStoreBtnClicked();
};

} // namespace game
