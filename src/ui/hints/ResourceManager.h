#pragma once

namespace game {

class Location;

// The hint and skip counts. Stand-in until the counts step: no hint is ever used.
class ResourceManager {
public:
    static bool IsHintUsedFor(const Location* location, int itemIndex) {
        (void)location;
        (void)itemIndex;
        return false;
    }
    static void ResetSingleton() {}
};

} // namespace game
