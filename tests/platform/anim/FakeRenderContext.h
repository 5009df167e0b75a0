#pragma once

#include "platform/render/RenderContext.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace test {

// Records what a renderer draws, for checks on the stand-ins' look.
class FakeRenderContext : public plat::RenderContext {
public:
    std::vector<std::string> labels;
    std::vector<plat::Color> fills;
    int polylines = 0;

    const plat::Camera* camera() const override { return nullptr; }
    glm::vec2 toScreen(glm::vec3 p) const override { return {p.x, p.y}; }
    float pixelsPerUnit() const override { return 1.0f; }
    void fillPolygon(std::span<const glm::vec3>, plat::Color color) override { fills.push_back(color); }
    void drawPolyline(std::span<const glm::vec3>, bool, float, float, plat::Color, plat::Color) override {
        ++polylines;
    }
    void drawTexture(plat::TextureId, std::span<const glm::vec3, 4>, plat::Color, glm::vec4) override {}
    void drawLabel(std::string_view text, glm::vec3, float, plat::Color) override {
        labels.emplace_back(text);
    }
    void pushClip(glm::vec2, glm::vec2) override {}
    void popClip() override {}
    plat::RenderBackend& backend() override { throw std::logic_error("no backend in the fake"); }
};

} // namespace test
