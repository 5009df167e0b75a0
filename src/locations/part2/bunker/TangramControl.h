#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {
class SpriteRenderer;
}

namespace game {

class ItemDefClick;
class TangramGame;

// The tangram's pages, its board and the picture the finished figure reveals.
class TangramControl : public plat::Component {
public:
    static constexpr const char* POS = "_P";
    static constexpr float REVEAL_DURATION = 3.0f;

    plat::Handle<TangramGame> game;
    plat::Handle<plat::SpriteRenderer> alienImage;
    plat::Handle<ItemDefClick> FF_alien;
    std::vector<plat::Handle<plat::GameObject>> maps;
    plat::Handle<plat::GameObject> mapSwiper;
    plat::Handle<plat::GameObject> boardClicker;
    int mapIndex = 0;

    void onStarted() override;
    void openMap(int index);
    void updateClickers();
    void OnGameFinished();
    // Bound in the scene.
    void mapSwiped();
    void openGame();
    void imageCollected();
    void closeGame();
};

} // namespace game
