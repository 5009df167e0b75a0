#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace plat {

class Collider2D;
class GameObject;

// What a collision hook learns, from the side of the receiving object.
struct Collision2D {
    Collider2D* collider = nullptr;      // the other collider
    Collider2D* otherCollider = nullptr; // the receiver's own collider
    GameObject* gameObject = nullptr;    // the other collider's object
    std::string tag;                     // the other object's tag
    glm::vec2 normal{0.0f};              // from the other collider towards the receiver
    std::vector<glm::vec2> points;       // world contact points (empty on exit)
    glm::vec2 relativeVelocity{0.0f};    // receiver's body velocity minus the other's
};

} // namespace plat
