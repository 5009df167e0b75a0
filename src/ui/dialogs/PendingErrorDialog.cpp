/*
 * Checks each frame whether both the dialog manager and the prefab manager exist, then shows the
 * error dialog and destroys its own object.
 */
#include "ui/dialogs/PendingErrorDialog.h"

#include "core/assets/AddressablePrefabsManager.h"
#include "platform/scene/Engine.h"
#include "ui/dialogs/DialogsManager.h"

namespace game {

void PendingErrorDialog::request(plat::Engine& engine) {
    if (engine.findObjectOfType<PendingErrorDialog>(true)) {
        return;
    }
    plat::GameObject& go = engine.createObject("PendingErrorDialog");
    // A scene change would otherwise take the waiting object with it.
    engine.keepAcrossScenes(go);
    go.addComponent<PendingErrorDialog>();
}

void PendingErrorDialog::onFrame() {
    DialogsManager* dialogs = DialogsManager::shared();
    if (!dialogs || !AddressablePrefabsManager::shared()) {
        return;
    }
    dialogs->ShowErrorDialog();
    engine().destroy(gameObject());
}

} // namespace game
