#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {
class Button;
class GameObject;
} // namespace plat

namespace game {

// Esc, the phone's back key. It closes the topmost open dialog; with none open, the topmost open
// panel over the location (IBackClosable); with none of those, it presses the first of the back
// buttons that a touch on it would press now (the gameplay bar's in a location, a map's on the
// map screen). Whatever covers a button, or keeps a dialog from
// closing (it is still moving), keeps the key from acting, as it would keep a touch.
class BackKey : public plat::Component {
public:
    static constexpr const char* KEY = "Escape";

    std::vector<plat::Handle<plat::Button>> backButtons;

    void onFrame() override;
    // What the key does; true when it closed a dialog or pressed a back button.
    bool goBack();

private:
    enum class DialogAnswer { NoneOpen, Closed, Held };
    DialogAnswer closeTopmostDialog();
    bool closeTopmostPanel();
    bool reachedByTouch(const plat::GameObject& target) const;
};

} // namespace game
