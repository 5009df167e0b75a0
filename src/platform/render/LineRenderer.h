#pragma once

#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

#include <vector>

namespace plat {

// A polyline through points, in world space or in the object's local space, optionally closed.
// Width (world units) and colour run from the start values to the end values along the length.
class LineRenderer : public Renderer {
public:
    bool useWorldSpace() const { return useWorldSpace_; }
    void setUseWorldSpace(bool world) { useWorldSpace_ = world; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    int positionCount() const { return static_cast<int>(points_.size()); }
    void setPositionCount(int count); // new points are at the origin
    glm::vec3 position(int index) const;
    void setPosition(int index, glm::vec3 point); // out of range or non-finite: turned away
    void setPositions(std::vector<glm::vec3> points);
    const std::vector<glm::vec3>& positions() const { return points_; }

    Color startColor() const { return startColor_; }
    void setStartColor(Color c);
    Color endColor() const { return endColor_; }
    void setEndColor(Color c);
    float startWidth() const { return startWidth_; }
    void setStartWidth(float w);
    float endWidth() const { return endWidth_; }
    void setEndWidth(float w);
    void setWidth(float w) {
        setStartWidth(w);
        setEndWidth(w);
    }
    void setColor(Color c) {
        setStartColor(c);
        setEndColor(c);
    }

    Material& material() { return material_; }
    const Material& material() const { return material_; }
    void setMaterial(const Material& m) { material_ = m; }

    // The points in world space.
    std::vector<glm::vec3> worldPoints() const;

    void draw(RenderContext& ctx) override;
    // Of the points, widened by half the larger width.
    Bounds bounds() const override;

private:
    std::vector<glm::vec3> points_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Material material_;
};

} // namespace plat
