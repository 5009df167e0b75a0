#pragma once

namespace game {

class PunchInfo;

// A fighter a blow can land on; info is null for a blow that tells nothing.
class IPunchable {
public:
    virtual ~IPunchable() = default;
    virtual void Punch(const PunchInfo* info) = 0;
};

} // namespace game
