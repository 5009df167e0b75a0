#include "locations/new_year/living_room/GiftBoxesRules.h"
#include "locations/new_year/living_room/PhotoSwapRules.h"
#include "locations/new_year/living_room/TrainRailsRules.h"

#include <gtest/gtest.h>

namespace {

using game::GiftBoxesRules;
using game::PhotoSwapRules;
using game::TetrisTileType;
using game::TrainRailsRules;
using Outcome = PhotoSwapRules::Outcome;

// A 2 x 2 photo: tile k's home is cell k; start[k] is the cell it lies in.
PhotoSwapRules photo(std::vector<int> start) {
    std::vector<PhotoSwapRules::Tile> tiles;
    for (std::size_t k = 0; k < start.size(); ++k) {
        const int home = static_cast<int>(k);
        tiles.push_back({{start[k] / 2, start[k] % 2}, {home / 2, home % 2}});
    }
    return PhotoSwapRules(std::move(tiles));
}

TEST(PhotoSwapRulesTest, ClicksSelectUnselectAndPairTiles) {
    struct Step {
        int tile;
        Outcome outcome;
        int other;
        int selectedAfter;
    };
    const std::vector<std::vector<Step>> plays{
        // A second click on the selected tile lets it go; no swap.
        {{2, Outcome::Selected, -1, 2}, {2, Outcome::Unselected, -1, -1}, {1, Outcome::Selected, -1, 1}},
        // Another tile pairs with the selected one; it stays selected until the swap is made.
        {{0, Outcome::Selected, -1, 0}, {3, Outcome::Swap, 0, 0}},
    };
    for (const auto& steps : plays) {
        PhotoSwapRules r = photo({3, 0, 1, 2});
        for (const Step& s : steps) {
            const PhotoSwapRules::Click c = r.click(s.tile);
            EXPECT_EQ(c.outcome, s.outcome) << "tile " << s.tile;
            EXPECT_EQ(c.other, s.other) << "tile " << s.tile;
            EXPECT_EQ(r.selected(), s.selectedAfter) << "tile " << s.tile;
        }
    }
}

TEST(PhotoSwapRulesTest, SwapsExchangeCellsAndTheWinNeedsEveryTileHome) {
    struct Case {
        std::vector<int> start;
        std::vector<std::pair<int, int>> swaps;
        bool solved;
        int firstOut;
    };
    const std::vector<Case> cases{
        {{3, 0, 1, 2}, {}, false, 0},
        // The layout's start: three swaps put it right.
        {{3, 0, 1, 2}, {{0, 1}, {1, 2}, {2, 3}}, true, -1},
        // Right tiles in the wrong order leave it scrambled.
        {{3, 0, 1, 2}, {{0, 3}, {3, 2}, {2, 1}}, false, 0},
        // A swap of two tiles already home breaks the picture.
        {{0, 1, 2, 3}, {{1, 2}}, false, 1},
        // Swapping back mends it.
        {{0, 1, 2, 3}, {{1, 2}, {2, 1}}, true, -1},
        {{1, 0, 2, 3}, {{0, 1}}, true, -1},
    };
    for (const Case& c : cases) {
        PhotoSwapRules r = photo(c.start);
        for (const auto& [a, b] : c.swaps) {
            r.click(a);
            r.click(b);
            r.swap(a, b);
            EXPECT_EQ(r.selected(), -1) << "nothing is selected after a swap";
        }
        EXPECT_EQ(r.isSolved(), c.solved);
        EXPECT_EQ(r.firstOutOfPlace(), c.firstOut);
    }
}

TEST(TrainRailsRulesTest, TheTrackIsWholeOnlyWithEveryRailInItsOwnGap) {
    using Piece = TrainRailsRules::Piece;
    struct Case {
        std::vector<Piece> pieces;
        int firstMisplaced;
    };
    const std::vector<Case> cases{
        {{{2, std::nullopt}, {0, std::nullopt}, {1, std::nullopt}}, 0},
        {{{2, 2}, {0, 0}, {1, std::nullopt}}, 2},
        // Any gap takes any rail, but a rail in another's gap stops the check there.
        {{{2, 2}, {0, 1}, {1, 0}}, 1},
        {{{2, 0}, {0, 2}, {1, 1}}, 0},
        // Placed in any order, the last right one completes it.
        {{{2, 2}, {0, 0}, {1, 1}}, -1},
        {{}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrainRailsRules::firstMisplaced(c.pieces), c.firstMisplaced);
        EXPECT_EQ(TrainRailsRules::isComplete(c.pieces), c.firstMisplaced < 0);
    }
}

GiftBoxesRules fourBoxes() {
    return GiftBoxesRules(
        {TetrisTileType::red, TetrisTileType::green, TetrisTileType::blue, TetrisTileType::purple});
}

TEST(GiftBoxesRulesTest, AColourLightsItsBoxTheFirstTimeOnly) {
    using T = TetrisTileType;
    struct Pass {
        std::vector<T> removed;
        std::vector<T> lit;
    };
    const std::vector<Pass> passes{
        {{T::green}, {T::green}},
        // Two new colours in one pass light both, in the pass's order.
        {{T::purple, T::red}, {T::purple, T::red}},
        // A colour already lit lights nothing again.
        {{T::green, T::red}, {}},
        // An empty cell's colour has no box.
        {{T::none}, {}},
        {{T::blue, T::green}, {T::blue}},
    };
    GiftBoxesRules r = fourBoxes();
    for (const Pass& p : passes) {
        EXPECT_EQ(r.light(p.removed), p.lit);
    }
    EXPECT_TRUE(r.allLit());
    EXPECT_EQ(r.litCount(), 4);
}

TEST(GiftBoxesRulesTest, ALostGamePutsEveryBoxOutUntilTheWin) {
    GiftBoxesRules r = fourBoxes();
    r.light({TetrisTileType::red, TetrisTileType::blue, TetrisTileType::green});
    r.clear();
    EXPECT_EQ(r.litCount(), 0);
    EXPECT_FALSE(r.isLit(TetrisTileType::red));
    EXPECT_EQ(r.light({TetrisTileType::red}), std::vector<TetrisTileType>{TetrisTileType::red});
}

TEST(GiftBoxesRulesTest, TheWinBeginsOnceAndFreezesTheBoxes) {
    // All lit, skipped with none lit, or skipped while the win of all four is pending.
    for (int lit : {4, 0, 2}) {
        GiftBoxesRules r = fourBoxes();
        const std::vector<TetrisTileType> all = r.boxes();
        r.light({all.begin(), all.begin() + lit});
        EXPECT_TRUE(r.beginWin()) << lit;
        EXPECT_FALSE(r.beginWin()) << "a skip pressed while the win is pending: " << lit;
        EXPECT_TRUE(r.isWon());
        r.clear();
        EXPECT_EQ(r.litCount(), lit) << "nothing goes out after the win";
        EXPECT_TRUE(r.light(all).empty()) << "nothing lights after the win";
    }
}

} // namespace
