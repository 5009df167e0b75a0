/*
 * Keeps the cost on the button at 1 and leaves the spending to whoever listens to
 * onUseHintClicked, rewriting the text after each show and click.
 */
#include "ui/hints/HintButtonPanel.h"

#include "platform/ui/Text.h"

namespace game {

void HintButtonPanel::show(Findable* findable, std::function<void()> onShown) {
    HintPanelBase::show(findable, std::move(onShown));
    updateText();
}

void HintButtonPanel::updateText() {
    if (plat::Text* t = hintCountText.get()) {
        t->setText("1");
    }
}

void HintButtonPanel::hintBtnClicked() {
    onUseHintClicked.invoke();
    updateText();
}

} // namespace game
