/*
 * Keeps a piece's turn and its light apart: ShowState sets the angle, Activate swaps the sprite,
 * and clicked sets neither itself but hands the piece to the listeners of OnClicked.
 */
#include "locations/part3/tunnel/MiniGameElement.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

bool MiniGameElement::IsInCorrectState() const {
    // Wraps the list in a temporary Element so the piece and the board judge by the same rule.
    return TunnelLightRules::isRight({correctStates}, _currentState);
}

void MiniGameElement::SetUp(int index, ElementState state) {
    _index = index;
    ShowState(state);
}

void MiniGameElement::ShowState(ElementState state) {
    _currentState = state;
    UpdateState();
}

void MiniGameElement::UpdateState() {
    plat::GameObject* turning = rotatingTr.get();
    const auto k = static_cast<std::size_t>(_currentState);
    // A negative state would become a huge index and is rejected with those past the table; the
    // old angle then stays.
    if (!turning || k >= statesData.size()) {
        return;
    }
    turning->transform().setLocalEulerAngles({0.0f, 0.0f, statesData[k].rotation});
}

void MiniGameElement::Activate(bool isActive) {
    _lit = isActive;
    if (plat::SpriteRenderer* sr = rotatingSr.get()) {
        sr->setSprite(isActive ? activeState : passiveState);
    }
}

void MiniGameElement::clicked() {
    ItemDefClick::clicked();
    OnClicked.invoke(*this);
}

} // namespace game
