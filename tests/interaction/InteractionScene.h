#pragma once

#include "core/camera/CameraProvider.h"
#include "core/hub/GameManager.h"
#include "core/sound/SoundManager.h"
#include "interaction/gestures/GestureDetector.h"
#include "platform/assets/DataAssets.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Harness.h"
#include "support/PointerDriver.h"

#include <gtest/gtest.h>
#include <string>

namespace test {

// A location-like scene for item behaviours: the main camera with its provider, the game manager
// hub with the collect effect, the common sounds named after their use, and a root for items.
class InteractionScene : public ::testing::Test {
protected:
    GameHarness h;
    plat::Engine& e = h.engine();
    PointerDriver pointer{h};
    plat::Camera* cam = nullptr;
    game::GameManager* gm = nullptr;
    plat::GameObject* root = nullptr;

    void SetUp() override {
        game::SoundManager::resetShared();
        e.system<plat::DataAssets>().registerAsset<game::SoundsData>("UIAndCommonSounds", [this] {
            auto d = std::make_shared<game::SoundsData>();
            d->found.clip = clip("found");
            d->wrongClicked.clip = clip("wrongClicked");
            d->justClicked.clip = clip("justClicked");
            d->swiped.clip = clip("swiped");
            return d;
        });
        auto& camObject = e.createObject("Main Camera");
        camObject.transform().setPosition({0, 0, -10});
        cam = &camObject.addComponent<plat::Camera>();
        cam->setMain(true);
        cam->setPixelSize({1280, 720});
        camObject.addComponent<game::CameraProvider>().cam = cam;

        auto& hub = e.createObject("GameManager");
        gm = &hub.addComponent<game::GameManager>();
        gm->mainCamera = cam;
        gm->collectEffectMaterial = plat::Material("Collect");
        gm->lineMaterial = plat::Material("Line");
        gm->collectEffect = &e.createObject("CollectTemplate", &hub);

        root = &e.createObject("Location");
        h.step();
    }

    void TearDown() override { game::SoundManager::resetShared(); }

    plat::AudioClipRef clip(const std::string& name) {
        auto& audio = e.system<plat::AudioSystem>();
        audio.setClipDuration(name, 0.3f);
        return audio.clip(name);
    }

    // An item object: a 1 x 1 collider, a sprite and a gesture detector, under parent (the root
    // when none), then the behaviour.
    template <class T>
    T& item(const std::string& name, glm::vec2 at, plat::GameObject* parent = nullptr) {
        auto& go = e.createObject(name, parent ? parent : root);
        go.transform().setPosition({at.x, at.y, 0});
        go.addComponent<plat::BoxCollider2D>().setSize({1, 1});
        go.addComponent<plat::SpriteRenderer>(plat::Sprite::placeholder(name, {100, 100}));
        go.addComponent<game::GestureDetector>();
        return go.addComponent<T>();
    }

    // The name of the clip last put on the common source.
    std::string commonClip() const {
        const plat::AudioSource* s = game::SoundManager::shared().findableAudioSource();
        return s && s->clip() ? s->clip()->name() : std::string();
    }

    bool oneShotPlayed(const plat::AudioClipRef& c) const {
        for (plat::AudioSource* s : e.findObjectsOfType<plat::AudioSource>()) {
            if (s->clip() == c) {
                return true;
            }
        }
        return false;
    }
};

} // namespace test
