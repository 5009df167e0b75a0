#include "ui/hud/UIGamePlay.h"

namespace game {

void UIGamePlay::resetUIItemsState() {
    ++resetCount;
}

void UIGamePlay::Init(Location*, const std::string& findClueText) {
    ++initCount;
    clueText = findClueText;
}

void UIGamePlay::showScrollingAllTheElements() {
    ++scrollCount;
}

void UIGamePlay::showItemForLastElement(std::function<void()> onComplete) {
    ++lastItemShowCount;
    if (onComplete) {
        onComplete();
    }
}

void UIGamePlay::showLastItemHintPanel() {}

} // namespace game
