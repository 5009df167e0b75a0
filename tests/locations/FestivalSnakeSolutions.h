#pragma once

#include <string>
#include <vector>

namespace test {

// One drag of a snake's end across the board: the snake, its head ('h') or tail ('t') and the
// cells the finger enters one after another ('U', 'D', 'L', 'R').
struct SnakeDrag {
    int snake = 0;
    bool head = true;
    std::string steps;
};

// The shortest ways through the festival's two snake levels, found by a search over their moves.
inline const std::vector<SnakeDrag>& festivalSnakeSolution(int level) {
    static const std::vector<SnakeDrag> level1{{1, true, "U"},  {1, false, "RRR"},  {2, true, "D"},
                                               {0, true, "D"},  {2, true, "DRRRD"}, {1, true, "UL"},
                                               {2, true, "DRR"}};
    static const std::vector<SnakeDrag> level2{
        {0, true, "ULLL"}, {3, false, "R"}, {2, true, "R"},  {3, false, "U"},   {2, true, "R"},
        {3, false, "U"},   {2, true, "R"},  {3, false, "U"}, {2, true, "RRD"},  {3, true, "DL"},
        {1, false, "RU"},  {1, true, "D"},  {0, false, "D"}, {1, true, "D"},    {0, false, "D"},
        {1, true, "L"},    {0, false, "L"}, {1, true, "L"},  {0, false, "LLL"}, {3, false, "UUULLLL"}};
    return level == 1 ? level1 : level2;
}

} // namespace test
