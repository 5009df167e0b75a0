/*
 * Runs the living room's opening and closing dialogs by chaining callbacks: each speaker's line
 * starts the next one when it ends. The mother's lines go through momSays, the sheriff's through
 * the base class or the narrative controller. The callbacks hold a handle to the location and
 * check it before use, as they may run after the location is gone.
 */
#include "locations/part1/living_room/LocLivingRoom.h"

#include "core/texts/LocalExtension.h"
#include "core/texts/LocationSpecificText.h"
#include "ui/narrative/CharacterNarrativeController.h"

namespace game {

LivingRoomSounds* livingRoomSoundsOf(const Location* loc) {
    return loc ? loc->GetLocationSounds<LivingRoomSounds>() : nullptr;
}

// Shows a line in the mother's cloud and runs the callback when it closes. With no cloud or no
// text the callback runs at once, so the dialog chain still moves on.
void LocLivingRoom::momSays(const plat::LocalizedString* text, std::function<void()> closed) {
    NarrativeCloud* cloud = momNarrative.get();
    if (!cloud || !text) {
        if (closed) {
            closed();
        }
        return;
    }
    cloud->Show(LocalExtension::ConvertToNarrative(*text), [closed] {
        if (closed) {
            closed();
        }
    });
}

void LocLivingRoom::ShowInitialSheriffDialog(std::function<void()> dialogProcessFinished, bool) {
    plat::Handle<LocLivingRoom> self(this);
    Location::ShowInitialSheriffDialog(
        [self, dialogProcessFinished] {
            // The caller is told before the mother speaks, so it doesn't wait for her line.
            if (dialogProcessFinished) {
                dialogProcessFinished();
            }
            if (LocLivingRoom* loc = self.get()) {
                const LocationSpecificText* texts = loc->DialogTexts();
                loc->momSays(texts ? &texts->momSpeech : nullptr, nullptr);
            }
        },
        false);
}

void LocLivingRoom::ShowFinalSheriffDialog(std::function<void()> dialogProcessFinished, bool isMonolog) {
    const LocationSpecificText* texts = DialogTexts();
    auto* speech = CharacterNarrativeController::Instance();
    // Without texts or a controller the two extra lines are skipped and the base dialog runs with
    // the caller's own isMonolog.
    if (!texts || !speech) {
        Location::ShowFinalSheriffDialog(std::move(dialogProcessFinished), isMonolog);
        return;
    }
    plat::Handle<LocLivingRoom> self(this);
    speech->ShowDialog(LocalExtension::ConvertToNarrative(texts->sheriffSpeechAfterTV), false,
                       [self, dialogProcessFinished] {
                           LocLivingRoom* loc = self.get();
                           if (!loc) {
                               return;
                           }
                           const LocationSpecificText* t = loc->DialogTexts();
                           loc->momSays(t ? &t->momSpeechAfterTV : nullptr, [self, dialogProcessFinished] {
                               if (LocLivingRoom* l = self.get()) {
                                   // The qualified name calls the base version; a plain virtual
                                   // call would enter this override again and repeat the whole
                                   // dialog.
                                   l->Location::ShowFinalSheriffDialog(dialogProcessFinished, true);
                               }
                           });
                       });
}

} // namespace game
