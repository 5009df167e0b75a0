#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {
class TextMesh;
}

namespace game {

// A meter's digit display, most significant digit first.
class Meter : public plat::Component {
public:
    std::vector<plat::Handle<plat::TextMesh>> nums;

    // Zeros, then the decimal digits of n written from the last display backwards.
    void setNumber(int n);
};

} // namespace game
