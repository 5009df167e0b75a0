#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"
#include "platform/tween/TweenRef.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

class ItemDefClick;
class ItemDefDrag_2;
class ItemTotem;

// The totem: its two broken pieces brought back, its carved segments turned by swipes until each
// shows its face; whole again, it burns into one piece and goes back to its place to be taken.
class TotemControl : public plat::Component {
public:
    static constexpr const char* BURN_PROPERTY = "_P";
    static constexpr float BURN = 1.35f;
    static constexpr float BACKDROP_OUT = 0.5f;
    static constexpr float WOBBLE = 0.18f;
    static constexpr float BACK = 0.7f;
    static constexpr float SWAP = 0.2f;

    std::vector<int> finalState{0, 0, 0};
    plat::Handle<plat::GameObject> totemGameMain;
    plat::Handle<plat::GameObject> totemGameObj;
    plat::Handle<plat::SpriteRenderer> darkGameBg;
    plat::Handle<ItemDefClick> totemCollect;
    plat::Handle<ItemDefDrag_2> totemPart_Top;
    plat::Handle<ItemDefDrag_2> totemPart_Mid;
    plat::Handle<plat::SpriteRenderer> totemFull;
    std::vector<plat::Handle<ItemTotem>> items;
    glm::vec2 totemBackPos{0.0f};
    float totemBackScale = 1.0f;
    plat::SceneEvent<> OnTotemPartsCollected;
    plat::SceneEvent<> OnGameFinished;

    const std::vector<int>& state() const { return currentState; }
    bool isSolved() const { return _solved; }

    void onStarted() override;
    void OnItemSwiped(ItemTotem* segment);
    void CheckState();
    // Bound to the finish of both pieces.
    void OnTotemItemPlaced();
    plat::Routine MakeEffect();
    plat::Routine MakeRotation(float duration);
    plat::TweenRef MakeBurnTween(float duration);
    void PrintArray(const std::vector<int>& values) const;

private:
    int count = 0;
    std::vector<int> currentState;
    bool _solved = false;
};

} // namespace game
