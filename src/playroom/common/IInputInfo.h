#pragma once

namespace game::PlayRoom::InputData {

// One input event of a play-room controller. The tap controllers send none (a null pointer).
class IInputInfo {
public:
    virtual ~IInputInfo() = default;
};

} // namespace game::PlayRoom::InputData
