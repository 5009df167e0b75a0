#pragma once

namespace plat {
class Random;
}

namespace game::Part_3::_13_Reunion {

// When the row of portals opens: after each portal a gap drawn in [MIN_GAP, portalDuration *
// GAP_SHARE], and after the last one the longest gap drawn plus the time a portal's lightning
// stays. A portal time too short for that range still waits the shortest gap.
class PortalTimings {
public:
    static constexpr float MIN_GAP = 0.2f;
    static constexpr float GAP_SHARE = 0.35f;

    PortalTimings(plat::Random& random, float portalDuration);

    // The gap after the next portal; the longest so far is kept.
    float nextGap();
    float longestGap() const { return longest_; }
    // The wait after the last gap.
    float finalWait() const { return longest_ + portalDuration_; }
    float portalDuration() const { return portalDuration_; }

private:
    plat::Random* random_;
    float portalDuration_;
    float longest_ = 0.0f;
};

} // namespace game::Part_3::_13_Reunion
