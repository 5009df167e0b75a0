#include "locations/code_items/festival/FestivalCodeItemScene.h"

#include "interaction/layout/LocationLayout.h"
#include "interaction/layout/LocationLayoutDir.h"

#include <cmath>
#include <string>

namespace game {

std::filesystem::path festivalCodeItemLayoutPath() {
    return locationLayoutDir() / "code_items" / "festival" / "ci_festival.json";
}

CI_LevelDescriptorFest::Text festivalSnakeLevel(const LocationLayout& layout, int level) {
    const std::string key = "level" + std::to_string(level);
    return {layout.tunableText(key + "Board"), layout.tunableText(key + "Snakes"),
            static_cast<int>(std::lround(layout.tunable(key + "Target"))),
            layout.tunableText(key + "TargetCells")};
}

} // namespace game
