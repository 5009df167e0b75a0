/*
 * Keeps a list of keys sorted by time, no two at the same time, and reads it as cubic Hermite
 * pieces between neighbours. The constructor and both factories send their keys through addKey, so
 * its checks hold for the whole list. evaluate depends on that order for its binary search and for
 * a time step that is not zero.
 */
#include "platform/tween/AnimationCurve.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
bool finiteKey(const AnimationCurve::Key& k) {
    return std::isfinite(k.time) && std::isfinite(k.value) && std::isfinite(k.inTangent) &&
           std::isfinite(k.outTangent);
}
} // namespace

AnimationCurve::AnimationCurve(std::vector<Key> keys) {
    for (const Key& k : keys) {
        addKey(k);
    }
}

AnimationCurve AnimationCurve::linear(float time0, float value0, float time1, float value1) {
    const float dt = time1 - time0;
    // Two equal times would divide by zero. The slope is then 0 and the second key replaces the
    // first, which leaves a constant value1.
    const float slope = dt != 0.0f ? (value1 - value0) / dt : 0.0f;
    return AnimationCurve({{time0, value0, 0.0f, slope}, {time1, value1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::easeInOut(float time0, float value0, float time1, float value1) {
    return AnimationCurve({{time0, value0, 0.0f, 0.0f}, {time1, value1, 0.0f, 0.0f}});
}

bool AnimationCurve::addKey(const Key& key) {
    if (!finiteKey(key)) {
        Log::warn("TWEEN", "curve key ({}, {}) turned away: not finite", key.time, key.value);
        return false;
    }
    // Finds the first key not earlier than the new one, so a key at the same time is met here and
    // overwritten instead of doubled.
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Key& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        keys_.insert(it, key);
    }
    return true;
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    // Negated so that a NaN time also ends here, with the first value, and never reaches the
    // search.
    if (!(time > keys_.front().time)) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The two returns above leave a time strictly inside the keys, so next is neither begin() nor
    // end() and next - 1 exists.
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs over 0..1, hence the factor dt. For
    // linear(0, 0, 2, 6) at time 1: 0 + 0.75 + 3 - 0.75 = 3.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

} // namespace plat
