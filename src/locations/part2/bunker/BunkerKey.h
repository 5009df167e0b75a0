#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ClickCatcher;

// One key of the panel, up (on) or down (off); a click flips it.
class BunkerKey : public plat::Component {
public:
    float downPos = 0.0f;
    float upPos = 0.0f;
    plat::Action<BunkerKey*, bool> onKeyClicked;
    bool isOn = false;

    int index() const { return index_; }
    ClickCatcher* clickCatcher() const { return clickCatcher_.get(); }

    void init(int index);
    void reset();
    // Bound in the scene to the click of the key's catcher.
    void clicked();
    void enableInteraction(bool enable);

private:
    void moveTo(float y);

    plat::Handle<ClickCatcher> clickCatcher_;
    int index_ = 0;
};

} // namespace game
