/*
 * Plays a four-line talk between the sheriff and the old man, then hands over to the base class's
 * final dialog, which receives the caller's completion callback.
 */
#include "locations/part2/interrogation/LocInterrogation.h"

#include "core/texts/LocationSpecificText.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

void LocInterrogation::ShowFinalSheriffDialog(std::function<void()> dialogProcessFinished, bool) {
    const LocationSpecificText* texts = DialogTexts();
    // Without texts the talk is skipped, but the base dialog still gets the callback.
    if (!texts) {
        Location::ShowFinalSheriffDialog(std::move(dialogProcessFinished), true);
        return;
    }
    plat::Handle<LocInterrogation> self(this);
    startRoutine(MakeConversation(oldManCloud.get(), true,
                                  [self, done = std::move(dialogProcessFinished)] {
                                      if (self) {
                                          // The qualified call bypasses this override; a plain
                                          // virtual call would start the talk again.
                                          self->Location::ShowFinalSheriffDialog(done, true);
                                      }
                                  },
                                  {texts->sheriff_1, texts->oldMan_1, texts->sheriff_2, texts->oldMan_2}));
}

} // namespace game
