#pragma once

#include "platform/render/Color.h"
#include "platform/render/Renderer.h"

namespace plat {

// A scene's sky and ground: the sky's colour above a horizon (a world height) and the ground's
// below, across the whole view of every camera that draws it, with a soft band where they meet.
class Backdrop : public Renderer {
public:
    Color sky() const { return sky_; }
    Color ground() const { return ground_; }
    float horizon() const { return horizon_; }
    // NaN and infinities turned away.
    void set(Color sky, Color ground, float horizon);

    void draw(RenderContext& ctx) override;
    Bounds bounds() const override;

private:
    Color sky_{0.62f, 0.82f, 0.95f, 1.0f};
    Color ground_{0.55f, 0.75f, 0.4f, 1.0f};
    float horizon_ = 0.0f;
};

} // namespace plat
