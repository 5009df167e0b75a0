/*
 * Builds the language carousel on a canvas, fills it with the offered languages and checks how a
 * cell's look and its button depend on its distance from the middle. Scrolling moves the cells,
 * each cell restyles itself from its position, and a tap on the centred one runs the action stored
 * in its data, which switches the locale. The cells come from a pool, so a test asks for the one
 * showing a given index instead of holding on to a fixed cell.
 */
#include "platform/input/PointerInput.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragScroll.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/ContentDriver.h"
#include "support/Harness.h"
#include "support/ScreenChecks.h"
#include "ui/locale/LocaleCarouselBuilder.h"
#include "ui/locale/LocaleCarouselView.h"
#include "ui/locale/LocaleCell.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::LocaleCell;

// The language carousel on a dark panel, filled with every language the game offers; a tap on a
// language selects it, as the language dialog's buttons do.
class LocaleCarouselTest : public ::testing::Test {
protected:
    // The members are initialized in the order they stand in: e comes from h, and loc from e, so
    // this order must be kept.
    test::GameHarness h;
    plat::Engine& e = h.engine();
    plat::Localization& loc = e.system<plat::Localization>();
    game::LocaleCarouselView* carousel = nullptr;

    void SetUp() override {
        // The languages have to be loaded before the list is drawn up from loc below.
        h.initLocalization();
        auto& canvasGo = e.createObject("Canvas");
        canvasGo.addComponent<plat::Canvas>();
        auto& panel = e.createObject("Panel", &canvasGo);
        panel.addComponent<plat::Image>().setColor({0.16f, 0.12f, 0.09f, 1.0f});
        plat::RectTransform::of(panel).setSizeDelta({800.0f, 700.0f});
        carousel = &game::LocaleCarouselBuilder::build(e, panel, {700.0f, 640.0f});
        std::vector<game::LocaleItemData> data = game::LocaleItemData::available(loc);
        for (auto& d : data) {
            // The action is set on every item before the list is moved into the carousel. It
            // captures the fixture, which outlives the carousel's use of it within a test.
            d.OnClickedAction = [this](game::LocaleItemData& item) {
                loc.setSelectedLocale(item.localeCode);
            };
        }
        carousel->Setup(std::move(data));
        h.step();
    }
    // Walks the pool for a visible cell with this index. Visibility is tested too, because a
    // pooled cell that is not in use may still carry an index. Returns null when the language is
    // not on view.
    LocaleCell* showing(int index) const {
        for (const auto& c : carousel->pool()) {
            auto* cell = dynamic_cast<LocaleCell*>(c.get());
            if (cell && cell->IsVisible() && cell->Index == index) {
                return cell;
            }
        }
        return nullptr;
    }
    static float backing(const LocaleCell& c) { return c.bg->color().a; }
};

TEST_F(LocaleCarouselTest, TheCentredLanguageStandsOutAndTheOthersAreSmallerAndPlain) {
    ASSERT_GE(loc.availableLocales().size(), 3u);
    LocaleCell* first = showing(0);
    LocaleCell* second = showing(1);
    ASSERT_TRUE(first && second);
    const plat::LocaleInfo& firstLocale = loc.availableLocales()[0];
    EXPECT_EQ(first->gameObject().name(), "LocLine: " + firstLocale.code);
    EXPECT_EQ(first->localeNameTxt->text(), firstLocale.nativeName);
    // The backing's opacity is at its peak of 0.2 for a cell exactly in the middle.
    EXPECT_NEAR(backing(*first), 0.2f, 1e-4f);
    EXPECT_EQ(first->localeNameTxt->color(), first->selectedColor);
    EXPECT_FLOAT_EQ(first->localeNameTxt->fontSize(), LocaleCell::SELECTED_FONT_SIZE);
    // One cell and a gap below the middle: (200 + 10) / (2 x 320) of the way, past a fifth.
    EXPECT_FLOAT_EQ(backing(*second), 0.0f);
    EXPECT_EQ(second->localeNameTxt->color(), second->defColor);
    EXPECT_FLOAT_EQ(second->localeNameTxt->fontSize(), LocaleCell::DEFAULT_FONT_SIZE);
    // The list runs downwards and y grows upwards, so the second language has the smaller y.
    EXPECT_LT(second->transform().localPosition().y, first->transform().localPosition().y);
    EXPECT_TRUE(first->button->interactable());
    EXPECT_FALSE(second->button->interactable()); // scrolled to, not tapped
    EXPECT_SCREEN_OK(h);
}

