#pragma once

namespace plat {
class Engine;
}

namespace game {

class CollectHintFX;

// The hint-collect effect's template, inactive: its own canvas over the bar and the dialogs.
class CollectHintFXBuilder {
public:
    static constexpr int kSortingOrder = 60;

    static CollectHintFX& build(plat::Engine& e);
};

} // namespace game
