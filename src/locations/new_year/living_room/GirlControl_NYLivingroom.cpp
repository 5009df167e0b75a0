/*
 * Picks one of three conversations from the location's texts and plays it as a routine. The
 * caller's next stage hangs on onComplete, so it is called even when there is nothing to say.
 */
#include "locations/new_year/living_room/GirlControl_NYLivingroom.h"

#include "core/texts/LocationSpecificText.h"
#include "locations/new_year/living_room/LocNY_Livingroom.h"
#include "platform/log/Log.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

void GirlControl_NYLivingroom::ShowStartDialogue(std::function<void()> onComplete) {
    const LocNY_Livingroom* loc = _location.get();
    const LocationSpecificText* texts = loc ? loc->DialogTexts() : nullptr;
    // Null stands for a missing location or missing texts; an empty list is not null and still
    // goes on to the conversation.
    talk(texts ? &texts->SherifAndLauraConversationAtStart : nullptr, std::move(onComplete));
}

void GirlControl_NYLivingroom::ShowDialogueAfterFindingAllItems(std::function<void()> onComplete) {
    const LocNY_Livingroom* loc = _location.get();
    const LocationSpecificText* texts = loc ? loc->DialogTexts() : nullptr;
    talk(texts ? &texts->SherifAndLauraConversationAfterFindingAllItems : nullptr, std::move(onComplete));
}

void GirlControl_NYLivingroom::ShowDialogueAtTheEnd(std::function<void()> onComplete) {
    const LocNY_Livingroom* loc = _location.get();
    const LocationSpecificText* texts = loc ? loc->DialogTexts() : nullptr;
    talk(texts ? &texts->SherifAndLauraConversationAtTheEnd : nullptr, std::move(onComplete));
}

void GirlControl_NYLivingroom::talk(const std::vector<plat::LocalizedString>* lines,
                                    std::function<void()> onComplete) {
    if (!lines) {
        plat::Log::warn("LOC__", "the living room has no texts; Laura says nothing");
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // The lines are copied into the routine, which outlives this call and so must not lean on the
    // caller's list.
    startRoutine(Conversation(*lines, std::move(onComplete)));
}

plat::Routine GirlControl_NYLivingroom::Conversation(std::vector<plat::LocalizedString> lines,
                                                     std::function<void()> onComplete) {
    // If the location is gone by now, the talk is skipped but the callback below still runs.
    if (LocNY_Livingroom* loc = _location.get()) {
        co_await loc->MakeConversation(_cloud.get(), false, std::move(lines));
    }
    if (onComplete) {
        onComplete();
    }
}

} // namespace game
