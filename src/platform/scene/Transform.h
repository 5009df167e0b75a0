#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace plat {

class GameObject;
class TransformListener;

enum class Space { Self, World };

// Position, rotation and scale of a game object relative to its parent, with ordered children.
// World values are derived and cached. Setters turn away NaN and infinities and leave the state
// as it was (with a log line).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // Hierarchy
    Transform* parent() const { return parent_; }
    Transform* root();
    // Keeps the world position, rotation and scale when worldPositionStays (as far as the new
    // parent's scale allows), else keeps the local values.
    void setParent(Transform* newParent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    Transform& child(std::size_t index) const { return *children_.at(index); }
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(static_cast<int>(childCount()) - 1); }
    bool isChildOf(const Transform& other) const; // true for itself too
    // A direct child by name, or a path "a/b/c" of names below this transform.
    Transform* find(std::string_view path) const;
    // Every descendant, active or not, depth first in pre-order (a child, then its descendants).
    std::vector<Transform*> descendants() const;

    // Local values
    glm::vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(glm::vec3 p);
    glm::quat localRotation() const { return localRotation_; }
    void setLocalRotation(glm::quat q);
    glm::vec3 localEulerAngles() const; // degrees in [0, 360)
    void setLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 localScale() const { return localScale_; }
    void setLocalScale(glm::vec3 s);

    // World values
    glm::vec3 position() const;
    void setPosition(glm::vec3 p);
    glm::quat rotation() const;
    void setRotation(glm::quat q);
    glm::vec3 eulerAngles() const; // degrees in [0, 360)
    void setEulerAngles(glm::vec3 degrees);
    glm::vec3 lossyScale() const;

    const glm::mat4& localToWorldMatrix() const;
    // Composed from the per-level inverses, with a zero scale component mapped to zero, so a
    // flattened object (z scale 0 while dragged) still converts points.
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 transformPoint(glm::vec3 p) const;
    glm::vec3 inverseTransformPoint(glm::vec3 p) const;
    glm::vec3 transformDirection(glm::vec3 d) const;
    glm::vec3 inverseTransformDirection(glm::vec3 d) const;
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }

    void translate(glm::vec3 delta, Space space = Space::Self);
    void rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
    void rotateAround(glm::vec3 point, glm::vec3 axis, float degrees);

    // Changes whenever this transform or an ancestor moves; lets caches know they are stale.
    std::uint64_t version() const;
    // Listeners are told of the same changes as they happen; each is added once at most.
    void addListener(TransformListener& l);
    void removeListener(TransformListener& l);

    // Euler conversions in the engine's convention (Z, then X, then Y), degrees.
    static glm::quat quatFromEuler(glm::vec3 degrees);
    static glm::vec3 eulerFromQuat(glm::quat q);

private:
    friend class GameObject;
    friend class Engine;
    void markDirty();
    void detachChild(Transform* c);
    glm::mat4 localMatrix() const;
    glm::mat4 localInverse() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::vector<TransformListener*> listeners_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool worldDirty_ = true;
    mutable std::uint64_t version_ = 1;
};

} // namespace plat
