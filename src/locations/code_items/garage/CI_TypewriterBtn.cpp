/*
 * Turns a click on the key's own ClickCatcher into its letter for whoever listens to onBtnClicked.
 */
#include "locations/code_items/garage/CI_TypewriterBtn.h"

#include "interaction/items/ClickCatcher.h"
#include "platform/scene/GameObject.h"

namespace game {

void CI_TypewriterBtn::onStarted() {
    clickCatcher_ = gameObject().getComponent<ClickCatcher>();
    if (ClickCatcher* c = clickCatcher_.get()) {
        plat::Handle<CI_TypewriterBtn> self(this);
        c->OnClicked.addListener([self] {
            if (self) {
                // The letter is read at the moment of the click, so setChat may be called before
                // or after onStarted.
                self->onBtnClicked.invoke(self->btnChar_);
            }
        });
    }
}

void CI_TypewriterBtn::setChat(char ch) {
    btnChar_ = ch;
    if (plat::TextMesh* t = letterText.get()) {
        t->setText(std::string(1, ch));
    }
}

} // namespace game
