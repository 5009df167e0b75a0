/*
 * Runs the closing lie detector sequence as a chain of coroutines. activate opens the detector and
 * starts lastElementWorking, which waits for tonometerMoved and then goes through ANSWERS, pairing
 * each entry with the question text at the same index. Each answer is played by oldManAnswers, and
 * the next question starts only after that routine ends. The graph mode, the switch flash and the
 * labels are reset along the way, so one answer leaves nothing behind for the next.
 */
#include "locations/part2/interrogation/ItemLastInterrogation.h"

#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "core/texts/LocalExtension.h"
#include "core/texts/LocationSpecificText.h"
#include "interaction/anim/Fade.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part2/interrogation/InterrogationSounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

namespace {
const plat::Color kGreen{0.0f, 0.8f, 0.0f, 1.0f};
const plat::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
} // namespace

void ItemLastInterrogation::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    sounds_ = loc ? loc->GetLocationSounds<InterrogationSounds>() : nullptr;
    setShown(detectorOpened, false);
    setShown(detectorClosed, true);
    setShown(tonometer, false);
    isTonometerMoved_ = false;
    // Transparent from the start, so the switch light stays unseen until changeCardioGraph flashes
    // it.
    if (plat::SpriteRenderer* fx = switchFX.get()) {
        fx->setColor({0.0f, 0.0f, 0.0f, 0.0f});
    }
    for (const auto* cloud : {&questionNarrative, &oldManNarrative}) {
        if (NarrativeCloud* c = cloud->get()) {
            c->CloseNarrative();
        }
    }
    hideLabels();
}

void ItemLastInterrogation::activate() {
    setShown(detectorOpened, true);
    setShown(detectorClosed, false);
    if (plat::GameObject* t = tonometer.get()) {
        t->setActive(true);
        // Only y changes: the tonometer is put at tonometerDownPos first and then rises to
        // tonometerOriginPos, keeping the x and z it has in the scene.
        glm::vec3 p = t->transform().localPosition();
        t->transform().setLocalPosition({p.x, tonometerDownPos, p.z});
        engine().tweens().moveLocalY(*t, tonometerOriginPos, TONOMETER_RISE_DUR).setEase(plat::Ease::Linear);
    }
    playClip(skAnim, idle, true);
    changeCardioGraph(noneSt, true);
    startRoutine(lastElementWorking());
}

// Sets the monitor's mode and flashes the switch light in green or red. The mode is an integer
// shader property, so graphState has to be one of the St constants.
void ItemLastInterrogation::changeCardioGraph(int graphState, bool greenSwitch) {
    if (plat::SpriteRenderer* fx = switchFX.get()) {
        // A fade left from an earlier call would keep lowering the alpha of the new colour, so it
        // is stopped before the colour is set to full alpha.
        engine().tweens().killTweensOf(*fx);
        fx->setColor(greenSwitch ? kGreen : kRed);
        fade(*fx, 0.0f, SWITCH_FADE_DUR);
    }
    if (plat::SpriteRenderer* monitor = cardioMonitor.get()) {
        monitor->material().setInt(ModeID, graphState);
    }
}

void ItemLastInterrogation::tonometerMoved() {
    playClip(skAnim, idle_ton, true);
    isTonometerMoved_ = true;
    SoundManager::shared().PlaySound(detectorAudioSource.get(), sounds_ ? sounds_->detectorSwitchOn : nullptr,
                                     false, 0.0f);
}

plat::Routine ItemLastInterrogation::lastElementWorking() {
    // Waits on a flag and not on an event, so the sequence also goes on if the tonometer was moved
    // before the routine got here.
    co_await plat::WaitUntil{[this] { return isTonometerMoved_; }};
    // Without texts the strings are empty, but the questions, answers and final callback still
    // run.
    const LocationSpecificText* texts = locSpecTexts;
    const std::array<plat::LocalizedString, 3> questions{texts ? texts->question_1 : plat::LocalizedString{},
                                                         texts ? texts->question_2 : plat::LocalizedString{},
                                                         texts ? texts->question_3 : plat::LocalizedString{}};
    // By ANSWERS, the first reply is a no shown as false, the second a yes shown as false, the
    // third a no shown as true.
    for (std::size_t i = 0; i < ANSWERS.size(); ++i) {
        changeCardioGraph(defSt, true);
        playClip(skAnim, idle_ton, true);
        if (NarrativeCloud* q = questionNarrative.get()) {
            co_await q->ShowWaitForClose(LocalExtension::ConvertToNarrative(questions[i]));
        }
        // Awaited so that the answer's cloud is closed and its labels are hidden before the next
        // question resets the graph.
        co_await oldManAnswers(ANSWERS[i].answersYes, ANSWERS[i].isItTrue);
    }
    playClip(skAnim, idle_ton, true);
    changeCardioGraph(defSt, true);
    // Reached only after the last answer has ended; this is what reports the whole element as
    // complete.
    lastActionCompletedCallback.invoke(true);
}

// answersYes picks the animation, voice and text, while isItTrue picks the label, light, detector
// sound and graph. The two are independent: a spoken no can light either label.
plat::Routine ItemLastInterrogation::oldManAnswers(bool answersYes, bool isItTrue) {
    playClip(skAnim, answersYes ? yeap : nope, true);
    const LocationSpecificText* texts = locSpecTexts;
    const plat::LocalizedString answer =
        texts ? (answersYes ? texts->yes : texts->no) : plat::LocalizedString{};
    SoundManager& sm = SoundManager::shared();
    sm.PlaySound(oldManAudioSource.get(),
                 sounds_ ? (answersYes ? sounds_->oldManSayingYesSound : sounds_->oldManSayingNoSound)
                         : nullptr,
                 false, 0.0f);
    setShown(isItTrue ? trueLabel : falseLabel, true);
    if (plat::SpriteRenderer* light = (isItTrue ? trueLabelLight : falseLabelLight).get()) {
        // The blink loops without end, so the previous one is killed before its reference is
        // replaced; otherwise nothing could stop it later.
        labelBlink_.kill();
        light->setColor(plat::Color::white());
        labelBlink_ = fade(*light, 0.0f, LABEL_BLINK_DUR).setLoops(-1, plat::LoopType::Yoyo);
    }
    sm.PlaySound(detectorAudioSource.get(),
                 sounds_ ? (isItTrue ? sounds_->detectorTrue : sounds_->detectorFalse) : nullptr, false,
                 0.0f);
    changeCardioGraph(isItTrue ? trueAnsSt : falseAnsSt, isItTrue);
    if (NarrativeCloud* c = oldManNarrative.get()) {
        co_await c->ShowWaitForClose(LocalExtension::ConvertToNarrative(answer));
    }
    // The label stays lit while the cloud is open and goes out once it closes.
    hideLabels();
}

void ItemLastInterrogation::hideLabels() {
    labelBlink_.kill();
    setShown(trueLabel, false);
    setShown(falseLabel, false);
}

} // namespace game
