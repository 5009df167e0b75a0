/*
 * Keeps named shader parameters in one map per type and folds the few that show on screen into a
 * single draw colour. The setters here check for finite values before writing, so a refused value
 * leaves the earlier entry in place. The getters insert nothing: an absent name yields a fallback,
 * which lets apply() multiply by colours that were not set.
 */
#include "platform/render/Material.h"

#include "platform/log/Log.h"
#include "platform/render/Finite.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace plat {

namespace {
bool finite(Color c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}
template <class Map, class V>
V lookup(const Map& m, const std::string& key, V fallback) {
    // find() instead of operator[], which would add an entry on a mere read and cannot be used on
    // a const map.
    auto it = m.find(key);
    return it == m.end() ? fallback : it->second;
}
} // namespace

void Material::setFloat(const std::string& param, float value) {
    if (!std::isfinite(value)) {
        Log::warn("RENDER", "material '{}': {} = {} turned away", name_, param, value);
        return;
    }
    floats_[param] = value;
}

float Material::getFloat(const std::string& param, float fallback) const {
    return lookup(floats_, param, fallback);
}

int Material::getInt(const std::string& param, int fallback) const {
    return lookup(ints_, param, fallback);
}

void Material::setColor(const std::string& param, Color value) {
    if (!finite(value)) {
        Log::warn("RENDER", "material '{}': colour {} turned away", name_, param);
        return;
    }
    colors_[param] = value;
}

Color Material::getColor(const std::string& param, Color fallback) const {
    return lookup(colors_, param, fallback);
}

void Material::setVector(const std::string& param, glm::vec4 value) {
    if (!Finite::check(value)) {
        Log::warn("RENDER", "material '{}': vector {} turned away", name_, param);
        return;
    }
    vectors_[param] = value;
}

glm::vec4 Material::getVector(const std::string& param, glm::vec4 fallback) const {
    return lookup(vectors_, param, fallback);
}

void Material::setFloatArray(const std::string& param, std::vector<float> values) {
    if (!std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); })) {
        Log::warn("RENDER", "material '{}': float array {} turned away", name_, param);
        return;
    }
    floatArrays_[param] = std::move(values);
}

const std::vector<float>& Material::getFloatArray(const std::string& param) const {
    // The result is a reference, so the unset case needs an object that outlives the call.
    static const std::vector<float> none;
    auto it = floatArrays_.find(param);
    return it == floatArrays_.end() ? none : it->second;
}

Color Material::apply(Color base) const {
    Color c = base * getColor("_Color") * getColor("_C1");
    for (const auto& [param, mode] : ints_) {
        // Each int parameter is tried, whatever its name; without a matching colour the white
        // fallback leaves c as it is.
        c = c * getColor(param + std::to_string(mode));
    }
    // Clamped one by one, so "_Alpha" 1.5 counts as 1 and cannot make up for a "_Fade" of 0.5.
    c.a *= std::clamp(getFloat("_Alpha", 1.0f), 0.0f, 1.0f) * std::clamp(getFloat("_Fade", 1.0f), 0.0f, 1.0f);
    const float glow = std::clamp(std::max(getFloat("_B", 0.0f), getFloat("_T", 0.0f)), 0.0f, 1.0f);
    if (glow > 0.0f) {
        // Full glow goes 70% of the way to white, so a channel at 0.2 ends at 0.76; the target
        // carries c.a to leave the alpha alone.
        c = Color::lerp(c, Color{1, 1, 1, c.a}, glow * 0.7f);
    }
    return c;
}

} // namespace plat
