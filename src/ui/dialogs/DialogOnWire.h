#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>

namespace plat {
class Image;
class RectTransform;
class GameObject;
} // namespace plat

namespace game {

// Base of the modal dialogs: drops the panel in from above over a darkening backdrop and lifts it
// out again; the close action given to show runs once, when the panel has left.
class DialogOnWire : public plat::Component {
public:
    float SHOW_DUR = 0.8f;
    float HIDE_DUR = 0.8f;
    static constexpr float TOP_POS = 2613.0f;
    plat::Handle<plat::RectTransform> dialogTr;
    plat::Handle<plat::Image> darkImage;
    plat::Handle<plat::GameObject> raycastBlocker;
    float originY = 0.0f;
    std::function<void()> onDialogClosed;
    bool isRemembered = false;

    virtual void show(std::function<void()> onClosed);
    virtual void OnShowAnimationFinished() {}
    virtual void hide() { hide(nullptr); }
    virtual void hide(std::function<void()> onClosed);
    // Shown and at rest: not waiting for its show, dropping in or lifting out.
    bool isSettled() const;

private:
    bool shown_ = false;
};

} // namespace game
