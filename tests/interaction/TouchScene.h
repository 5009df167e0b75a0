#pragma once

#include "core/camera/CameraProvider.h"
#include "core/sound/SoundManager.h"
#include "interaction/gestures/GestureDetector.h"
#include "interaction/items/ItemInter.h"
#include "platform/assets/DataAssets.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace test {

// A small scene for item tests: the game harness, a main camera at the origin behind the scene,
// the camera provider, and the common sounds with named clips so plays can be told apart.
class TouchScene : public ::testing::Test {
protected:
    GameHarness h;
    plat::Engine& e = h.engine();
    plat::GameObject& camObject = e.createObject("Main Camera");
    plat::Camera& cam = camObject.addComponent<plat::Camera>();

    TouchScene() {
        camObject.transform().setPosition({0.0f, 0.0f, -10.0f});
        cam.setMain(true);
        camObject.addComponent<game::CameraProvider>().cam = &cam;
        e.system<plat::DataAssets>().registerAsset<game::SoundsData>("UIAndCommonSounds", [this] {
            auto s = std::make_shared<game::SoundsData>();
            s->swiped.clip = clip("swiped");
            s->itemPickBeforeDragSound.clip = clip("pick");
            s->itemDropAfterDragSound.clip = clip("drop");
            s->lockerOpen.clip = clip("locker");
            return s;
        });
        e.system<plat::DataAssets>().registerAsset<game::SFXData>("LocSFXData", [this] {
            auto s = std::make_shared<game::SFXData>();
            s->keyPick = clip("key");
            return s;
        });
    }

    plat::AudioClipRef clip(const std::string& name) {
        auto& audio = e.system<plat::AudioSystem>();
        audio.setClipDuration(name, 5.0f);
        return audio.clip(name);
    }

    // An object with a sprite renderer and a box collider at a world position.
    plat::GameObject& makeObject(const std::string& name, glm::vec3 pos, plat::GameObject* parent = nullptr) {
        plat::GameObject& go = e.createObject(name, parent);
        go.transform().setPosition(pos);
        go.addComponent<plat::SpriteRenderer>(plat::Sprite::placeholder(name, {50.0f, 50.0f}));
        go.addComponent<plat::BoxCollider2D>().setSize({0.5f, 0.5f});
        go.addComponent<game::GestureDetector>();
        return go;
    }

    template <class T>
    T& makeItem(const std::string& name, glm::vec3 pos, plat::GameObject* parent = nullptr) {
        return makeObject(name, pos, parent).addComponent<T>();
    }

    // Runs the start hooks, then binds the item as a location would (without one).
    void initialize(game::ItemInter& item) {
        h.step();
        item.InitializeItem(nullptr);
    }

    // Names of the clips of every source playing now (one-shots included).
    std::vector<std::string> playingClips() {
        std::vector<std::string> out;
        for (plat::AudioSource* s : e.system<plat::AudioSystem>().playingSources()) {
            if (s->clip()) {
                out.push_back(s->clip()->name());
            }
        }
        return out;
    }
    int playsOf(const std::string& name) {
        int n = 0;
        for (const auto& c : playingClips()) {
            n += c == name ? 1 : 0;
        }
        return n;
    }
    bool collider(const game::ItemInter& item) const {
        auto* c = item.gameObject().getComponent<plat::Collider2D>();
        return c && c->enabled();
    }
};

} // namespace test
