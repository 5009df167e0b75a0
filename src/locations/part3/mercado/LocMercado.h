#pragma once

#include "core/run/Location.h"

namespace game {

// The market where Waldo's mother keeps her stall; its music is the layout's, its opening and
// closing lines the sheriff's.
class LocMercado : public Location {
public:
    LocName locName() const override { return LocName::Mercado; }
};

} // namespace game
