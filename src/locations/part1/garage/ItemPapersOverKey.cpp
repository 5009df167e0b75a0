/*
 * Shows the stack of papers as a row of pictures of which one is active at a time. Each accepted
 * swipe moves ind on by one, and reaching the last picture finishes the item.
 */
#include "locations/part1/garage/ItemPapersOverKey.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemPapersOverKey::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    ind = 0;
    updatePapers(0);
}

void ItemPapersOverKey::updatePapers(int curInd) {
    for (std::size_t i = 0; i < papers.size(); ++i) {
        if (plat::GameObject* p = papers[i].get()) {
            p->setActive(static_cast<int>(i) == curInd);
        }
    }
}

void ItemPapersOverKey::swiped(SwipeDirection dir) {
    if (dir != SwipeDirection::down && dir != SwipeDirection::left) {
        return;
    }
    const int last = static_cast<int>(papers.size()) - 1;
    ++ind;
    // With 4 pictures last is 3, so the third swipe finishes; ind is clamped to the last picture,
    // which stays shown.
    if (ind >= last) {
        ind = last;
        enableInteraction(false);
        actionFinished();
    }
    SoundManager& sm = SoundManager::shared();
    sm.PlaySound(audioSource_.get(), sm.SfxData().paperCrumpledSound, false, 0.0f);
    updatePapers(ind);
}

} // namespace game
