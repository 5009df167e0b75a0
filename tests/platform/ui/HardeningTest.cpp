/*
 * Checks that UI setters reject non-finite numbers and that a row of progress dots follows its
 * index and reports taps. The first test puts several components on one object and runs them
 * through a table of setter and getter pairs, so a new float property needs only one more row. The
 * second drives the dots through the fixture's pointer, first with clicks off and then on.
 */
#include "platform/log/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DotProgressView.h"
#include "platform/ui/DragScroll.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "UiFixture.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

class HardeningTest : public test::UiFixture {};

// Every setter fed NaN or an infinity logs, and the value stays as it was.
TEST_F(HardeningTest, NonFiniteValuesAreTurnedAwayAndNothingChanges) {
    auto& img = image("img", {500, 500}, {100, 100});
    auto& go = img.gameObject();
    auto& group = go.addComponent<plat::CanvasGroup>();
    auto& text = go.addComponent<plat::Text>();
    auto& bar = go.addComponent<plat::Scrollbar>();
    auto& scroller = go.addComponent<plat::DragScroll>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Pairs a setter with the getter that reads back the same value. For setters taking several
    // numbers, only the component under test gets the bad value and the others stay finite.
    struct Case {
        const char* what;
        std::function<void(float)> set;
        std::function<float()> get;
    };
    const Case cases[] = {
        {"colour",
         [&](float v) {
             img.setColor({v, 0, 0, 1});
         },
         [&] { return img.color().r; }},
        {"group alpha", [&](float v) { group.setAlpha(v); }, [&] { return group.alpha(); }},
        {"font size", [&](float v) { text.setFontSize(v); }, [&] { return text.fontSize(); }},
        {"line spacing", [&](float v) { text.setLineSpacing(v); }, [&] { return text.lineSpacing(); }},
        {"best fit", [&](float v) { text.setBestFit(true, v, 40); }, [&] { return text.bestFitMin(); }},
        {"scrollbar value", [&](float v) { bar.setValue(v); }, [&] { return bar.value(); }},
        {"scrollbar size", [&](float v) { bar.setSize(v); }, [&] { return bar.size(); }},
        {"scroll position", [&](float v) { scroller.setPosition(v); }, [&] { return scroller.position(); }},
        {"scroll pixels", [&](float v) { scroller.setPixelsPerItem(v); },
         [&] { return scroller.pixelsPerItem(); }},
        {"drag threshold", [&](float v) { ui->setDragThreshold(v); }, [&] { return ui->dragThreshold(); }},
        {"canvas match", [&](float v) { canvas->setMatchWidthOrHeight(v); },
         [&] { return canvas->matchWidthOrHeight(); }},
        {"reference",
         [&](float v) {
             canvas->setReferenceResolution({v, 1080});
         },
         [&] { return canvas->referenceResolution().x; }},
        {"fill", [&](float v) { img.setFillAmount(v); }, [&] { return img.fillAmount(); }},
    };
    for (const auto& c : cases) {
        // Both infinities are tried as well as NaN, since a range clamp could quietly turn an
        // infinity into a limit instead of refusing it.
        for (float bad : {nan, inf, -inf}) {
            const float before = c.get();
            // Cleared before each call, so that a message left by an earlier row cannot satisfy
            // the log check below.
            plat::Log::clearRecent();
            c.set(bad);
            // Exact comparison is right here because the value must be untouched. It also catches
            // a stored NaN, which compares unequal to everything.
            EXPECT_EQ(c.get(), before) << c.what;
            EXPECT_TRUE(plat::Log::contains("turned away")) << c.what;
        }
    }
    int scrolled = 0;
    // Attached after the table has run, so the counter sees only the two scrollTo calls: one with
    // a bad target, one with a bad duration.
    scroller.setOnValueChanged([&](float) { ++scrolled; });
    scroller.scrollTo(nan, 1.0f);
    scroller.scrollTo(2.0f, inf);
    // A scroll that had started would report during these frames.
    h.step(5);
    EXPECT_EQ(scrolled, 0);
}

TEST_F(HardeningTest, DotsFollowTheActiveIndexAndReportClicks) {
    auto& go = e.createObject("dots", &canvas->gameObject());
    auto& dots = go.addComponent<plat::DotProgressView>();
    dots.setup(4);
    ASSERT_EQ(dots.count(), 4);
    dots.setActiveIndex(2);
    EXPECT_EQ(dots.dot(2)->getComponent<plat::Image>()->color(), plat::Color::white());
    EXPECT_LT(dots.dot(1)->getComponent<plat::Image>()->color().a, 1.0f);
    std::vector<int> clicked;
    // Four dots and three gaps make 4 * 20 + 3 * 12 = 116, so the row ends 58 right of centre and
    // the last dot's middle is 10 before that, at index 3.
    dots.onElementClicked.add([&](int i) { clicked.push_back(i); });
    // Dots of 20 with 12 between, centred on the canvas: the last at 960 + 48.
    tap({1008, 540});
    EXPECT_TRUE(clicked.empty()); // not clickable yet
    dots.setClickable(true);
    tap({1008, 540});
    EXPECT_EQ(clicked, (std::vector<int>{3}));
    dots.setup(2);
    // The count is read after a frame, so the check does not depend on surplus dots leaving the
    // tree within setup itself.
    h.step();
    EXPECT_EQ(go.transform().childCount(), 2u);
}

} // namespace
