/*
 * Holds one digit and shows it on whichever text objects are set. A click steps the digit, redraws
 * it and then reports the button's position to its listeners.
 */
#include "interaction/goals/ItemSafeNumBtn.h"

#include "core/sound/SoundManager.h"
#include "interaction/goals/DigitLockRules.h"
#include "platform/time/Random.h"
#include "platform/ui/TextMesh.h"

#include <string>

namespace game {

std::vector<int> ItemSafeNumBtn::shownDigits(const std::vector<plat::Handle<ItemSafeNumBtn>>& buttons) {
    std::vector<int> shown;
    for (const auto& b : buttons) {
        // The -1 keeps later buttons at their own positions, and no digit of a code equals it.
        shown.push_back(b ? b->CurrentNumber() : -1);
    }
    return shown;
}

void ItemSafeNumBtn::Setup(int ind, int initValue, int maxIndexValue) {
    index_ = ind;
    maxIndex = maxIndexValue;
    currentNumber_ = initValue;
    UpdateState();
}

void ItemSafeNumBtn::clicked() {
    SoundManager& sm = SoundManager::shared();
    sm.playCommonSound(sm.soundsData().justClicked);
    // The digit must change before the event is raised, since listeners read CurrentNumber to test
    // the code.
    ChangeNumber();
    UpdateState();
    clickedEvent.invoke(index_);
}

void ItemSafeNumBtn::ChangeNumber() {
    // With maxIndex 9, a 4 becomes 5 and a 9 becomes 0.
    currentNumber_ = DigitLockRules::next(currentNumber_, maxIndex);
}

void ItemSafeNumBtn::UpdateState() {
    if (plat::Text* t = numText.get()) {
        t->setText(std::to_string(currentNumber_));
    }
    if (plat::TextMesh* t = numTextMesh.get()) {
        t->setText(std::to_string(currentNumber_));
    }
}

int ItemSafeNumBtn::RandomStartValue(plat::Random& random, int maxValue, int avoid) {
    return DigitLockRules::drawStart(random, maxValue, avoid);
}

} // namespace game
