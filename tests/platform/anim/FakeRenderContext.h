/*
 * Stands in for a real renderer in tests: a component's draw() is handed this object, and its
 * fill, line, label and texture calls are noted in public members that the test then reads.
 * Nothing here resets those records, so a test that must tell two draws apart gives each its own
 * context. Camera, scale and screen size are fixed answers.
 */
#pragma once

#include "platform/render/RenderContext.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace test {

// Records what a renderer draws, for checks on the stand-ins' look.
class FakeRenderContext : public plat::RenderContext {
public:
    std::vector<std::string> labels;
    std::vector<plat::Color> fills;
    std::vector<std::size_t> fillCorners; // of each fill
    int polylines = 0;
    bool debug = false;
    std::vector<std::string> pictures;
    std::vector<std::array<glm::vec3, 4>> textureQuads;

    const plat::Camera* camera() const override { return nullptr; }
    glm::vec2 toScreen(glm::vec3 p) const override { return {p.x, p.y}; }
    float pixelsPerUnit() const override { return 1.0f; }
    void fillPolygon(std::span<const glm::vec3> points, plat::Color color) override {
        // Colour and corner count are pushed together, so index i in both vectors means the same
        // polygon.
        fills.push_back(color);
        fillCorners.push_back(points.size());
    }
    void drawPolyline(std::span<const glm::vec3>, bool, float, float, plat::Color, plat::Color) override {
        ++polylines;
    }
    void drawTexture(plat::TextureId, std::span<const glm::vec3, 4> q, plat::Color, glm::vec4) override {
        // The corners are copied out because a span does not own its points, which may be gone
        // after the call.
        textureQuads.push_back({q[0], q[1], q[2], q[3]});
    }
    // Every picture exists, square, as one texture.
    plat::PictureTexture picture(std::string_view name, glm::vec2) override {
        pictures.emplace_back(name);
        return {1, {64, 64}};
    }
    bool debugView() const override { return debug; }
    void drawLabel(std::string_view text, glm::vec3, float, plat::Color) override {
        labels.emplace_back(text);
    }
    void pushClip(glm::vec2, glm::vec2) override {}
    void popClip() override {}
    plat::RenderBackend& backend() override { throw std::logic_error("no backend in the fake"); }
    glm::vec2 screenSize() const override { return {1280.0f, 720.0f}; }
};

} // namespace test
