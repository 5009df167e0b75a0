/*
 * Turns draw requests into data that assertions can read. A pass given a FakeContext adds one Call
 * for each polygon, texture, label or clip change, in the order asked, and of() then filters them
 * by kind. The context owns its FakeBackend and hands it out through backend(), which logs texture
 * creation and destruction apart from the calls. No method here clears these logs, so they grow as
 * long as the objects live.
 */
#pragma once

#include "platform/render/RenderContext.h"

#include <string>
#include <vector>

namespace test {

// Records what a screen-space pass asks for; draws nothing.
class FakeBackend : public plat::RenderBackend {
public:
    glm::ivec2 size{1920, 1080};
    struct Texture {
        int w, h;
        std::vector<std::uint32_t> pixels;
    };
    std::vector<Texture> created;
    std::vector<plat::TextureId> destroyed;

    glm::ivec2 outputSize() const override { return size; }
    void beginFrame(plat::Color) override {}
    void drawTriangles(std::span<const plat::Vertex>, std::span<const int>, plat::TextureId) override {}
    void drawText(std::string_view, glm::vec2, float, plat::Color) override {}
    plat::TextureId createTexture(int w, int h, std::span<const std::uint32_t> rgba) override {
        created.push_back({w, h, {rgba.begin(), rgba.end()}});
        // The id is the count after the push, so the first texture gets 1 and 0 is not handed out.
        // destroyTexture leaves created alone, so a texture stays at created[id - 1].
        return static_cast<plat::TextureId>(created.size());
    }
    void destroyTexture(plat::TextureId id) override { destroyed.push_back(id); }
    void setClip(std::optional<plat::PixelRect>) override {}
    void endFrame() override {}
    bool saveScreenshot(const std::filesystem::path&) override { return false; }
};

class FakeContext : public plat::RenderContext {
public:
    // The recording methods fill this by position in braces, so reordering the fields changes what
    // they store.
    struct Call {
        std::string kind; // "fill", "texture", "label", "push", "pop"
        std::vector<glm::vec3> points;
        plat::Color color;
        plat::TextureId texture = 0;
        std::string text;
    };
    FakeBackend fake;
    std::vector<Call> calls;
    float ppu = 1.0f;
    bool debug = false;

    const plat::Camera* camera() const override { return nullptr; }
    // Scales x and y and drops z: with ppu at 2, (3, 4, 9) becomes (6, 8).
    glm::vec2 toScreen(glm::vec3 p) const override { return glm::vec2(p) * ppu; }
    float pixelsPerUnit() const override { return ppu; }
    void fillPolygon(std::span<const glm::vec3> pts, plat::Color c) override {
        calls.push_back({"fill", {pts.begin(), pts.end()}, c, 0, {}});
    }
    // Lines leave no Call, so a pass that draws only outlines looks empty in calls.
    void drawPolyline(std::span<const glm::vec3>, bool, float, float, plat::Color, plat::Color) override {}
    void drawTexture(plat::TextureId id, std::span<const glm::vec3, 4> corners, plat::Color tint,
                     glm::vec4) override {
        calls.push_back({"texture", {corners.begin(), corners.end()}, tint, id, {}});
    }
    void drawLabel(std::string_view s, glm::vec3 centre, float, plat::Color c) override {
        calls.push_back({"label", {centre}, c, 0, std::string(s)});
    }
    void pushClip(glm::vec2 lo, glm::vec2 hi) override {
        calls.push_back({"push", {glm::vec3(lo, 0), glm::vec3(hi, 0)}, {}, 0, {}});
    }
    void popClip() override { calls.push_back({"pop", {}, {}, 0, {}}); }
    plat::RenderBackend& backend() override { return fake; }
    bool debugView() const override { return debug; }
    // Every picture but "missing" is a square texture.
    plat::PictureTexture picture(std::string_view name, glm::vec2) override {
        return name == "missing" ? plat::PictureTexture{} : plat::PictureTexture{9, {64, 64}};
    }

    // Returns copies in call order; how calls of different kinds interleave can be read only from
    // calls itself.
    std::vector<Call> of(const std::string& kind) const {
        std::vector<Call> out;
        for (const auto& c : calls) {
            if (c.kind == kind) {
                out.push_back(c);
            }
        }
        return out;
    }
};

} // namespace test
