#pragma once

#include <vector>

namespace plat {

// A keyframed curve: keys of time and value with in and out tangents, evaluated by Hermite
// interpolation and clamped to the first and last value outside the keys. Serves as a custom
// ease (on 0..1) and as a plain profile function.
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve() = default;
    // Keys with a NaN or infinite field are turned away (logged); the rest are sorted by time.
    explicit AnimationCurve(std::vector<Key> keys);

    static AnimationCurve linear(float time0, float value0, float time1, float value1);
    // Flat tangents at both ends: slow in and out.
    static AnimationCurve easeInOut(float time0, float value0, float time1, float value1);

    // False (logged, curve unchanged) for a NaN or infinite field. A key at the time of an
    // existing key replaces it.
    bool addKey(const Key& key);
    const std::vector<Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    // 0 without keys; the single value with one key.
    float evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

} // namespace plat
