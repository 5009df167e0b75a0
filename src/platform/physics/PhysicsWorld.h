#pragma once

#include "platform/scene/EngineSystem.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace plat {

class BroadPhase;
class Collider2D;
class Engine;
class Rigidbody2D;
struct ColliderGeometry;

// The collider world (Physics phase). Each step, after the clocks advanced: bodies move
// (gravity, forces, velocity), dynamic bodies are pushed out of solid colliders, then the pairs
// in contact are compared with the last step's and the hooks of PhysicsListener components on
// both objects run: trigger enter/exit when either collider is a trigger, collision enter/exit
// otherwise. Pairs are only tracked when one side has a body or a listener.
//
// Rules for pairs that end without moving apart: a collider that is disabled or whose object is
// deactivated ends its pairs with exit hooks at the next step (to components still active); a
// destroyed collider ends its pairs silently.
class PhysicsWorld : public EngineSystem {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    // Colliders and bodies already enabled in the engine join at once.
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec2 gravity() const { return gravity_; }
    void setGravity(glm::vec2 g);
    // 0 (the default): one step per frame with the frame's scaled time. Otherwise steps of this
    // length, at most maxSubSteps per frame, the rest carried over.
    float fixedTimeStep() const { return fixedStep_; }
    void setFixedTimeStep(float seconds, int maxSubSteps = 8);

    void runPhase(FramePhase phase, Engine& engine) override;
    // One step with its hooks; the frame calls it, benches and tools may too.
    void step(float dt);

    // Queries over the colliders in the world, in creation order; a broad phase kept up to date
    // as colliders move, turn, scale and change shape finds the candidates. A layer mask has
    // bit (1 << layer) set for each wanted layer.
    std::vector<Collider2D*> overlapPoint(glm::vec2 point, std::uint32_t layerMask = kAllLayers,
                                          bool includeTriggers = true) const;
    std::vector<Collider2D*> overlapBox(glm::vec2 centre, glm::vec2 size, float angleDegrees = 0.0f,
                                        std::uint32_t layerMask = kAllLayers,
                                        bool includeTriggers = true) const;
    std::vector<Collider2D*> overlapCircle(glm::vec2 centre, float radius,
                                           std::uint32_t layerMask = kAllLayers,
                                           bool includeTriggers = true) const;
    // The collider at a point that is nearest the camera: smallest world z, then drawn last (the
    // object's renderer: sorting layer, then order in layer), then created last.
    Collider2D* pick(glm::vec2 point, std::uint32_t layerMask = kAllLayers,
                     bool includeTriggers = true) const;

    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    std::size_t bodyCount() const { return bodies_.size(); }
    // Pairs in contact after the last step.
    std::size_t pairCount() const { return pairs_.size(); }

    // Called by colliders and bodies as they enable and disable.
    void add(Collider2D& c);
    void remove(Collider2D& c);
    void add(Rigidbody2D& b);
    void remove(Rigidbody2D& b);
    // A collider in the world moved or changed shape.
    void colliderChanged(Collider2D& c);

private:
    struct Pair {
        std::uint64_t a = 0, b = 0; // serials, a < b
        Handle<Collider2D> ca, cb;
        bool trigger = false;
        glm::vec2 normal{0.0f}; // from a to b
        std::vector<glm::vec2> points;
        bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    };

    struct Solid {
        Collider2D* collider;
        const ColliderGeometry* geometry;
        bool dynamic;
    };
    struct Scan {
        Collider2D* collider;
        const ColliderGeometry* geometry; // null: takes part in nothing
        bool participates;
    };

    void integrate(float dt);
    void resolve();
    void findPairs(std::vector<Pair>& out);
    void deliver(const std::vector<Pair>& entered, const std::vector<Pair>& exited);
    bool participates(Collider2D& c);
    std::vector<Collider2D*> overlapShape(const ColliderGeometry& shape, std::uint32_t layerMask,
                                          bool includeTriggers) const;

    Engine* engine_;
    glm::vec2 gravity_{0.0f, -9.81f};
    float fixedStep_ = 0.0f;
    int maxSubSteps_ = 8;
    float carried_ = 0.0f;
    std::uint64_t nextSerial_ = 1;
    std::vector<Collider2D*> colliders_;
    std::unique_ptr<BroadPhase> broad_; // for the queries
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Pair> pairs_;   // sorted
    std::vector<Solid> solids_; // scratch of resolve()
    std::vector<Scan> scan_;    // scratch of findPairs()
};

} // namespace plat
