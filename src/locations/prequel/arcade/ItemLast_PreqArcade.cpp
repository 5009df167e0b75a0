/*
 * Runs the closing talk of the street as a coroutine. Initialize sets the stage with the door
 * shown and the figure and his cloud hidden; activate swaps door and figure and starts the talk.
 * The talk alternates between a cloud in the scene and the shared narrative controller, waiting
 * for each line to close, and then reports completion through the callback.
 */
#include "locations/prequel/arcade/ItemLast_PreqArcade.h"

#include "core/texts/LocalExtension.h"
#include "core/texts/LocationSpecificText.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/GameObject.h"
#include "ui/narrative/CharacterNarrativeController.h"
#include "ui/narrative/NarrativeCloud.h"

#include <array>

namespace game {

void ItemLast_PreqArcade::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    if (plat::GameObject* d = door.get()) {
        d->setActive(true);
    }
    if (plat::SkeletonAnimation* f = fillAnim.get()) {
        f->gameObject().setActive(false);
    }
    if (NarrativeCloud* c = phillNarrative.get()) {
        c->gameObject().setActive(false);
    }
}

void ItemLast_PreqArcade::activate() {
    if (plat::GameObject* d = door.get()) {
        d->setActive(false);
    }
    if (plat::SkeletonAnimation* f = fillAnim.get()) {
        f->gameObject().setActive(true);
    }
    startRoutine(makeDialogBetweenFillAndTolvan());
}

plat::Routine ItemLast_PreqArcade::makeDialogBetweenFillAndTolvan() {
    // A dialog already open in the shared controller must close first; with no controller the
    // condition is false and the wait ends.
    co_await plat::WaitWhile{[] {
        CharacterNarrativeController* c = CharacterNarrativeController::Instance();
        return c && c->isOpened();
    }};
    co_await plat::WaitForSeconds{0.7f};
    const LocationSpecificText* texts = locSpecTexts;
    if (!texts) {
        co_return;
    }
    // Pointers, so no text is copied; the same index in both arrays makes one exchange, so i = 0
    // pairs philSpeaks_1 with tolvanSpeaks_1.
    const std::array<const plat::LocalizedString*, EXCHANGES> fill{&texts->philSpeaks_1, &texts->philSpeaks_2,
                                                                   &texts->philSpeaks_3, &texts->philSpeaks_4,
                                                                   &texts->philSpeaks_5};
    const std::array<const plat::LocalizedString*, EXCHANGES> tolvan{
        &texts->tolvanSpeaks_1, &texts->tolvanSpeaks_2, &texts->tolvanSpeaks_3, &texts->tolvanSpeaks_4,
        &texts->tolvanSpeaks_5};
    for (int i = 0; i < EXCHANGES; ++i) {
        // Each speaker is looked up anew on every pass, since either can vanish while a line is
        // awaited; a missing one is skipped.
        if (NarrativeCloud* cloud = phillNarrative.get()) {
            co_await cloud->ShowWaitForClose(
                LocalExtension::ConvertToNarrative(*fill[static_cast<std::size_t>(i)]));
        }
        if (CharacterNarrativeController* c = CharacterNarrativeController::Instance()) {
            co_await c->ShowDialogWaitForClose(
                LocalExtension::ConvertToNarrative(*tolvan[static_cast<std::size_t>(i)]), false, {});
        }
    }
    lastActionCompletedCallback.invoke(true);
}

} // namespace game
