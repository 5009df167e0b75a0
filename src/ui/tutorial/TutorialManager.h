#pragma once

namespace game {

// The first location's guided tutorial.
class TutorialManager {
public:
    static constexpr const char* IS_TUT_SHOWN_KEY = "is_tut_sjown_key";
    static bool isTutShown();
    static void resetSingleton() {}
};

} // namespace game
