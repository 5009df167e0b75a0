#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace plat {
class GameObject;
}

namespace game {

class ClickCatcher;
class DragSlot;
class ItemDragToSlots;
class MiniGameUI;
class NotebookRules;

// The library's notebook: a click zooms it up and fades in its loose pieces, which the player drops
// into its slots; the page is whole when each slot holds its own piece. The overlay's hint moves
// one piece home, one piece per paid hint: a press while a hint piece is still moving is free and
// moves nothing.
class NotebookGame : public plat::Component {
public:
    static constexpr float ZOOM_DURATION = 1.0f;

    glm::vec3 zoomedPos{0.0f};
    float zoomedScale = 1.0f;
    glm::vec3 originPos{0.0f};
    float originScale = 1.0f;
    std::vector<plat::Handle<ItemDragToSlots>> items;
    std::vector<plat::Handle<DragSlot>> slots;
    float hintMoveDuration = 1.0f;
    plat::Handle<MiniGameUI> miniUi;
    plat::Handle<plat::GameObject> blocker;
    plat::Action<> OnGameOver;

    bool isOpened() const { return isOpened_; }
    bool isSolved() const { return isSolved_; }
    bool isHintMoving() const { return hintMoving_; }

    void onStarted() override;
    void clicked();
    void open();
    void close(std::function<void()> onClosed = {});
    void itemPlacedInSlot();
    void OnHintClicked();

private:
    NotebookRules rules() const;
    void fadePieces(bool in);
    void hintMoveEnded(plat::Handle<ItemDragToSlots> piece);

    plat::Handle<ClickCatcher> clickCatcher_;
    bool isOpened_ = false;
    bool isSolved_ = false;
    bool hintMoving_ = false;
};

} // namespace game
