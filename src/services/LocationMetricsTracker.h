#pragma once

#include "platform/scene/Component.h"

namespace game {

class Location;

// The level-metrics sender. Stand-in until the metrics step: it logs the two moments.
class LocationMetricsTracker : public plat::Component {
public:
    void LocationStarted(Location* location);
    void LocationFinished(Location* location);
};

} // namespace game
