#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

#include <array>

namespace plat {
class AudioSource;
class SkeletonAnimation;
class SpriteRenderer;
} // namespace plat

namespace game {

class InterrogationSounds;
class NarrativeCloud;

// The lie detector: once the tonometer is on the old man's arm the sheriff asks his three
// questions, the old man answers each and the detector lights its true or false label and
// draws its heart graph in the answer's mode. After the third answer the location ends.
class ItemLastInterrogation : public ItemLastElementToFind {
public:
    static constexpr const char* ModeID = "_MODE";
    static constexpr const char* idle = "idle_1";
    static constexpr const char* idle_ton = "idle_2";
    static constexpr const char* yeap = "yeah";
    static constexpr const char* nope = "nope";
    static constexpr int noneSt = 0;
    static constexpr int defSt = 1;
    static constexpr int trueAnsSt = 2;
    static constexpr int falseAnsSt = 3;
    static constexpr float TONOMETER_RISE_DUR = 0.5f;
    static constexpr float SWITCH_FADE_DUR = 0.2f;
    static constexpr float LABEL_BLINK_DUR = 0.3f;

    // A question, the old man's answer and whether it is the truth.
    struct Answer {
        bool answersYes;
        bool isItTrue;
    };
    static constexpr std::array<Answer, 3> ANSWERS{{{false, false}, {true, false}, {false, true}}};

    plat::Handle<plat::GameObject> detectorOpened;
    plat::Handle<plat::GameObject> detectorClosed;
    plat::Handle<plat::GameObject> tonometer;
    float tonometerDownPos = 0.0f;
    float tonometerOriginPos = 0.0f;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::Handle<NarrativeCloud> questionNarrative;
    plat::Handle<NarrativeCloud> oldManNarrative;
    plat::Handle<plat::SpriteRenderer> cardioMonitor;
    plat::Handle<plat::SpriteRenderer> switchFX;
    plat::Handle<plat::GameObject> trueLabel;
    plat::Handle<plat::GameObject> falseLabel;
    plat::Handle<plat::SpriteRenderer> trueLabelLight;
    plat::Handle<plat::SpriteRenderer> falseLabelLight;
    plat::Handle<plat::AudioSource> oldManAudioSource;
    plat::Handle<plat::AudioSource> detectorAudioSource;

    bool isTonometerMoved() const { return isTonometerMoved_; }

    void Initialize(Location* loc) override;
    void activate() override;
    void changeCardioGraph(int graphState, bool greenSwitch);
    // Bound in the scene.
    void tonometerMoved();

private:
    plat::Routine lastElementWorking();
    plat::Routine oldManAnswers(bool answersYes, bool isItTrue);
    void hideLabels();

    InterrogationSounds* sounds_ = nullptr;
    bool isTonometerMoved_ = false;
    plat::TweenRef labelBlink_;
};

} // namespace game
