/*
 * Adds animated showing and hiding to the safe base, with both poses set through plain fields.
 */
#pragma once

#include "interaction/goals/ItemSafeBase.h"

#include <functional>
#include <glm/glm.hpp>

namespace game {

// The wall safe's four-digit lock panel, flown in from the safe and back.
class SafeBunker : public ItemSafeBase {
public:
    static constexpr float DUR = 1.0f;

    // Factors for x and y alike. Initialize copies them into the vectors the tweens use, so a
    // later change has no effect until it runs again.
    float scaleHidden = 0.1f;
    float scaleShown = 1.0f;
    glm::vec2 posShown{0.0f};
    glm::vec2 posHidden{0.0f};

    glm::vec3 scaleShownValue() const { return scaleShownValue_; }
    glm::vec3 scaleHiddenValue() const { return scaleHiddenValue_; }

    void Initialize(Location* loc) override;
    void show(std::function<void()> completion);
    void hide(std::function<void()> completion) { hide(0.0f, std::move(completion)); }
    void hide(float delay, std::function<void()> completion);

private:
    glm::vec3 scaleShownValue_{1.0f};
    glm::vec3 scaleHiddenValue_{1.0f};
};

} // namespace game
