/*
 * Checks the colour rules of the plane puzzle without a scene: strokes go into paint() and
 * isSolved() is read at the end.
 */
#include "locations/new_year/store/PlanePaintingRules.h"

#include <gtest/gtest.h>

namespace {

using game::PlanePaintingRules;

// A plane of three areas: red wings, a blue body.
PlanePaintingRules plane() {
    return PlanePaintingRules({{.mustBeRed = true}, {.mustBeRed = false}, {.mustBeRed = true}});
}

TEST(PlanePaintingRulesTest, SolvedOnlyWhenEveryAreaHasItsColour) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, bool>> strokes; // area, red
        bool solved;
    };
    const Case cases[] = {
        {"nothing painted", {}, false},
        {"one area left", {{0, true}, {1, false}}, false},
        {"all right", {{0, true}, {1, false}, {2, true}}, true},
        {"any order", {{2, true}, {0, true}, {1, false}}, true},
        {"a wrong colour", {{0, true}, {1, true}, {2, true}}, false},
        {"repainted right", {{0, false}, {1, false}, {2, true}, {0, true}}, true},
        {"repainted wrong", {{0, true}, {1, false}, {2, true}, {1, true}}, false},
        {"a stroke outside the plane", {{0, true}, {1, false}, {3, true}, {-1, false}}, false},
    };
    for (const Case& c : cases) {
        // Every case gets a fresh plane, so no strokes carry over from the one before.
        PlanePaintingRules r = plane();
        for (const auto& [area, red] : c.strokes) {
            // The latest stroke on an area counts: area 0 painted blue and then red ends up right.
            // Areas 3 and -1 do not exist, and strokes there must leave area 2 unpainted.
            r.paint(area, red);
        }
        EXPECT_EQ(r.isSolved(), c.solved) << c.what;
    }
}

TEST(PlanePaintingRulesTest, APlaneWithoutAreasIsNeverSolved) {
    // A plain check of all areas would come out true on an empty list, so the empty plane needs
    // its own rule.
    EXPECT_FALSE(PlanePaintingRules({}).isSolved());
}

} // namespace