// The Part's own marks along the carousel: the middle, a tenth and a fifth off it, and beyond.
TEST_F(LocaleCarouselTest, TheBackingColourAndSizeFollowTheDistanceFromTheMiddle) {
    struct Mark {
        float position;
        float backing;
        bool selected;
    };
    LocaleCell& cell = *showing(0);
    // The opacity falls by twice the distance from 0.5: at 0.46 it is 0.2 - 2 x 0.04 = 0.12, at
    // 0.55 it is 0.1, and from 0.6 on it is 0. The mark at 0.3 shows that it does not go below
    // zero. The selected look ends sooner, somewhere between 0.04 and 0.05 off the middle.
    for (const Mark m : {Mark{0.5f, 0.2f, true}, Mark{0.46f, 0.12f, true}, Mark{0.55f, 0.1f, false},
                         Mark{0.6f, 0.0f, false}, Mark{0.3f, 0.0f, false}}) {
        SCOPED_TRACE(m.position);
        cell.UpdatePosition(m.position);
        EXPECT_NEAR(backing(cell), m.backing, 1e-4f);
        EXPECT_EQ(cell.localeNameTxt->color(), m.selected ? cell.selectedColor : cell.defColor);
        EXPECT_FLOAT_EQ(cell.localeNameTxt->fontSize(),
                        m.selected ? LocaleCell::SELECTED_FONT_SIZE : LocaleCell::DEFAULT_FONT_SIZE);
        EXPECT_EQ(cell.button->interactable(), m.selected);
    }
}

// A flick up brings the next language to the middle, where it stands out; a tap on it runs its
// click action with its own data.
TEST_F(LocaleCarouselTest, AFlickBringsTheNextLanguageToTheMiddleAndATapChoosesIt) {
    auto& input = e.system<plat::PointerInput>();
    const glm::vec2 from = plat::RectTransform::of(showing(0)->gameObject()).screenRect().center();
    input.pointerPressed(from);
    h.step();
    // Eight moves of 6 make 48, far less than the 210 from one cell to the next, so the speed of
    // the movement has to carry the list on.
    for (int i = 1; i <= 8; ++i) {
        input.pointerMoved(from + glm::vec2(0.0f, 6.0f * static_cast<float>(i)));
        h.step();
    }
    input.pointerReleased(from + glm::vec2(0.0f, 48.0f)); // less than an item, but flicked
    h.runFor(0.5f);
    // The scroller counts in items, so 1 means that the second language has come to rest exactly
    // in the middle.
    EXPECT_FLOAT_EQ(carousel->Scroller()->position(), 1.0f);
    // The cell is looked up after the scroll, since the pool may show an index in another cell
    // than before.
    LocaleCell* next = showing(1);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->localeNameTxt->color(), next->selectedColor);
    EXPECT_FLOAT_EQ(next->localeNameTxt->fontSize(), LocaleCell::SELECTED_FONT_SIZE);
    EXPECT_FLOAT_EQ(showing(0)->localeNameTxt->fontSize(), LocaleCell::DEFAULT_FONT_SIZE);

    // The code is copied before the click so that the comparison does not hang on what the switch
    // does to the list.
    const std::string chosen = loc.availableLocales()[1].code;
    test::ContentDriver(h).click(next->gameObject());
    EXPECT_EQ(loc.selectedLocale().code, chosen);
    EXPECT_TRUE(plat::Log::contains("Clicked in cell: " + chosen));
    EXPECT_SCREEN_OK(h);
}

} // namespace
