/*
 * Steps a digit on each click, refreshes its text and then reports the button's index. The event
 * comes last, so a listener that reads CurrentNumber gets the new digit.
 */
#include "interaction/ItemSafeNumBtn.h"

#include "core/SoundManager.h"

#include <string>

namespace game {

void ItemSafeNumBtn::Setup(int ind, int initValue, int maxIndexValue) {
    index_ = ind;
    maxIndex = maxIndexValue;
    currentNumber_ = initValue;
    UpdateState();
}

void ItemSafeNumBtn::clicked() {
    SoundManager& sm = SoundManager::shared();
    sm.playCommonSound(sm.soundsData().justClicked);
    ChangeNumber();
    UpdateState();
    clickedEvent.invoke(index_);
}

void ItemSafeNumBtn::ChangeNumber() {
    // maxIndex itself is shown: with 9, 8 becomes 9 and 9 becomes 0.
    currentNumber_ = currentNumber_ + 1 > maxIndex ? 0 : currentNumber_ + 1;
}

void ItemSafeNumBtn::UpdateState() {
    if (plat::Text* t = numText.get()) {
        t->setText(std::to_string(currentNumber_));
    }
}

} // namespace game
