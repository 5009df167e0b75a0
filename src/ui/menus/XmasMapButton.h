#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace plat {
class Text;
class GameObject;
} // namespace plat

namespace game {

// The seasonal map button: the time left of the event and a clock hand that ticks with it.
class XmasMapButton : public plat::Component {
public:
    plat::Handle<plat::Text> timerText;
    plat::Handle<plat::GameObject> arrow;

    void onStarted() override; // follows the seasonal countdown from here on
    void OnTimerTick(const std::string& timeLeft);
};

} // namespace game
