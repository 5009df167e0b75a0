#pragma once

#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <vector>

namespace plat {
class AudioSource;
class Collider2D;
class GameObject;
class SpriteRenderer;
} // namespace plat

namespace game {

class ArcadeSounds;
class ItemDefClick;
class Location;

// The punch machine: its fighter's face changes at a steady rate; a hit while the last face shows
// lights a progress mark, any other hit puts one out; all marks lit show the fighter to find.
// Everything runs on the game's frame clock, so any frame rate gives the same game.
class Fightman : public plat::Component {
public:
    enum class GameState { idle = 0, playing = 1, clickWrong = 2, clickRight = 3, gameOver = 4 };
    static constexpr float FX_RIGHT_DUR = 0.3f;
    static constexpr float FX_WRONG_DUR = 1.0f;
    static constexpr float HIT_PAUSE = 0.3f;
    static constexpr float RIGHT_PAUSE = 0.8f;
    static constexpr float WRONG_PAUSE = 1.5f;

    plat::Handle<Location> location;
    plat::Handle<ItemDefClick> findableFightman;
    float faceChangeSpeed = 1.0f;
    plat::Handle<plat::SpriteRenderer> faceSr;
    plat::Handle<plat::GameObject> fistLeft;
    plat::Handle<plat::GameObject> fistRight;
    std::vector<plat::Sprite> faces;
    plat::Handle<plat::SpriteRenderer> rightFXSr;
    plat::Handle<plat::SpriteRenderer> wrongFXSr;
    float hitFistScaleFactor = 1.0f;
    float hitFaceScaleFactor = 1.0f;
    std::vector<plat::Handle<plat::SpriteRenderer>> progressImages;
    plat::Color checkColor = plat::Color::white();
    plat::Color defColorColor = plat::Color::white();

    GameState state = GameState::idle;
    int progressIndex = -1;
    int faceCounter = 0;
    int curFaceIndex = 0;
    float timeCounter = 0.0f;

    void onStarted() override;
    void onFrame() override;
    void clicked();
    void startGame();
    bool updateProgress(int increaseFactor);
    void rightEffect(float dur);
    void wrongEffect(float dur);
    void gameOver();

private:
    plat::Routine hit();
    void scaleHit(bool hitting);

    ArcadeSounds* sounds_ = nullptr;
    plat::Handle<plat::AudioSource> audioSource_;
    plat::Handle<plat::Collider2D> colliderSelf_;
    glm::vec3 fistOriginScale_{1.0f};
    glm::vec3 fistHitSale_{1.0f};
    glm::vec3 faceOriginScale_{1.0f};
    glm::vec3 faceHitSale_{1.0f};
};

} // namespace game
