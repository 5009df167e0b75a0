#pragma once

#include "core/run/Location.h"

namespace game {

// The laboratory of the prequel, full of specimens; it plays no music.
class LocLaboratoryPreq : public Location {
public:
    LocName locName() const override { return LocName::Preq_Laboratory; }
};

} // namespace game
