/*
 * Plays the closing scene as one long routine that waits in turn on clicks, tweens, talks and
 * camera moves. Initialize hides the actors and resets the flags; activate starts the routine
 * once. Click handlers and callbacks only set flags, which the routine polls, so an early signal
 * is not lost. Missing actors, texts or camera data skip their own step, but the waits for the
 * location's start, the mother's click and the last click must be met before the location is told
 * it is complete.
 */
#include "locations/part3/reunion/LastItem_Reunion.h"

#include "core/camera/CamFocusData.h"
#include "core/camera/CamFocuser.h"
#include "core/hub/GameManager.h"
#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "core/texts/ICharacterNarrative.h"
#include "core/texts/INarrativeCloud.h"
#include "core/texts/LocalExtension.h"
#include "core/texts/LocationSpecificText.h"
#include "interaction/items/ClickCatcher.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part3/reunion/PortalTimings.h"
#include "platform/anim/TrackEntry.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

#include <memory>

namespace game::Part_3::_13_Reunion {

namespace {

// A flag that a clip's end sets; shared, as the routine waiting on it may be gone by then.
std::shared_ptr<bool> endOf(plat::SkeletonAnimation& sk, const std::string& clip) {
    auto ended = std::make_shared<bool>(false);
    plat::TrackEntryRef entry = sk.setAnimation(0, clip, false);
    // With no usable entry no completion would ever come, so the flag starts out true and the
    // waiting routine goes straight on.
    if (entry && !entry->isEmpty()) {
        entry->onComplete.add([ended](plat::TrackEntry&) { *ended = true; });
    } else {
        *ended = true; // no such clip: nothing to wait for
    }
    return ended;
}

} // namespace

void LastItem_Reunion::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    // Without a manager or camera the focuser stays empty, and the camera moves in the final scene
    // are skipped.
    if (GameManager* gm = GameManager::shared(); gm && gm->mainCamera) {
        camFocuser = gm->mainCamera->gameObject().getComponent<CamFocuser>();
    }
    isMomClicked = false;
    isSheriffTalkedAtStart = false;
    isGameOverClicked = false;
    setShown(gameOverClick, false);
    setShown(momAnim, false);
    setShown(tolvanAnim, false);
    if (loc) {
        plat::Handle<LastItem_Reunion> self(this);
        // The flag bridges either order: activate may come before the location has started, and
        // the routine then waits for this callback.
        loc->locStartedCallback.add([self] {
            if (self) {
                self->isSheriffTalkedAtStart = true;
            }
        });
    }
    for (const auto& p : portals) {
        setShown(p, false);
    }
    for (const auto& l : lightnings) {
        setShown(l, false);
    }
}

void LastItem_Reunion::activate() {
    if (_pipelineStarted) {
        return; // the final scene runs once
    }
    _pipelineStarted = true;
    startRoutine(StartCluePipeline());
}

void LastItem_Reunion::OnMomClicked() {
    isMomClicked = true;
    if (plat::SkeletonAnimation* mom = momAnim.get()) {
        // Her catcher goes off with the first click, so it takes no more while she speaks.
        if (auto* catcher = mom->gameObject().getComponent<ClickCatcher>()) {
            catcher->enableInteraction(false);
        }
    }
    playClip(momAnim, MOM_SPEAKING, true);
}

void LastItem_Reunion::OsGameOverClicked() {
    isGameOverClicked = true;
}

void LastItem_Reunion::fadeMusic(float volume, bool thenStop) {
    plat::AudioSource* music = finalBgMusicAudioSource.get();
    if (!music) {
        return;
    }
    // The tween's callbacks hold a handle, not the raw pointer, so they do nothing if the source
    // goes away during the fade. With thenStop false the music plays on at the new volume.
    plat::Handle<plat::AudioSource> source(music);
    engine()
        .tweens()
        .to<float>(
            *music, [source] { return source ? source->volume() : 0.0f; },
            [source](const float& v) {
                if (source) {
                    source->setVolume(v);
                }
            },
            volume, MUSIC_FADE_TIME)
        .onComplete([source, thenStop] {
            if (thenStop && source) {
                source->stop();
            }
        });
}

