#pragma once

#include "platform/scene/Component.h"

namespace plat {

class GameObject;

// Fades and locks a whole interface subtree: alpha multiplies every element below it,
// interactable false makes its buttons and toggles ignore clicks, blocksRaycasts false lets
// touches pass through the subtree.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float a); // clamped to [0, 1]; NaN turned away
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

    // Whether every enabled group from go up to the root is interactable.
    static bool interactableAt(const GameObject& go);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

} // namespace plat
