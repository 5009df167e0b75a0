#pragma once

#include "platform/render/RenderBackend.h"

namespace plat {

// The output pixels one drawing call of a frame covered (clipped), whether it blended and how SDL
// drew it: what the frame's floor, the same boxes drawn as plain copies, is made of.
struct DrawnBox {
    enum class How { Copy, ScaledCopy, TurnedCopy, ModulatedCopy, Fill, BlendedFill, Geometry };
    PixelRect rect;
    bool blended = false;
    How how = How::Copy;
};

} // namespace plat
