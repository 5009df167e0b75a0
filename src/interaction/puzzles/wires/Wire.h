#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace plat {
class Camera;
class Collider2D;
class GameObject;
class LineRenderer;
} // namespace plat

namespace game {

// One wire of the wires puzzle, on its loose end: a line from the fixed socket to the end, which
// the player drags onto a target. Whether a drop is taken is asked of the puzzle.
class Wire : public plat::Component {
public:
    plat::Handle<plat::GameObject> rightDefPos; // the loose end's rest
    plat::Handle<plat::GameObject> leftDefPos;  // the socket
    plat::Handle<plat::GameObject> endCup;      // shown while not plugged in
    plat::Handle<plat::LineRenderer> line;
    std::vector<plat::Handle<plat::GameObject>> targetPos;
    float radius = 0.5f;
    float shiftUpPos = 0.0f;
    plat::Handle<plat::Camera> cam;
    plat::Handle<plat::Collider2D> col;
    std::function<void(Wire*)> wireTouchedDown;
    std::function<bool(Wire*, int)> wireTouchedUp;

    int index() const { return index_; }

    void Init(int selfIndex, const std::vector<plat::Handle<plat::GameObject>>& targets, float placingRadius,
              float shiftUp);
    void disable();
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void placedOn(float x, float y);
    // The end and the line's second point at a world point.
    void moveEndTo(glm::vec3 world);
    void showCup(bool show);

private:
    glm::vec3 pointer() const;
    bool ask(int target);

    int index_ = -1;
};

} // namespace game
