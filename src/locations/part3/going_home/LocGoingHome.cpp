/*
 * Replaces the opening monologue with a conversation through Tolvan's cloud and keeps its routine
 * handle.
 */
#include "locations/part3/going_home/LocGoingHome.h"

#include "core/texts/LocationSpecificText.h"
#include "platform/log/Log.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

void LocGoingHome::ShowInitialSheriffDialog(std::function<void()> dialogProcessFinished, bool) {
    const LocationSpecificText* texts = DialogTexts();
    if (!texts) {
        plat::Log::warn("LOC__", "the way home has no texts; Tolvan says nothing");
        // Without texts the caller is still told that the dialog is over, so whatever waits for it
        // can go on; an empty callback is skipped.
        if (dialogProcessFinished) {
            dialogProcessFinished();
        }
        return;
    }
    _openingTalk =
        startRoutine(MakeConversation(TolvanNarrativeCloud.get(), true, std::move(dialogProcessFinished),
                                      texts->startConversationGoingHome));
}

} // namespace game
