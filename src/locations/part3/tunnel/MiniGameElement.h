#pragma once

#include "interaction/items/ItemDefClick.h"
#include "locations/part3/tunnel/StateData.h"
#include "locations/part3/tunnel/TunnelLightRules.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {
class SpriteRenderer;
}

namespace game {

// One turning piece of the light chain. A click turns it one state back; the puzzle owns the
// rules and answers with the state to show, so the piece only draws what the board says.
class MiniGameElement : public ItemDefClick {
public:
    static constexpr int TOTAL_STATE_COUNT = TunnelLightRules::TOTAL_STATE_COUNT;

    plat::Handle<plat::GameObject> rotatingTr;
    plat::Handle<plat::SpriteRenderer> rotatingSr;
    std::vector<StateData> statesData; // entry k describes state k
    plat::Sprite activeState;          // lit
    plat::Sprite passiveState;         // dark
    std::vector<ElementState> correctStates;

    // Raised after the base click: the puzzle steps the board and shows the answer.
    plat::Action<MiniGameElement&> OnClicked;

    int index() const { return _index; }
    ElementState currentState() const { return _currentState; }
    bool IsInCorrectState() const;

    void SetUp(int index, ElementState state);
    // Shows the state: the turn its statesData entry gives.
    void ShowState(ElementState state);
    void UpdateState();
    void Activate(bool isActive);
    bool isLit() const { return _lit; }

    void clicked() override;

private:
    int _index = 0;
    ElementState _currentState = ElementState::State_1;
    bool _lit = false;
};

} // namespace game
