/*
 * Opens the tunnel with a conversation run as a routine. Init keeps the location's last item as a
 * LastItem_Tunnel, and the talk borrows that item's skeleton, hiding it again before it reports
 * back.
 */
#include "locations/part3/tunnel/LocTunnel.h"

#include "core/run/ILocationGoal.h"
#include "core/texts/LocationSpecificText.h"
#include "locations/part3/tunnel/LastItem_Tunnel.h"
#include "platform/scene/GameObject.h"

namespace game {

void LocTunnel::Init(const SFXData* sfxData, const LocationSpecificText* dialogs,
                     INarrativesProvider* narrativesProvider) {
    Location::Init(sfxData, dialogs, narrativesProvider);
    _lastItem = dynamic_cast<LastItem_Tunnel*>(lastElementToFindItem.get());
}

void LocTunnel::ShowInitialSheriffDialog(std::function<void()> dialogProcessFinished, bool) {
    startRoutine(openingTalk(std::move(dialogProcessFinished)));
}

plat::Routine LocTunnel::openingTalk(std::function<void()> finished) {
    plat::SkeletonAnimation* tolvan = _lastItem ? _lastItem->TolvanAnimation() : nullptr;
    if (tolvan) {
        tolvan->gameObject().setActive(true);
        tolvan->setAnimation(0, LastItem_Tunnel::IDLE, true);
    }
    if (const LocationSpecificText* texts = DialogTexts()) {
        co_await MakeConversation(tolvanNarrative.get(), true, texts->startConversationTunnel);
    }
    // Looked up afresh, since the item or its skeleton may be gone after the wait; the pointer
    // from before co_await must not be reused.
    if (plat::SkeletonAnimation* shown = _lastItem ? _lastItem->TolvanAnimation() : nullptr) {
        shown->gameObject().setActive(false);
    }
    // Reached without texts or a skeleton too, so the caller still hears that the opening is over.
    if (finished) {
        finished();
    }
}

} // namespace game
