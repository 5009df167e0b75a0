/*
 * Keeps a tree of transforms whose local position, rotation and scale are the stored truth, with
 * world values worked out from them by walking up the parent links. Setters check their input,
 * write local state and end in markDirty, which flags the whole subtree, bumps versions and calls
 * listeners. The world matrix is rebuilt and cached on the next read, while world rotation, scale
 * and the inverse matrix are composed afresh each time. World setters convert into the parent's
 * space first, so they share the local path. Roots have no parent list, so their membership is
 * kept by the engine.
 */
#include "platform/scene/Transform.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TransformListener.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace plat {

namespace {

bool finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool finite(glm::quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

float safeInverse(float s) {
    return s == 0.0f ? 0.0f : 1.0f / s;
}

float wrapDegrees(float d) {
    float r = std::fmod(d, 360.0f);
    if (r < 0.0f) {
        r += 360.0f;
    }
    // Adding 360 to a tiny negative remainder can round up to the full turn: -0.000001 + 360 is
    // exactly 360 in a float, which would fall outside [0, 360).
    if (r >= 360.0f) {
        r = 0.0f;
    }
    return r + 0.0f; // no negative zero
}

// Returns true every time, so a setter can chain it after its finite test and log and leave in one
// condition.
bool rejected(const GameObject& go, const char* what) {
    Log::warn("SCENE", "{} of '{}' turned away: not a finite value", what, go.name());
    return true;
}

} // namespace

glm::quat Transform::quatFromEuler(glm::vec3 d) {
    const glm::vec3 r = glm::radians(d);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

// Reads the angles back from the matrix of Y * X * Z, the order quatFromEuler builds, so the two
// must change together. In that matrix element (1,2) is -sin x, and the y and z terms share a
// factor cos x that cancels inside atan2. Results are wrapped, so an x of -30 comes back as 330.
glm::vec3 Transform::eulerFromQuat(glm::quat q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto at = [&](int row, int col) { return m[col][row]; };
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    const float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y;
    float z;
    if (std::abs(sx) < 0.9999999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // With x at 90 or -90 degrees cos x vanishes, and y and z turn about the same axis. Only
        // their combination can be recovered, so all of it goes to y and z is set to 0.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.0f;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    return {wrapDegrees(deg.x), wrapDegrees(deg.y), wrapDegrees(deg.z)};
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) {
        t = t->parent_;
    }
    return t;
}

bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

int Transform::siblingIndex() const {
    if (!parent_) {
        const auto roots = owner_->engine().rootObjects();
        auto it = std::find(roots.begin(), roots.end(), owner_);
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

// The index counts places after this transform has been taken out: in [A, B, C], moving A to 1
// gives [B, A, C]. Out-of-range values clamp to the first or last place. A root is left where it
// is, and nothing is marked dirty because order does not affect world values.
void Transform::setSiblingIndex(int index) {
    if (!parent_) {
        return;
    }
    auto& v = parent_->children_;
    v.erase(std::find(v.begin(), v.end(), this));
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
}

// Takes the first child of a matching name at each level and never goes back to try a later
// namesake. An empty path gives this transform itself, and one trailing slash is ignored.
Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->owner_->name() == name) {
                next = c;
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

std::vector<Transform*> Transform::descendants() const {
    std::vector<Transform*> out;
    // Pre-order: a child, then that child's descendants, then the next child.
    auto visit = [&](auto&& self, const Transform* t) -> void {
        for (Transform* c : t->children_) {
            out.push_back(c);
            self(self, c);
        }
    };
    visit(visit, this);
    return out;
}

// Drops only the list entry; the child's own parent link is left for the caller to change.
void Transform::detachChild(Transform* c) {
    children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) {
        return;
    }
    // isChildOf also holds for the transform itself, so this refuses self-parenting as well as
    // cycles, which would make the upward walks endless.
    if (newParent && newParent->isChildOf(*this)) {
        Log::warn("SCENE", "'{}' cannot become a child of its own descendant '{}'", owner_->name(),
                  newParent->owner_->name());
        return;
    }
    // These getters walk the current parent chain, so they must be read before the links change.
    const glm::vec3 wp = position();
    const glm::quat wr = rotation();
    const glm::vec3 ws = lossyScale();
    const bool wasActive = owner_->activeInHierarchy();

    Engine& engine = owner_->engine();
    if (parent_) {
        parent_->detachChild(this);
    } else {
        engine.rootDetached(*owner_);
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        engine.rootAttached(*owner_);
    }

    if (worldPositionStays) {
        if (parent_) {
            // Example: under a parent at (10, 0, 0) with scale 2, a child at world (14, 0, 0) with
            // world scale 1 gets local position (2, 0, 0) and local scale 0.5.
            localPosition_ = glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(wp, 1.0f));
            localRotation_ = glm::inverse(parent_->rotation()) * wr;
            const glm::vec3 ps = parent_->lossyScale();
            localScale_ = {ws.x * safeInverse(ps.x), ws.y * safeInverse(ps.y), ws.z * safeInverse(ps.z)};
        } else {
            localPosition_ = wp;
            localRotation_ = wr;
            localScale_ = ws;
        }
    }
    markDirty();

    // The active state is refreshed once the new links stand, and the engine hears of it only if
    // it differs from before the move. The parent change itself is reported last, after position
    // and activity are settled.
    const bool parentActive = !parent_ || parent_->owner_->activeInHierarchy();
    owner_->refreshActiveInHierarchy(parentActive);
    const bool nowActive = owner_->activeInHierarchy();
    if (nowActive != wasActive) {
        if (nowActive) {
            engine.hierarchyActivated(*owner_);
        } else {
            engine.hierarchyDeactivated(*owner_);
        }
    }
    engine.parentChanged(*owner_);
}

// Goes through the whole subtree even where the flag is already set, because versions and
// listeners must register each change. Parents are flagged before children, so a listener reading
// its own transform gets a matrix rebuilt from the new ancestor values.
void Transform::markDirty() {
    worldDirty_ = true;
    ++version_;
    // Indexing with a fresh size check keeps the loop valid if a listener adds another one and the
    // vector reallocates.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        listeners_[i]->transformChanged(*this);
    }
    for (Transform* c : children_) {
        c->markDirty();
    }
}

void Transform::setLocalPosition(glm::vec3 p) {
    if (!finite(p) && rejected(*owner_, "local position")) {
        return;
    }
    localPosition_ = p;
    markDirty();
}

void Transform::setLocalRotation(glm::quat q) {
    if (!finite(q) && rejected(*owner_, "local rotation")) {
        return;
    }
    const float len = glm::length(q);
    // A zero quaternion passes the finite test but has no direction, and dividing by its length
    // would store NaN. The stored rotation has to be of unit length, since localInverse uses its
    // conjugate as the inverse.
    if (len == 0.0f) {
        rejected(*owner_, "local rotation");
        return;
    }
    localRotation_ = q / len;
    markDirty();
}

glm::vec3 Transform::localEulerAngles() const {
    return eulerFromQuat(localRotation_);
}

void Transform::setLocalEulerAngles(glm::vec3 d) {
    if (!finite(d) && rejected(*owner_, "local rotation")) {
        return;
    }
    setLocalRotation(quatFromEuler(d));
}

void Transform::setLocalScale(glm::vec3 s) {
    if (!finite(s) && rejected(*owner_, "local scale")) {
        return;
    }
    localScale_ = s;
    markDirty();
}

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

// Undoes localMatrix in reverse: translation, then rotation, then scale. With position (5, 0, 0)
// and scale 2, the parent-space point (9, 0, 0) becomes (2, 0, 0).
glm::mat4 Transform::localInverse() const {
    const glm::vec3 inv{safeInverse(localScale_.x), safeInverse(localScale_.y), safeInverse(localScale_.z)};
    glm::mat4 m = glm::scale(glm::mat4(1.0f), inv);
    m *= glm::mat4_cast(glm::conjugate(localRotation_));
    return glm::translate(m, -localPosition_);
}

// Rebuilding pulls the parent's matrix first, so stale ancestors are refreshed on the way. The
// reference is to the cache itself and shows new values after a later rebuild.
const glm::mat4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        world_ = parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
        worldDirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    glm::mat4 m = localInverse();
    for (const Transform* p = parent_; p; p = p->parent_) {
        // Each ancestor's inverse is appended on the right, so the root's is applied to a point
        // first and this transform's own last.
        m = m * p->localInverse();
    }
    return m;
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorldMatrix()[3]);
}

