#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class Button;
class Engine;
class GameObject;
class Text;
} // namespace plat

namespace game {

// Where a real ad would cover the screen: while the ads stand-in shows an ad, a plain full-screen
// panel names the slot and counts down; then its close button appears and the player closes the
// ad with it. It sits on a canvas of its own over every other one.
class AdStandInScreen : public plat::Component {
public:
    static constexpr float kShowSeconds = 5.0f;
    static constexpr int kSortingOrder = 1000;

    plat::Handle<plat::GameObject> panel;
    plat::Handle<plat::Text> title;
    plat::Handle<plat::Text> countdown;
    plat::Handle<plat::Button> closeButton;

    // The canvas, the hidden panel and this component, as one root object.
    static AdStandInScreen& build(plat::Engine& e);

    bool isShown() const { return shown_; }
    float secondsLeft() const { return secondsLeft_; }

    void onFrame() override;

private:
    void open(bool rewarded);
    void close();
    void showCountdown();

    bool shown_ = false;
    float secondsLeft_ = 0.0f;
};

} // namespace game
