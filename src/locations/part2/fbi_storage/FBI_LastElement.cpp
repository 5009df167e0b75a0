/*
 * Drives the last goal by swapping which objects are shown: Initialize sets the starting picture,
 * activate trades the closed deck for the open one, and the paper handlers lead up to a cross-fade
 * that ends in the completion callback. The handlers do not check what came before them, so their
 * order rests on the scene's bindings; only documentMerged guards itself against a repeat.
 */
#include "locations/part2/fbi_storage/FBI_LastElement.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/items/ClickCatcher.h"
#include "locations/kit/SceneRefs.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void FBI_LastElement::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    setShown(deckOpened, false);
    setShown(deckClosed, true);
    setShown(paperToDrag, false);
    setShown(zoomedClicker, true);
    setShown(folderZoomed, false);
    setShown(paperWhole, false);
}

void FBI_LastElement::activate() {
    setShown(deckOpened, true);
    setShown(deckClosed, false);
    SoundManager::PlaySound(loackerOpenedSound, 1.0f);
}

void FBI_LastElement::openFolder(bool open) {
    setShown(folderZoomed, open);
}

void FBI_LastElement::paperPlacedIntoFolder() {
    setShown(paperToDrag, true);
    setShown(zoomedClicker, false);
    openFolder(true);
}

void FBI_LastElement::documentMerged() {
    // The halves join once: the location ends once.
    if (merged_) {
        return;
    }
    merged_ = true;
    startRoutine(merge());
}

plat::Routine FBI_LastElement::merge() {
    if (plat::SpriteRenderer* whole = paperWhole.get()) {
        whole->gameObject().setActive(true);
        whole->setColor(whole->color().withAlpha(0.0f));
        fade(*whole, 1.0f, MERGE_FADE_DUR);
    }
    for (auto* half : {paperStatic.get(), paperToDrag.get()}) {
        if (half) {
            fade(*half, 0.0f, MERGE_FADE_DUR);
        }
    }
    // The fades run alongside this wait: 1.4 seconds cover the 1.0 second fade and leave the whole
    // page on view for 0.4 before completion is reported.
    co_await plat::WaitForSeconds{MERGE_END_DELAY};
    lastActionCompletedCallback.invoke(true);
}

} // namespace game
