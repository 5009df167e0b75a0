/*
 * Times finding the item under a point in a crowded scene. Layout computes every item's place,
 * angle and size from its index alone, so Scene can build colliders and PlainPick can build Box2D
 * polygons for the same items without sharing data. The pick benchmark sends one list of points
 * through both in each iteration and reports their ratio; the last benchmark times the pointer's
 * hit test by itself.
 */
#include "platform/input/PointerInput.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>
#include <box2d/b2_polygon_shape.h>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// A crowded scene: n items of assorted sizes and angles in rows over the view (1,000 fill it;
// more spread further at the same density), several under any point.
struct Layout {
    // Columns grow with the square root of n, so the area keeps its shape: 1,000 items make 40
    // columns and 25 rows, 10,000 make 126 columns and 80 rows. n must be at least 1, as position
    // divides by columns.
    explicit Layout(int n) : count(n), columns(static_cast<int>(std::lround(40.0 * std::sqrt(n / 1000.0)))) {}
    // With 40 columns, item 45 is in column 5 of row 1, at x -6.6, y -4.6 and depth 0.3.
    glm::vec3 position(int i) const {
        return {static_cast<float>(i % columns) * 0.44f - 8.8f, static_cast<float>(i / columns) * 0.4f - 5.0f,
                static_cast<float>(i % 7) * 0.1f};
    }
    float angle(int i) const { return static_cast<float>(i % 13) * 7.0f; }
    // Widths run from 0.3 to 1.1 against a column step of 0.44, so neighbours overlap.
    glm::vec2 size(int i) const { return {0.3f + static_cast<float>(i % 5) * 0.2f, 0.5f}; }
    // Points spread over the whole area, the same every run.
    std::vector<glm::vec2> points(int k) const {
        std::vector<glm::vec2> out;
        std::uint32_t r = 12345;
        auto next = [&r] {
            // The unsigned product wraps at 32 bits by design. The upper 24 bits divided by 2^24
            // fit a float exactly and give a value from 0 up to but not including 1.
            r = r * 1664525u + 1013904223u;
            return static_cast<float>(r >> 8) / static_cast<float>(1u << 24);
        };
        // The last item is in the top row, so its y bounds the area. For 1,000 items the points
        // fall within x -9 to 9 and y -5.3 to 4.9.
        const glm::vec3 hi = position(count - 1);
        for (int i = 0; i < k; ++i) {
            out.emplace_back(-9.0f + next() * (static_cast<float>(columns) * 0.44f + 0.4f),
                             -5.3f + next() * (hi.y + 5.6f));
        }
        return out;
    }
    int count;
    int columns;
};

struct Scene {
    explicit Scene(int n = 1000) : engine(config()), layout(n) {
        world = &engine.addSystem<plat::PhysicsWorld>(engine);
        input = &engine.addSystem<plat::PointerInput>(engine);
        plat::GameObject& cam = engine.createObject("Camera");
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<plat::Camera>();
        for (int i = 0; i < n; ++i) {
            plat::GameObject& go = engine.createObject("Item" + std::to_string(i));
            go.transform().setPosition(layout.position(i));
            go.transform().setEulerAngles({0, 0, layout.angle(i)});
            go.addComponent<plat::BoxCollider2D>().setSize(layout.size(i));
        }
        engine.step(1.0f / 60.0f);
    }
    static plat::EngineConfig config() {
        plat::EngineConfig c;
        c.randomSeed = 1;
        return c;
    }
    plat::Engine engine;
    Layout layout;
    plat::PhysicsWorld* world;
    plat::PointerInput* input;
};

// The same shapes as Box2D polygons, tested one by one: nearest z, then the later one.
struct PlainPick {
    explicit PlainPick(const Layout& layout) {
        for (int i = 0; i < layout.count; ++i) {
            const glm::vec3 p = layout.position(i);
            const glm::vec2 h = layout.size(i) * 0.5f;
            b2PolygonShape shape;
            // SetAsBox takes half sizes and radians. Position and angle are built into the
            // polygon, which is why pick tests with an identity transform.
            shape.SetAsBox(h.x, h.y, b2Vec2(p.x, p.y), glm::radians(layout.angle(i)));
            shapes.push_back({shape, p.z});
        }
    }
    int pick(glm::vec2 point) const {
        b2Transform xf;
        xf.SetIdentity();
        const b2Vec2 q(point.x, point.y);
        int best = -1;
        for (int i = 0; i < static_cast<int>(shapes.size()); ++i) {
            // The <= lets the later item win at equal depth: if items 3 and 10, both at 0.3, hold
            // the point, the answer is 10. With no hit it is -1.
            if (shapes[i].shape.TestPoint(xf, q) && (best < 0 || shapes[i].z <= shapes[best].z)) {
                best = i;
            }
        }
        return best;
    }
    struct Item {
        b2PolygonShape shape;
        float z;
    };
    std::vector<Item> shapes;
};

void BM_PickAmongColliders(benchmark::State& state) {
    Scene s(static_cast<int>(state.range(0)));
    const PlainPick plain(s.layout);
    const std::vector<glm::vec2> points = s.layout.points(256);
    // One run makes 256 picks, so the reported times are per pick.
    SideBySide sbs(state, static_cast<double>(points.size()));
    for (auto _ : state) {
        sbs.ours([&] {
            for (glm::vec2 p : points) {
                benchmark::DoNotOptimize(s.world->pick(p));
            }
        });
        sbs.reference("loop", [&] {
            for (glm::vec2 p : points) {
                benchmark::DoNotOptimize(plain.pick(p));
            }
        });
    }
    sbs.report();
}
BENCHMARK(BM_PickAmongColliders)->Arg(1000)->Arg(10000)->UseManualTime();

// The pointer's own hit test: the main camera lookup plus the pick.
void BM_PointerHitTestAmong1000Colliders(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        // No pointer event is sent, so each iteration repeats the test with the pointer left where
        // it started.
        benchmark::DoNotOptimize(s.input->hitTest());
    }
}
BENCHMARK(BM_PointerHitTestAmong1000Colliders);

} // namespace
