#pragma once

#include "locations/prequel/laboratory/ColorMixRules.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Color.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <optional>
#include <vector>

namespace plat {
class AudioSource;
class SkeletonAnimation;
class SpriteRenderer;
} // namespace plat

namespace game {

class ClickCatcher;
class ItemDefClick;
class MixingBottle;

// The colour mixing: five bottles brought to the table, then poured one by one into the flask.
// In their order the flask takes the win colour and is there to be found; in any other it
// explodes after the fifth and the bottles fill again.
class ColorsControl : public plat::Component {
public:
    static constexpr int BOTTLES_COUNT = ColorMixRules::BOTTLES_COUNT;
    static constexpr float POUR_DURATION = 1.0f;
    static constexpr const char* WATER_LVL_ID = "_P";
    static constexpr const char* BOOM = "idle";

    std::vector<plat::Handle<MixingBottle>> bottles; // in their pouring order
    plat::Handle<plat::SkeletonAnimation> boomAnim;
    plat::Handle<ClickCatcher> tableWithBottles;
    plat::Handle<ClickCatcher> darkBgCloser;
    plat::Handle<plat::SpriteRenderer> waterInFlask;
    plat::Handle<plat::SpriteRenderer> flask;
    plat::Handle<ItemDefClick> flaskFindable;
    plat::Color winColor;
    plat::Color failColor;
    plat::AudioClipRef pourWaterSound;
    plat::AudioClipRef rightColorSound;
    plat::AudioClipRef wrongColorSound;

    int bottleOnTableCounter = 0;
    bool isFlaskPouring = false;
    bool isGameOver = false;

    bool isSequenceBroken() const { return rules().isBroken(); }
    int bottleIndex() const { return rules().poured(); }
    plat::Color targetColor() const { return targetColor_; }
    float waterLevel() const;

    void onStarted() override;
    void bottlePlacedOnTable();
    void waterStartsPouringFromBottle(MixingBottle* bottle);
    void resetState();

private:
    ColorMixRules& rules();
    const ColorMixRules& rules() const;
    plat::Routine pour(plat::Handle<MixingBottle> bottle);
    plat::Routine explode();
    void setWaterLevel(float level);
    void closerOn(bool on);

    std::optional<ColorMixRules> rules_;
    plat::Color targetColor_;
    plat::Handle<plat::AudioSource> audioSource_;
    glm::vec2 waterFullScale_{1.0f};
};

} // namespace game