void Transform::setPosition(glm::vec3 p) {
    if (!finite(p) && rejected(*owner_, "position")) {
        return;
    }
    localPosition_ = parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p;
    markDirty();
}

// Composed from the quaternions rather than taken out of the world matrix, so scale in the chain
// cannot distort it.
glm::quat Transform::rotation() const {
    glm::quat q = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_) {
        q = p->localRotation_ * q;
    }
    return q;
}

void Transform::setRotation(glm::quat q) {
    if (!finite(q) && rejected(*owner_, "rotation")) {
        return;
    }
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const {
    return eulerFromQuat(rotation());
}

void Transform::setEulerAngles(glm::vec3 d) {
    if (!finite(d) && rejected(*owner_, "rotation")) {
        return;
    }
    setRotation(quatFromEuler(d));
}

// Multiplies scales axis by axis and ignores rotation between levels. A child turned 90 degrees
// about Z under a parent scaled (2, 1, 1) reports (2, 1, 1), although its own y axis is the
// stretched one.
glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) {
        s *= p->localScale_;
    }
    return s;
}

glm::vec3 Transform::transformPoint(glm::vec3 p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::inverseTransformPoint(glm::vec3 p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::transformDirection(glm::vec3 d) const {
    return rotation() * d;
}
glm::vec3 Transform::inverseTransformDirection(glm::vec3 d) const {
    return glm::inverse(rotation()) * d;
}

void Transform::translate(glm::vec3 delta, Space space) {
    if (!finite(delta) && rejected(*owner_, "translation")) {
        return;
    }
    if (space == Space::World) {
        setPosition(position() + delta);
    } else {
        // The delta is turned but not scaled, so a step of 1 along an own axis covers one world
        // unit even under a scaled parent.
        setPosition(position() + transformDirection(delta));
    }
}

void Transform::rotate(glm::vec3 eulerDegrees, Space space) {
    if (!finite(eulerDegrees) && rejected(*owner_, "rotation")) {
        return;
    }
    const glm::quat r = quatFromEuler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the world branch
        // multiplies on the left to turn about the world's.
        setLocalRotation(localRotation_ * r);
    } else {
        setRotation(r * rotation());
    }
}

void Transform::rotateAround(glm::vec3 point, glm::vec3 axis, float degrees) {
    if ((!finite(point) || !finite(axis) || !std::isfinite(degrees)) && rejected(*owner_, "rotation")) {
        return;
    }
    // A zero axis normalizes to NaN, which both setters below then turn away. Otherwise a quarter
    // turn about Z around the origin takes (1, 0, 0) to (0, 1, 0). Listeners are called twice, the
    // first time with the old rotation still in place.
    const glm::quat r = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    setPosition(point + r * (position() - point));
    setRotation(r * rotation());
}

std::uint64_t Transform::version() const {
    return version_;
}

void Transform::addListener(TransformListener& l) {
    if (std::find(listeners_.begin(), listeners_.end(), &l) == listeners_.end()) {
        listeners_.push_back(&l);
    }
}

void Transform::removeListener(TransformListener& l) {
    std::erase(listeners_, &l);
}

} // namespace plat
