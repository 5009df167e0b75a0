#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "ui/hints/PanelType.h"

#include <functional>

namespace plat {
class RectTransform;
}

namespace game {

class Findable;

// A panel that slides up out of the gameplay bar and back down. Its events are raised when a
// slide starts, so whoever tracks the panel on screen knows at once while the slide still runs.
class HintPanelBase : public plat::Component {
public:
    static constexpr float SHOW_DUR = 0.8f;
    static constexpr float HIDE_DUR = 0.4f;

    plat::Handle<plat::RectTransform> tr;
    plat::Handle<plat::RectTransform> bottomPanel;
    plat::Action<HintPanelBase*> onPanelShown;
    plat::Action<> onPanelHidden;

    bool isShown() const { return isShown_; }
    // Shown, the panel pokes out of the bar by all but 20 px of the bar's height.
    float topPos() const;
    static constexpr float bottomPos() { return 0.0f; }

    virtual PanelType panelType() const = 0;
    virtual void show(Findable* findable = nullptr, std::function<void()> onShown = nullptr);
    virtual void hide() { hide(std::function<void()>()); }
    void hide(std::function<void()> onHidden);
    void activatePanel(bool active);
    // The panel's own button: the panel closes, the icon stays selected.
    void onPanelClicked() { hide(); }

private:
    void slideTo(float y, float duration, bool showing, std::function<void()> done);

    bool isShown_ = false;
};

} // namespace game
