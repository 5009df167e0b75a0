#pragma once

#include "platform/backend/null/NullBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <string>

namespace rendertest {

// An engine with the render system over the null backend and one camera at the origin
// (orthographic size 5, so 72 pixels per unit at 1280 x 720).
class RenderFixture : public ::testing::Test {
protected:
    test::Harness h;
    plat::Engine& e = h.engine();
    plat::RenderSystem& rs = e.addSystem<plat::RenderSystem>(std::make_unique<plat::NullBackend>());
    plat::NullBackend& nb = rs.backendAs<plat::NullBackend>();
    plat::Camera& cam = makeCamera();

    plat::Camera& makeCamera() {
        auto& go = e.createObject("Main Camera");
        go.transform().setPosition({0, 0, -10});
        auto& c = go.addComponent<plat::Camera>();
        c.setMain(true);
        return c;
    }

    // A 2 x 1 unit sprite named like its object, big enough for its label.
    plat::SpriteRenderer& sprite(const std::string& name, glm::vec3 pos = {0, 0, 0},
                                 std::string layer = "Default", int order = 0) {
        auto& go = e.createObject(name);
        go.transform().setPosition(pos);
        plat::Sprite s;
        s.name = name;
        s.size = {200, 100};
        auto& sr = go.addComponent<plat::SpriteRenderer>(s);
        sr.setSortingLayerName(std::move(layer));
        sr.setSortingOrder(order);
        return sr;
    }

    // The first filled quad drawn with that colour, if any.
    const plat::DrawRecord* fillOf(plat::Color c) const {
        for (const auto& r : nb.records()) {
            if (r.kind == plat::DrawRecord::Kind::Triangles && r.vertexCount == 4 && r.indexCount == 6 &&
                r.color == c) {
                return &r;
            }
        }
        return nullptr;
    }
};

} // namespace rendertest
