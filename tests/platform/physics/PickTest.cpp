// The world's queries against a plain loop over every collider, on random scenes that move,
// turn, scale, reshape, disable and deactivate colliders between the queries.
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Harness.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using plat::Collider2D;
using plat::GameObject;

// Turns a layer number into its mask bit, so layer 3 gives 8. The shift is defined for layers 0 to
// 31.
std::uint32_t bit(int layer) {
    return 1u << static_cast<unsigned>(layer);
}

// Every collider that answers: enabled on an active object, wanted by the mask.
std::vector<Collider2D*> plainHits(const std::vector<Collider2D*>& all, glm::vec2 p, std::uint32_t mask,
                                   bool triggers) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : all) {
        if (c->isActiveAndEnabled() && (bit(c->layer()) & mask) && (triggers || !c->isTrigger()) &&
            c->overlapPoint(p)) {
            out.push_back(c);
        }
    }
    // The test compares whole vectors, so order counts as much as content: the world has to return
    // its hits by rising serial too.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->serial() < b->serial(); });
    return out;
}

// Nearest z, then drawn last (sorting order of the sprite; all share the layer), then newest.
Collider2D* plainPick(const std::vector<Collider2D*>& hits) {
    // A collider whose object has no renderer counts as sorting order 0, so it ties with a sprite
    // of order 0 and loses to one of order 1.
    auto order = [](const Collider2D* c) {
        const auto* r = c->gameObject().getComponent<plat::Renderer>();
        return r ? r->sortingOrder() : 0;
    };
    Collider2D* best = nullptr;
    for (Collider2D* c : hits) {
        // At z 0.5 a collider beats any at 1.0 whatever their orders. At equal z, order 1 beats
        // order 0, and at equal order the higher serial wins. Empty hits leave best null, which is
        // then the expected answer.
        if (!best || c->worldZ() < best->worldZ() ||
            (c->worldZ() == best->worldZ() &&
             (order(c) > order(best) || (order(c) == order(best) && c->serial() > best->serial())))) {
            best = c;
        }
    }
    return best;
}

// Builds a scene from one seed, changes it with churn() and checks it with expectSameAnswers().
// Everything random comes from the one generator, so an added or removed draw changes all the
// scenes and points that follow it.
class RandomScene {
public:
    explicit RandomScene(std::uint32_t seed) : rng_(seed) {
        world_ = &h_.engine().addSystem<plat::PhysicsWorld>(h_.engine());
        for (int i = 0; i < 6; ++i) {
            parents_.push_back(&h_.engine().createObject("Parent" + std::to_string(i)));
        }
        for (int i = 0; i < 240; ++i) {
            GameObject* parent = i % 4 == 0 ? parents_[static_cast<std::size_t>(i % 6)] : nullptr;
            GameObject& go = h_.engine().createObject("Item" + std::to_string(i), parent);
            // Five depths, 0 to 2 in steps of 0.5, shared by 240 items give 48 to each depth, so
            // equal z is common and the later tie rules are put to use.
            go.transform().setLocalPosition(
                {uniform(-8, 8), uniform(-5, 5), static_cast<float>(i % 5) * 0.5f});
            go.transform().setLocalEulerAngles({0, 0, uniform(0, 360)});
            go.setLayer(i % 4);
            switch (i % 3) {
            case 0:
                go.addComponent<plat::BoxCollider2D>().setSize({uniform(0.2f, 2), uniform(0.2f, 2)});
                break;
            case 1:
                go.addComponent<plat::CircleCollider2D>().setRadius(uniform(0.1f, 1));
                break;
            default:
                // A concave shape, notched from the right to its centre: before any transform
                // (0.5, 0) lies within its bounds but outside the polygon, so a bounds check alone
                // would give a wrong hit.
                go.addComponent<plat::PolygonCollider2D>().setPoints(
                    {{-1, -1}, {1, -1}, {0, 0}, {1, 1}, {-1, 1}});
                break;
            }
            Collider2D* c = go.getComponent<Collider2D>();
            c->setIsTrigger(i % 7 == 0);
            if (i % 9 == 0) {
                // Item 9 gets order 1 and item 18 order 0, while most items have no sprite, so
                // plainPick() meets both kinds of tie.
                go.addComponent<plat::SpriteRenderer>().setSortingOrder(i % 2);
            }
            colliders_.push_back(c);
        }
        h_.step();
    }

