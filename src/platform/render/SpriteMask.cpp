/*
 * Keeps a mask's rectangle finite, turning bad values away with the former ones kept, and works
 * out its world bounds.
 */
#include "platform/render/SpriteMask.h"

#include "platform/log/Log.h"
#include "platform/render/Finite.h"
#include "platform/render/QuadMath.h"
#include "platform/scene/GameObject.h"

namespace plat {

void SpriteMask::setSize(glm::vec2 size) {
    if (!Finite::check(size) || size.x < 0 || size.y < 0) {
        Log::warn("RENDER", "mask size ({}, {}) turned away", size.x, size.y);
        return;
    }
    size_ = size;
}

void SpriteMask::setPivot(glm::vec2 pivot) {
    if (!Finite::check(pivot)) {
        Log::warn("RENDER", "mask pivot turned away");
        return;
    }
    pivot_ = pivot;
}

Bounds SpriteMask::bounds() const {
    // The pivot lies at the local origin: size 2 with pivot 0.5 spans -1 to 1, with pivot 0 it
    // spans 0 to 2.
    const glm::vec2 lo = -pivot_ * size_;
    const auto corners = QuadMath::worldCorners(transform(), lo, lo + size_);
    return QuadMath::boundsOf(corners);
}

} // namespace plat
