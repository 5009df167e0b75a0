#pragma once

#include "platform/scene/EngineSystem.h"

#include <cstddef>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class Engine;

// A scripted route of taps for unattended runs (screenshots): each step waits the given seconds of
// real game time after the previous tap (or the start), then for an active object of that name,
// and taps the centre of its interface rectangle or of its collider, as a player would. The taps
// go through the pointer input, so the game sees ordinary presses.
class TapRoute : public EngineSystem {
public:
    struct Step {
        std::string object;
        double afterSeconds = 0.0;
    };

    explicit TapRoute(std::vector<Step> steps);

    // "Name" or "Name@seconds"; false for an empty name or a bad number.
    static bool parseStep(std::string_view text, Step& step);

    bool finished() const { return next_ >= steps_.size(); }
    // The object the route waits for, empty once finished.
    std::string waitingFor() const { return finished() ? std::string{} : steps_[next_].object; }

    void runPhase(FramePhase phase, Engine& engine) override;

private:
    bool touchPoint(Engine& engine, const std::string& name, glm::vec2& at) const;

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    double since_ = 0.0; // when the previous step ended
    bool pressed_ = false;
    glm::vec2 at_{0.0f};
};

} // namespace plat
