/*
 * Picks the sheriff's opening line by whether the bunker's code items are collected and hands it
 * to the speech window, while the closing dialog finishes at once without text. Both routes run
 * the caller's callback when there is one.
 */
#include "locations/part2/bunker/LocBunker.h"

#include "core/progress/DataManager.h"
#include "core/texts/LocalExtension.h"
#include "platform/log/Log.h"
#include "ui/narrative/CharacterNarrativeController.h"

namespace game {

void LocBunker::showMonolog(const plat::LocalizedString& text, std::function<void()> done) {
    CharacterNarrativeController* speech = CharacterNarrativeController::Instance();
    if (!speech) {
        plat::Log::warn("LOC__", "no speech window in the scene; the line is skipped");
        // With no window there is nothing to close later, so done runs here, before showMonolog
        // returns. Callers must be ready for it to run synchronously.
        if (done) {
            done();
        }
        return;
    }
    speech->ShowMonolog(LocalExtension::ConvertToNarrative(text), [done] {
        if (done) {
            done();
        }
    });
}

void LocBunker::ShowInitialSheriffDialog(std::function<void()> dialogProcessFinished, bool) {
    showMonolog(DataManager::areAllCodeItemsForBunkerCollected() ? locTextsData.sheriffSpeechAtEnd
                                                                 : locTextsData.sheriffSpeechAtStart,
                std::move(dialogProcessFinished));
}

void LocBunker::ShowFinalSheriffDialog(std::function<void()> dialogProcessFinished, bool) {
    plat::Log::line("LOC__ showFinalSheriffDialog");
    if (dialogProcessFinished) {
        dialogProcessFinished();
    }
}

} // namespace game