    // Moves, turns, scales, reshapes, toggles: a fifth of the scene, and some parents.
    void churn() {
        for (Collider2D* c : colliders_) {
            // Each collider has a one in five chance of a change, about 48 of the 240 in a call.
            if (pick(5) != 0) {
                continue;
            }
            plat::Transform& t = c->transform();
            switch (pick(7)) {
            case 0:
                t.setLocalPosition(t.localPosition() + glm::vec3(uniform(-2, 2), uniform(-2, 2), 0));
                break;
            case 1:
                t.setLocalEulerAngles({0, 0, uniform(0, 360)});
                break;
            case 2:
                t.setLocalScale({uniform(-2, 2), uniform(0, 2), 1}); // mirrored and flattened too
                break;
            case 3:
                if (auto* box = dynamic_cast<plat::BoxCollider2D*>(c)) {
                    box->setSize({uniform(0, 3), uniform(0, 3)});
                } else {
                    c->setOffset({uniform(-1, 1), uniform(-1, 1)});
                }
                break;
            case 4:
                // Toggling, here and for the object below, lets a later round bring a collider
                // back, so the queries also meet colliders that return.
                c->setEnabled(!c->enabled());
                break;
            case 5:
                c->gameObject().setActive(!c->gameObject().activeSelf());
                break;
            default:
                c->gameObject().setLayer(pick(4));
                break;
            }
        }
        // Moving a parent changes where its children are without a call on their own transforms,
        // so the world has to follow changes that come down the hierarchy.
        GameObject& p = *parents_[static_cast<std::size_t>(pick(6))];
        p.transform().setLocalPosition({uniform(-3, 3), uniform(-3, 3), 0});
        p.transform().setLocalEulerAngles({0, 0, uniform(0, 360)});
    }

    // The world against the loop at many points, masks and trigger choices.
    void expectSameAnswers(const char* when) {
        // The points reach past the area where items are first placed, 11 against 8 across and 8
        // against 5 up, so queries near and beyond the edge are covered as well.
        for (int k = 0; k < 150; ++k) {
            const glm::vec2 p(uniform(-11, 11), uniform(-8, 8));
            // The two draws may give the same layer, which leaves a mask of one bit. Since 3 and 5
            // share no factor, each kind of mask meets both trigger choices: k = 0 asks all layers
            // without triggers, k = 3 all layers with them, k = 5 a narrow mask without.
            const std::uint32_t mask =
                k % 3 == 0 ? plat::PhysicsWorld::kAllLayers : (bit(pick(4)) | bit(pick(4)));
            const bool triggers = k % 5 != 0;
            const std::vector<Collider2D*> hits = plainHits(colliders_, p, mask, triggers);
            ASSERT_EQ(world_->pick(p, mask, triggers), plainPick(hits))
                << when << " at " << p.x << ", " << p.y;
            ASSERT_EQ(world_->overlapPoint(p, mask, triggers), hits) << when << " at " << p.x << ", " << p.y;
        }
    }

    test::Harness& harness() { return h_; }

private:
    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    // The distribution includes both ends, hence n - 1: pick(5) gives 0 to 4. n must be at least
    // 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // Owns the engine that the raw pointers below lead into, so they are of use no longer than
    // this member lives.
    test::Harness h_;
    std::mt19937 rng_;
    plat::PhysicsWorld* world_ = nullptr;
    std::vector<GameObject*> parents_;
    std::vector<Collider2D*> colliders_;
};

class PickOnRandomScenes : public ::testing::TestWithParam<std::uint32_t> {};

// The queries run twice a round, before and after a step, so an answer may not depend on a frame
// having passed since the change. One seed checks 13 times 150 points.
TEST_P(PickOnRandomScenes, SameColliderAsThePlainLoop) {
    RandomScene scene(GetParam());
    scene.expectSameAnswers("as built");
    for (int round = 0; round < 6; ++round) {
        scene.churn();
        scene.expectSameAnswers("right after the changes"); // no frame in between
        scene.harness().step();
        scene.expectSameAnswers("a frame later");
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PickOnRandomScenes, ::testing::Values(1u, 2u, 3u, 4u));

} // namespace