plat::Routine LastItem_Reunion::StartCluePipeline() {
    // Nothing of the scene shows before the location's start has been reported.
    co_await plat::WaitUntil{[this] { return isSheriffTalkedAtStart; }};

    if (plat::SkeletonAnimation* mom = momAnim.get()) {
        mom->gameObject().setActive(true);
        mom->setAnimation(0, MOM_WALK, true);
        plat::TweenManager& tw = engine().tweens();
        // Move and scale run side by side for MOM_WALK_TIME, so waiting for the scale covers the
        // walk too.
        tw.moveLocal(mom->gameObject(), glm::vec3(momOutsidePos, 0.0f), MOM_WALK_TIME)
            .setEase(plat::Ease::Linear);
        // z stays 1: a flat scale would leave her no touch area.
        plat::TweenRef grow = tw.scale(mom->gameObject(), glm::vec3(momOutsideScale, 1.0f), MOM_WALK_TIME);
        grow.setEase(plat::Ease::Linear);
        co_await grow;
    }

    if (plat::AudioSource* music = finalBgMusicAudioSource.get()) {
        music->setVolume(MUSIC_VOLUME);
        SoundManager::shared().PlaySound(music, finalBgMusic, true, 0.0f);
    }
    // She can be clicked while still walking. Her speaking clip is then already on, and idle would
    // replace it; the wait below also passes at once.
    if (!isMomClicked) {
        playClip(momAnim, MOM_IDLE, true);
    }
    co_await plat::WaitUntil{[this] { return isMomClicked; }};

    CamFocuser* focuser = camFocuser.get();
    if (focuser && camOnMomData) {
        focuser->focusOnPosition(*camOnMomData, nullptr);
    }
    // Awaited, so the talk begins only after his run is over and the shared clip has started.
    co_await MoveTolvan();

    const LocationSpecificText* texts = locSpecTexts;
    if (INarrativeCloud* cloud = tolvanNarrative.get(); cloud && texts) {
        co_await cloud->ShowWaitForClose(LocalExtension::ConvertToNarrative(texts->tolvanExclaimsReunion));
    }

    fadeMusic(MUSIC_LOW_VOLUME, false);
    if (Location* loc = location(); loc && texts) {
        co_await loc->MakeConversation(momNarrative.get(), false, texts->sheriffMotherConversationReunion);
    }

    // The fade to silence is not awaited and runs while the camera travels back.
    fadeMusic(0.0f, true);
    if (focuser && camOnMomData) {
        // Turns the focuser's callback into something the routine can wait for. The flag is shared
        // so that a late callback still has a valid target if the routine has ended.
        auto back = std::make_shared<bool>(false);
        focuser->focusOnOriginPos(camOnMomData->focusAnimDuration, [back] { *back = true; });
        co_await plat::WaitUntil{[back] { return *back; }};
    }

    PortalTimings timings(engine().random(), portalDuration);
    for (int i = 0; i < static_cast<int>(portals.size()); ++i) {
        // Each portal runs as its own routine, so the next may open while earlier ones still play.
        // The timings set the gaps between starts, and finalWait holds the scene after the last.
        startRoutine(ShowPortal(i));
        co_await plat::WaitForSeconds{timings.nextGap()};
    }
    co_await plat::WaitForSeconds{timings.finalWait()};

    if (ICharacterNarrative* speech = ICharacterNarrative::Controller(); speech && texts) {
        co_await speech->ShowMonologWaitForClose(
            LocalExtension::ConvertToNarrative(texts->sheriffSpeaksAfterPortalReunion), nullptr);
    }
    co_await plat::WaitForSeconds{BEFORE_GAME_OVER_VIEW};

    if (focuser && camGameOverData) {
        auto there = std::make_shared<bool>(false);
        focuser->focusOnPosition(*camGameOverData, [there] { *there = true; });
        co_await plat::WaitUntil{[there] { return *there; }};
    }

    // The click target appears only after the camera has arrived, and completion is reported only
    // after it has been clicked.
    setShown(gameOverClick, true);
    co_await plat::WaitUntil{[this] { return isGameOverClicked; }};
    setShown(gameOverClick, false);
    lastActionCompletedCallback.invoke(true);
}

plat::Routine LastItem_Reunion::MoveTolvan() {
    plat::SkeletonAnimation* tolvan = tolvanAnim.get();
    plat::GameObject* spot = tolvanAnimAtMomPos.get();
    // Without him or his target spot the routine ends at once, and the scene goes on to the talk.
    if (!tolvan || !spot) {
        co_return;
    }
    tolvan->gameObject().setActive(true);
    tolvan->setAnimation(0, TOLVAN_WALK, true);
    tolvan->setTimeScale(TOLVAN_TIME_SCALE);
    plat::TweenManager& tw = engine().tweens();
    tw.move(tolvan->gameObject(), spot->transform().position(), TOLVAN_RUN_TIME).setEase(tolvanMoveEase);
    plat::TweenRef grow = tw.scale(tolvan->gameObject(), spot->transform().localScale(), TOLVAN_RUN_TIME);
    grow.setEase(plat::Ease::OutCirc);
    co_await grow;
    // His own skeleton is hidden as the mother's switches to the clip MOM_AND_TOLVAN, so he is not
    // drawn twice.
    if (plat::SkeletonAnimation* t = tolvanAnim.get()) {
        t->gameObject().setActive(false);
    }
    playClip(momAnim, MOM_AND_TOLVAN, true);
}

plat::Routine LastItem_Reunion::ShowPortal(int index) {
    const std::size_t i = static_cast<std::size_t>(index);
    // The index is checked against each list on its own, so the lists may differ in length: a
    // portal without a lightning still opens.
    plat::SkeletonAnimation* lightning = i < lightnings.size() ? lightnings[i].get() : nullptr;
    plat::SkeletonAnimation* portal = i < portals.size() ? portals[i].get() : nullptr;
    if (lightning) {
        lightning->gameObject().setActive(true);
        lightning->setAnimation(0, LIGHTNING, false);
    }
    SoundManager::PlaySound(thunderClip, 1.0f);
    if (portal) {
        portal->gameObject().setActive(true);
        std::shared_ptr<bool> opened = endOf(*portal, PORTAL_OPEN);
        co_await plat::WaitUntil{[opened] { return *opened; }};
        playClip(portals[i], PORTAL_IDLE, true);
    }
    // Counted from the end of the opening clip. Only the lightning is hidden afterwards; the
    // portal stays in its idle loop.
    co_await plat::WaitForSeconds{portalDuration};
    if (i < lightnings.size()) {
        setShown(lightnings[i], false);
    }
}

} // namespace game::Part_3::_13_Reunion
