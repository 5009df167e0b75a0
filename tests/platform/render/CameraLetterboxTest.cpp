/*
 * Checks how a window of any size maps to the 16:9 game area inside it, first as plain rectangle
 * arithmetic, then through the render layout and the camera. Window y runs down from the top while
 * game y runs up from the bottom of the area, so the mapping shifts and flips but does not scale.
 * A new output size takes effect at a layout refresh or a frame step, which is why one of these
 * comes before the values are read.
 */
#include "platform/render/Letterbox.h"
#include "RenderFixture.h"

namespace {

using rendertest::RenderFixture;

struct BoxCase {
    glm::ivec2 window;
    plat::PixelRect area;
};

// The height is rounded to nearest and the bar offset down: 1000 wide gives 562.5, so 563, and
// (1000 - 563) / 2 = 218.5 becomes 218. A 1 x 1 window still gets one pixel, and a zero or
// negative side gives an empty area.
TEST(LetterboxTest, GameAreaIsTheLargestCentredSixteenByNine) {
    const std::vector<BoxCase> cases = {
        {{1280, 720}, {0, 0, 1280, 720}},
        {{1920, 1080}, {0, 0, 1920, 1080}},
        {{2000, 720}, {360, 0, 1280, 720}},
        {{1281, 720}, {0, 0, 1280, 720}},
        {{800, 600}, {0, 75, 800, 450}},
        {{1000, 1000}, {0, 218, 1000, 563}},
        {{720, 1280}, {0, 437, 720, 405}},
        {{1, 1}, {0, 0, 1, 1}},
        {{0, 0}, {0, 0, 0, 0}},
        {{-5, 100}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
        const plat::PixelRect r = plat::Letterbox::fit(c.window);
        EXPECT_EQ(r.x, c.area.x);
        EXPECT_EQ(r.y, c.area.y);
        EXPECT_EQ(r.w, c.area.w);
        EXPECT_EQ(r.h, c.area.h);
    }
}

class CameraLetterboxTest : public RenderFixture {};

TEST_F(CameraLetterboxTest, WindowPixelsMapToGamePixelsAndBack) {
    struct Case {
        glm::ivec2 output;
        glm::vec2 window;
        glm::vec2 game;
    };
    // The point (100, 360) lies in the left bar of a 2000 x 720 window and maps to x 100 - 360 =
    // -260: positions outside the area are not clamped.
    const std::vector<Case> cases = {
        {{1280, 720}, {0, 720}, {0, 0}},        {{1280, 720}, {1280, 0}, {1280, 720}},
        {{2000, 720}, {360, 720}, {0, 0}},      {{2000, 720}, {1640, 0}, {1280, 720}},
        {{2000, 720}, {100, 360}, {-260, 360}}, {{800, 600}, {400, 300}, {400, 225}},
        {{800, 600}, {0, 75}, {0, 450}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.output.x << "x" << c.output.y);
        nb.setOutputSize(c.output);
        rs.refreshLayout();
        EXPECT_EQ(rs.screenToGame(c.window), c.game);
        EXPECT_EQ(rs.gameToScreen(c.game), c.window);
    }
}

// Notes the camera's size from inside onFrame, which shows whether it was updated before game code
// ran in that step. The pointer must be set before the first step, as onFrame uses it unchecked.
class SizeReader : public plat::Component {
public:
    plat::Camera* cam = nullptr;
    glm::vec2 seen{0};
    void onFrame() override { seen = cam->pixelSize(); }
};

TEST_F(CameraLetterboxTest, CamerasTakeTheGameAreaSizeEachFrame) {
    nb.setOutputSize({1000, 1000});
    auto& reader = e.createObject("reader").addComponent<SizeReader>();
    reader.cam = &cam;
    h.step();
    EXPECT_EQ(reader.seen, glm::vec2(1000, 563)); // already in the frame's game code
    EXPECT_EQ(cam.pixelSize(), glm::vec2(1000, 563));
    EXPECT_NEAR(cam.aspect(), 1000.0f / 563.0f, 1e-5f);
    nb.setOutputSize({1920, 1080});
    h.step();
    EXPECT_EQ(cam.pixelSize(), glm::vec2(1920, 1080));
}

TEST_F(CameraLetterboxTest, ConversionsRoundTripAndHitTheEdges) {
    cam.transform().setPosition({3, -2, -10});
    cam.setOrthographicSize(4);
    h.step();
    // The orthographic size is half the visible height, so the view runs from y -6 to 2 and 7.11
    // units either side of x 3.
    const float hw = 4.0f * 16.0f / 9.0f;
    EXPECT_NEAR(cam.worldToScreenPoint({3, -2, 0}).x, 640, 1e-3f);
    EXPECT_NEAR(cam.worldToScreenPoint({3, -2, 0}).y, 360, 1e-3f);
    EXPECT_NEAR(cam.worldToScreenPoint({3 + hw, 2, 0}).x, 1280, 1e-3f);
    EXPECT_NEAR(cam.worldToScreenPoint({3 + hw, 2, 0}).y, 720, 1e-3f);
    EXPECT_NEAR(cam.worldToViewportPoint({3 - hw, -6, 0}).x, 0, 1e-5f);
    for (glm::vec3 w : {glm::vec3{0, 0, 0}, glm::vec3{-7.5f, 3.25f, 0}, glm::vec3{100, -40, 0}}) {
        const glm::vec3 s = cam.worldToScreenPoint(w);
        const glm::vec3 back = cam.screenToWorldPoint({s.x, s.y, 0});
        EXPECT_NEAR(back.x, w.x, 1e-3f);
        EXPECT_NEAR(back.y, w.y, 1e-3f);
        const glm::vec3 v = cam.screenToViewportPoint(s);
        EXPECT_NEAR(cam.viewportToScreenPoint(v).x, s.x, 1e-3f);
        EXPECT_NEAR(cam.viewportToWorldPoint(cam.worldToViewportPoint(w)).y, w.y, 1e-3f);
    }
    // A window click lands on the world point drawn under it, bars included.
    nb.setOutputSize({2000, 720});
    h.step();
    auto& sr = sprite("target", {5, 1, 0});
    h.step();
    const auto* fill = fillOf(sr.finalColor());
    ASSERT_NE(fill, nullptr);
    // At 720 / 8 = 90 pixels per unit, world (5, 1) is game pixel (820, 630) and window pixel
    // (1180, 90), with the 360 pixel bar included.
    const glm::vec2 clickWindow = (fill->min + fill->max) * 0.5f;
    const glm::vec2 game = rs.screenToGame(clickWindow);
    const glm::vec3 world = cam.screenToWorldPoint({game.x, game.y, 0});
    EXPECT_NEAR(world.x, 5, 1e-3f);
    EXPECT_NEAR(world.y, 1, 1e-3f);
}

} // namespace
