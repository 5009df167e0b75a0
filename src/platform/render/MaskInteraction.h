#pragma once

namespace plat {

// How a renderer meets the sprite masks of the scene.
enum class MaskInteraction {
    None,               // masks do not matter
    VisibleInsideMask,  // drawn only inside the masks (clipped to them)
    VisibleOutsideMask, // drawn only outside the masks
};

} // namespace plat
