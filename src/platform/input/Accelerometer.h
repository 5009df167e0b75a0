#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

namespace plat {

class Keyboard;

// A simulated device accelerometer in g: at rest it reads (0, 0, -1), lying face up. While the
// shake key is held it reads large alternating values (a fixed pattern of the frame count, so
// runs repeat). Tests inject readings.
class Accelerometer {
public:
    static constexpr glm::vec3 kRest{0.0f, 0.0f, -1.0f};

    glm::vec3 acceleration() const { return value_; }
    const std::string& shakeKey() const { return shakeKey_; }
    void setShakeKey(std::string key) { shakeKey_ = std::move(key); }
    bool shaking() const { return shaking_; }

    // The reading for the next frames (from the next frame on); NaN and infinities are turned away.
    void inject(glm::vec3 value, int frames = 1);

    // Start of a frame, after the keyboard.
    void beginFrame(std::uint64_t frameCount, const Keyboard& keyboard);

private:
    glm::vec3 value_ = kRest;
    std::string shakeKey_ = "S";
    glm::vec3 injected_{0.0f};
    int injectFrames_ = 0;
    bool shaking_ = false;
};

} // namespace plat
