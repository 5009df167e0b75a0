/*
 * Runs the lizard and the patient as two clip-driven characters. A click on the lizard eats the
 * closest fly in reach, plays a miss, or starts the fall once the fly list is empty; the end of
 * that clip then picks the next one and reopens the clicker or enables the pills. The fly list
 * doubles as the progress, since both the fall and the pills wait for it to be empty. The
 * patient's clips change through the medicine and zzCollected handlers.
 */
#include "locations/part2/mental_hospital/LizardControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/HospitalFly.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <limits>

namespace game {

// State 2, for example, gives "2_idle", "2_middle_lose" and "2_top_attack"; four states of five
// clips plus the two fall clips make 22. The points are spelled out again because a static method
// cannot read the per-object CATCH_POS_PREF, so the two lists must stay equal.
std::vector<std::string> LizardControl::lizardClips() {
    std::vector<std::string> clips{FALL, FALL_IDLE};
    const std::array<const char*, 3> points{"_top", "_middle", "_bottom"};
    for (int state = 1; state <= STATES_COUNT; ++state) {
        const std::string s = std::to_string(state);
        clips.push_back(s + IDLE);
        clips.push_back(s + LOSE);
        for (const char* point : points) {
            clips.push_back(s + point + CATCH);
        }
    }
    return clips;
}

void LizardControl::onStarted() {
    if (plat::SkeletonAnimation* lizard = lizardAnim.get()) {
        lizardClicker_ = lizard->gameObject().getComponent<ClickCatcher>();
        lizard->setAnimation(0, std::to_string(curStateIndex_) + IDLE, true);
        lizardClips_.onEvery(*lizard, [this](const plat::TrackEntry& e) { lizardAnimEnded(e); });
        plat::Handle<LizardControl> self(this);
        lizard->onEvent.add([self](plat::TrackEntry& e, const plat::SkeletonEvent& ev) {
            if (self) {
                self->OnLizardEvent(e, ev);
            }
        });
    }
    // The reach is measured once, at the start. Without an area both corners stay at zero, and no
    // position passes the strict comparisons in inCatchArea.
    if (const plat::SpriteRenderer* area = detectFlyArea.get()) {
        const glm::vec3 centre = area->transform().position();
        const glm::vec3 half = area->bounds().extents;
        topRight_ = glm::vec2(centre) + glm::vec2(half);
        bottomLeft_ = glm::vec2(centre) - glm::vec2(half);
    }
    if (plat::SkeletonAnimation* patient = patientAnim.get()) {
        patient->setAnimation(0, PAT_IDLE, true);
        patientClips_.onEvery(*patient, [this](const plat::TrackEntry& e) { patientAnimEnded(e); });
    }
    setShown(zzFind, false);
}

bool LizardControl::inCatchArea(glm::vec3 p) const {
    return p.x > bottomLeft_.x && p.x < topRight_.x && p.y > bottomLeft_.y && p.y < topRight_.y;
}

void LizardControl::enableClicker(bool enable) {
    if (ClickCatcher* c = lizardClicker_.get()) {
        c->enableInteraction(enable);
    }
}

void LizardControl::lizardClicked() {
    if (fallen_) {
        return;
    }
    int bestFly = -1;
    int bestPoint = -1;
    // Each fly in reach is measured against each catch point, and the closest pair names both the
    // fly to eat and the snap to play; on a tie the earlier pair stays.
    float best = std::numeric_limits<float>::max();
    for (int f = 0; f < static_cast<int>(flies.size()); ++f) {
        const HospitalFly* fly = flies[f].get();
        if (!fly) {
            continue;
        }
        const glm::vec3 p = fly->transform().position();
        if (!inCatchArea(p)) {
            continue;
        }
        for (int c = 0; c < static_cast<int>(fliesCatchPoints.size()); ++c) {
            const plat::GameObject* point = fliesCatchPoints[c].get();
            if (!point) {
                continue;
            }
            const float d = glm::distance(p, point->transform().position());
            if (d < best) {
                best = d;
                bestFly = f;
                bestPoint = c;
            }
        }
    }
    if (bestFly >= 0) {
        // eatFly has to run before the state moves on: a snap in state 2 at the bottom point plays
        // "2_bottom_attack", and its end then reads state 3 and plays "3_idle". The clamp holds
        // the state at 4, the last one with clips.
        enableClicker(false);
        eatFly(bestFly, bestPoint);
        curStateIndex_ = std::clamp(curStateIndex_ + 1, 1, STATES_COUNT);
        return;
    }
    enableClicker(!flies.empty());
    if (!flies.empty()) {
        playClip(lizardAnim, std::to_string(curStateIndex_) + LOSE, false);
        return;
    }
    fallen_ = true;
    playClip(lizardAnim, FALL, false);
    SoundManager::PlaySound(lizardFallSound, 1.0f);
}

void LizardControl::eatFly(int flyInd, int posInd) {
    if (HospitalFly* fly = flies[flyInd].get()) {
        fly->gameObject().setActive(false);
    }
    // Erasing shifts the later flies down, so flyInd means nothing after this.
    flies.erase(flies.begin() + flyInd);
    playClip(lizardAnim, std::to_string(curStateIndex_) + CATCH_POS_PREF[posInd] + CATCH, false);
}

void LizardControl::lizardAnimEnded(const plat::TrackEntry& entry) {
    const std::string& name = entry.animationName();
    // These names start with a state number, so the suffix is searched for; the fall has one fixed
    // name and is compared whole.
    if (name.find(CATCH) != std::string::npos || name.find(LOSE) != std::string::npos) {
        playClip(lizardAnim, std::to_string(curStateIndex_) + IDLE, true);
        enableClicker(true);
    } else if (name == FALL) {
        playClip(lizardAnim, FALL_IDLE, true);
        lizardClips_.clear();
        if (ItemDefDrag_2* pills = medicineRight.get()) {
            pills->enableInteraction(flies.empty());
        }
    }
}

void LizardControl::patientAnimEnded(const plat::TrackEntry& entry) {
    if (entry.animationName() == PAT_CRY) {
        playClip(patientAnim, PAT_IDLE, true);
    }
}

void LizardControl::OnLizardEvent(const plat::TrackEntry&, const plat::SkeletonEvent& event) {
    SoundManager::PlaySound(event.name == "catch" ? lickSound : gulpSound, EVENT_VOLUME);
}

void LizardControl::medicineGiven() {
    isZZEnabled_ = true;
    setShown(zzFind, true);
    setSpriteShown(zzFind, false); // the sleeping patient's clip draws the sign
    playClip(patientAnim, PAT_SLEEP_SIGN, true);
    SoundManager::PlaySound(manYawning, 1.0f);
}

void LizardControl::wrongMedicineGiven() {
    // Once he sleeps, crying must not replace the sleep clip, because patientAnimEnded would then
    // lead him back to idle.
    if (isZZEnabled_) {
        return;
    }
    playClip(patientAnim, PAT_CRY, true);
    SoundManager::PlaySound(manCrying, 1.0f);
}

void LizardControl::zzCollected() {
    playClip(patientAnim, PAT_SLEEP_NO_SIGN, true);
}

} // namespace game
