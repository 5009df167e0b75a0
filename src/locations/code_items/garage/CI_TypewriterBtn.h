#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/TextMesh.h"

namespace game {

class ClickCatcher;

// One key of the typewriter: reports its letter when clicked.
class CI_TypewriterBtn : public plat::Component {
public:
    plat::Handle<plat::TextMesh> letterText;
    plat::Action<char> onBtnClicked;

    char btnChar() const { return btnChar_; }
    void onStarted() override;
    void setChat(char ch);
    ClickCatcher* getClicker() const { return clickCatcher_.get(); }

private:
    char btnChar_ = ' ';
    plat::Handle<ClickCatcher> clickCatcher_;
};

} // namespace game
