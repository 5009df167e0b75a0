#pragma once

#include "platform/render/Color.h"

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

namespace plat {

// A material: a name and named shader parameters. We have no shaders, so only the parameters with
// a visible meaning change the drawing: colours "_Color" and "_C1" (a light colour) tint, floats
// "_Alpha" and "_Fade" multiply the alpha, and floats "_B" and "_T" (glow amounts, 0..1; the larger
// counts) brighten towards white. An int parameter that picks a drawing mode ("_MODE") tints with
// the colour named after it and its value ("_MODE2") when the material has one. Renderers keep
// their own copy, so changing it changes one renderer only.
class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Setters turn away NaN and infinities with a log line.
    void setFloat(const std::string& param, float value);
    float getFloat(const std::string& param, float fallback = 0.0f) const;
    bool hasFloat(const std::string& param) const { return floats_.count(param) != 0; }
    void setInt(const std::string& param, int value) { ints_[param] = value; }
    int getInt(const std::string& param, int fallback = 0) const;
    bool hasInt(const std::string& param) const { return ints_.count(param) != 0; }
    void setColor(const std::string& param, Color value);
    Color getColor(const std::string& param, Color fallback = Color::white()) const;
    bool hasColor(const std::string& param) const { return colors_.count(param) != 0; }
    void setVector(const std::string& param, glm::vec4 value);
    glm::vec4 getVector(const std::string& param, glm::vec4 fallback = glm::vec4(0.0f)) const;
    bool hasVector(const std::string& param) const { return vectors_.count(param) != 0; }
    // An array of floats as a shader takes it; one that holds NaN or infinities is turned away.
    void setFloatArray(const std::string& param, std::vector<float> values);
    // Empty when not set.
    const std::vector<float>& getFloatArray(const std::string& param) const;

    // The colour a renderer draws with once this material's visible parameters are applied.
    Color apply(Color base) const;

    bool operator==(const Material&) const = default;

private:
    std::string name_ = "Default";
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
    std::map<std::string, Color> colors_;
    std::map<std::string, glm::vec4> vectors_;
    std::map<std::string, std::vector<float>> floatArrays_;
};

} // namespace plat
