#pragma once

#include "platform/render/Color.h"
#include "platform/render/Renderer.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace plat {

// The particle stand-in: emits dots from its object's position in random directions (the
// engine's seeded Random, so a seed replays the same effect), ages and moves them, and draws them
// fading out.
//
// Rules:
// - isPlaying is true from play() until stop(), or, when not looping, until the duration has
//   passed and the last particle died. isEmitting is true while new particles come.
// - stop() ends the emission and lets the particles live out their lifetime (isAlive), or
//   clears them at once with clear = true.
// - playOnStart plays it on every enable; disabling stops and clears it.
// - Emission: emissionRate particles per second, spread evenly over the frames, plus bursts at
//   times of each cycle; never more than maxParticles alive.
class ParticleSystem : public Renderer {
public:
    struct Burst {
        float time = 0.0f; // seconds into the cycle
        int count = 0;
    };

    ParticleSystem() = default;
    // A copy takes the settings only: it starts with no particle, not playing.
    ParticleSystem(const ParticleSystem& other);

    void play(); // from the start unless it is already playing
    void stop(bool clear = false);
    void clear();
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    std::size_t particleCount() const { return particles_.size(); }
    std::uint64_t emittedSincePlay() const { return emittedSincePlay_; }
    float time() const { return static_cast<float>(time_); } // seconds into the current cycle

    float duration() const { return duration_; }
    void setDuration(float seconds);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float emissionRate() const { return emissionRate_; }
    void setEmissionRate(float perSecond);
    float startLifetime() const { return startLifetime_; }
    void setStartLifetime(float seconds);
    float startSpeed() const { return startSpeed_; }
    void setStartSpeed(float unitsPerSecond);
    float startSize() const { return startSize_; }
    void setStartSize(float size);
    Color startColor() const { return startColor_; }
    void setStartColor(Color c);
    int maxParticles() const { return maxParticles_; }
    void setMaxParticles(int n); // at least 0
    const std::vector<Burst>& bursts() const { return bursts_; }
    void setBursts(std::vector<Burst> bursts);
    void setBurstCount(int count) { setBursts({{0.0f, count}}); } // one burst at the start
    bool playOnStart() const { return playOnStart_; }
    void setPlayOnStart(bool play) { playOnStart_ = play; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void setIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
    // On an interface canvas: positions, speed and size in canvas pixels, drawn by the canvas in
    // tree order.
    bool screenSpace() const override { return screenSpace_; }
    void setScreenSpace(bool s) { screenSpace_ = s; }

    // Advances by seconds (the frame loop calls it from onFrame).
    void simulate(float seconds);

    void onEnabled() override;
    void onDisabled() override;
    void onFrame() override;
    void draw(RenderContext& ctx) override;
    Bounds bounds() const override;

private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    void emit(int count);
    void burstsBetween(double from, double to);

    float duration_ = 5.0f;
    bool loop_ = true;
    float emissionRate_ = 10.0f;
    float startLifetime_ = 1.0f;
    float startSpeed_ = 1.0f;
    float startSize_ = 0.1f;
    Color startColor_ = Color::white();
    int maxParticles_ = 1000;
    std::vector<Burst> bursts_;
    bool playOnStart_ = true;
    bool ignoreTimeScale_ = false;
    bool screenSpace_ = false;

    bool playing_ = false;
    bool emitting_ = false;
    double time_ = 0.0;
    double emitCarry_ = 0.0;
    std::uint64_t emittedSincePlay_ = 0;
    std::vector<Particle> particles_;
};

} // namespace plat
