#include "interaction/goals/ItemSafeNumBtn.h"

#include "core/sound/SoundManager.h"
#include "platform/time/Random.h"
#include "platform/ui/TextMesh.h"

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
    currentNumber_ = currentNumber_ + 1 > maxIndex ? 0 : currentNumber_ + 1;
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
    int value = 0;
    do {
        value = random.range(0, maxValue + 1);
    } while (value == avoid);
    return value;
}

} // namespace game
