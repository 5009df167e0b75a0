#pragma once

#include "platform/backend/null/DrawRecord.h"
#include "platform/render/RenderBackend.h"

#include <map>
#include <string>
#include <vector>

namespace plat {

// The backend of headless runs: draws nothing, counts every call and records the calls of the
// last frame in order. Its output is 1280 x 720 unless a test sets another size.
class NullBackend : public RenderBackend {
public:
    glm::ivec2 outputSize() const override { return size_; }
    void setOutputSize(glm::ivec2 size) { size_ = size; }

    void beginFrame(Color clear) override;
    void drawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                       TextureId texture = 0) override;
    void drawText(std::string_view utf8, glm::vec2 position, float pixelHeight, Color color) override;
    TextureId createTexture(int width, int height, std::span<const std::uint32_t> rgba) override;
    void destroyTexture(TextureId id) override;
    void nameTexture(TextureId id, std::string_view name) override;
    void setClip(std::optional<PixelRect> clip) override;
    void endFrame() override;
    bool saveScreenshot(const std::filesystem::path& file) override;

    // Calls since the last beginFrame.
    const std::vector<DrawRecord>& records() const { return records_; }
    // The texts drawn since the last beginFrame, in order.
    std::vector<std::string> labels() const;
    Color lastClearColor() const { return clear_; }
    std::size_t liveTextures() const { return textures_.size(); }

private:
    glm::ivec2 size_{1280, 720};
    std::vector<DrawRecord> records_;
    std::optional<PixelRect> clip_;
    Color clear_;
    std::map<TextureId, std::string> textures_; // with the picture each shows
    TextureId nextTexture_ = 1;
};

} // namespace plat
