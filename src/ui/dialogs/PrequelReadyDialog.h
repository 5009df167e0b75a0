#pragma once

#include "core/progress/DataManager.h"
#include "ui/dialogs/DialogOnWire.h"

namespace game {

// The prequel is ready. No key opens it yet.
class PrequelReadyDialog : public DialogOnWire {
public:
    void OkClicked() {
        DataManager::SavePrequelReadyDialogShown();
        hide();
    }
};

} // namespace game
