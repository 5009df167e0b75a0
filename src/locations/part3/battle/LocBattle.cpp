/*
 * Both dialogues go through converse, which gets the partner's cloud, who speaks first and the
 * lines to say. Missing texts arrive there as a null pointer.
 */
#include "locations/part3/battle/LocBattle.h"

#include "core/texts/INarrativeCloud.h"
#include "core/texts/LocationSpecificText.h"
#include "platform/log/Log.h"

namespace game {

void LocBattle::converse(const plat::Handle<INarrativeCloud>& cloud, bool sheriffFirst,
                         const std::vector<plat::LocalizedString>* texts, std::function<void()> done) {
    if (!texts) {
        plat::Log::warn("LOC__", "the battle has no texts; its talk is skipped");
        // The callback runs even when the talk is skipped, so whoever waits for the dialogue can
        // go on. It is tested because calling an empty std::function throws.
        if (done) {
            done();
        }
        return;
    }
    startRoutine(MakeConversation(cloud.get(), sheriffFirst, std::move(done), *texts));
}

void LocBattle::ShowInitialSheriffDialog(std::function<void()> dialogProcessFinished, bool) {
    const LocationSpecificText* texts = DialogTexts();
    converse(waldoCloud, true, texts ? &texts->sheriffWaldoConversationInBattleStart : nullptr,
             std::move(dialogProcessFinished));
}

void LocBattle::ShowFinalSheriffDialog(std::function<void()> dialogProcessFinished, bool) {
    const LocationSpecificText* texts = DialogTexts();
    converse(tolvanCloud, false, texts ? &texts->sheriffTolvanConversationInBattle : nullptr,
             std::move(dialogProcessFinished));
}

} // namespace game
