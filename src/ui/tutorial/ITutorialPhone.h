#pragma once

namespace game {

// The location's phone as the tutorial rings it when its step comes.
class ITutorialPhone {
public:
    virtual ~ITutorialPhone() = default;
    virtual void startRinging() = 0;
};

} // namespace game
