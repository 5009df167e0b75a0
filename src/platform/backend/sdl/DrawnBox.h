#pragma once

#include "platform/render/RenderBackend.h"

namespace plat {

// The output pixels one drawing call of a frame covered (clipped), and whether it blended: what
// the frame's floor, the same boxes drawn as plain copies, is made of.
struct DrawnBox {
    PixelRect rect;
    bool blended = false;
};

} // namespace plat
