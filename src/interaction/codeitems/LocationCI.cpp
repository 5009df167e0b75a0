/*
 * Links the code item to the end of its location: Init hands the item a callback, and the first
 * collection tells the listeners and then ends the location.
 */
#include "interaction/codeitems/LocationCI.h"

#include "interaction/codeitems/CI_Collectable.h"
#include "platform/log/Log.h"

namespace game {

void LocationCI::Init(const SFXData* sfxData, const LocationSpecificText* dialogs,
                      INarrativesProvider* narrativesProvider) {
    Location::Init(sfxData, dialogs, narrativesProvider);
    CI_Collectable* item = codeItem.get();
    if (!item) {
        plat::Log::warn("LOC__", "code-item location {} has no code item", toString(locName()));
        return;
    }
    plat::Handle<LocationCI> self(this);
    item->init(codeItemIndex, [self](CI_Collectable* collected) {
        if (LocationCI* loc = self.get()) {
            loc->OnItemCollected(collected);
        }
    });
}

void LocationCI::OnItemCollected(CI_Collectable* collected) {
    if (isCollected_) {
        plat::Log::line("LOC__ code item collected again; ignored");
        return;
    }
    // Set before the listeners run, so a repeated call from inside one of them is ignored. The
    // listeners come before locEndPoint, which lets the game save the item before the location is
    // ended.
    isCollected_ = true;
    OnCICollected.invoke(collected);
    locEndPoint(true);
}

} // namespace game
