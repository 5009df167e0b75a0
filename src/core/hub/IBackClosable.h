#pragma once

namespace game {

// Something open over the location that the back key closes before it leaves: a hint panel, a
// puzzle's offer, a puzzle board. Of several open at once the highest layer closes first.
class IBackClosable {
public:
    // Screen panels lie over the scene's offers, and those over the scene's boards.
    static constexpr int SCREEN_PANEL = 2;
    static constexpr int SCENE_OFFER = 1;
    static constexpr int SCENE_BOARD = 0;

    virtual ~IBackClosable() = default;
    virtual bool IsOpenForBack() const = 0;
    virtual int BackLayer() const = 0;
    virtual void CloseForBack() = 0;
};

} // namespace game
