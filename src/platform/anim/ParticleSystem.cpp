/*
 * Emits, moves, ages and draws simple particles, clocked by simulate() from onFrame. play()
 * restarts the cycle clock and the fractional carry; simulate() first ages and removes old
 * particles, then walks the clock through the cycle, firing bursts and adding the rate to the
 * carry, and emits the whole particles that gives. On a one-shot playing_ outlasts emitting_ until
 * the last particle has died.
 */
#include "platform/anim/ParticleSystem.h"

#include "platform/log/Log.h"
#include "platform/render/RenderContext.h"
#include "platform/scene/Engine.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plat {

namespace {
// Absorbs rounding, so ten steps of 0.1 s do count as a full second.
constexpr double kEps = 1e-6;
constexpr std::size_t kDrawnDots = 48; // a stand-in: enough to see the effect
constexpr std::size_t kDotCorners = 12;
constexpr float kPi = 3.14159265358979f;

bool turnedAway(float v, const char* what) {
    if (!std::isfinite(v) || v < 0.0f) {
        Log::warn("PARTICLES", "{} {} turned away", what, v);
        return true;
    }
    return false;
}
} // namespace

// Clock, carry, flags and particles are left out of the list and keep their initial values.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other), duration_(other.duration_), loop_(other.loop_), emissionRate_(other.emissionRate_),
      startLifetime_(other.startLifetime_), startSpeed_(other.startSpeed_), startSize_(other.startSize_),
      startColor_(other.startColor_), maxParticles_(other.maxParticles_), bursts_(other.bursts_),
      playOnStart_(other.playOnStart_), ignoreTimeScale_(other.ignoreTimeScale_),
      screenSpace_(other.screenSpace_) {}

void ParticleSystem::play() {
    // After stop(), or while a finished one-shot still has particles, this goes on and restarts
    // the clock; the living particles stay.
    if (playing_ && emitting_) {
        return;
    }
    playing_ = true;
    emitting_ = true;
    time_ = 0.0;
    emitCarry_ = 0.0;
    emittedSincePlay_ = 0;
    burstsBetween(-1.0, 0.0); // bursts at 0 come with the play
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    emitting_ = false;
    if (clearParticles) {
        clear();
    }
}

void ParticleSystem::clear() {
    particles_.clear();
}

void ParticleSystem::setDuration(float seconds) {
    if (!turnedAway(seconds, "duration")) {
        // The floor keeps the cycle loop in simulate() finite: each pass takes one duration off
        // the step, and a zero would take nothing.
        duration_ = std::max(seconds, 0.01f);
    }
}

void ParticleSystem::setEmissionRate(float perSecond) {
    if (!turnedAway(perSecond, "emission rate")) {
        emissionRate_ = perSecond;
    }
}

void ParticleSystem::setStartLifetime(float seconds) {
    if (!turnedAway(seconds, "start lifetime")) {
        startLifetime_ = seconds;
    }
}

void ParticleSystem::setStartSpeed(float unitsPerSecond) {
    if (!turnedAway(unitsPerSecond, "start speed")) {
        startSpeed_ = unitsPerSecond;
    }
}

void ParticleSystem::setStartSize(float size) {
    if (!turnedAway(size, "start size")) {
        startSize_ = size;
    }
}

void ParticleSystem::setStartColor(Color c) {
    if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) || !std::isfinite(c.a)) {
        Log::warn("PARTICLES", "start colour turned away (not finite)");
        return;
    }
    startColor_ = c;
}

void ParticleSystem::setMaxParticles(int n) {
    maxParticles_ = std::max(0, n);
    // The end of the list holds the newest particles, so those go first.
    if (particles_.size() > static_cast<std::size_t>(maxParticles_)) {
        particles_.resize(static_cast<std::size_t>(maxParticles_));
    }
}

void ParticleSystem::setBursts(std::vector<Burst> bursts) {
    std::erase_if(bursts,
                  [](const Burst& b) { return !std::isfinite(b.time) || b.time < 0.0f || b.count <= 0; });
    bursts_ = std::move(bursts);
}

void ParticleSystem::emit(int count) {
    Random& rnd = engine().random();
    const glm::vec3 origin = transform().position();
    // What does not fit is dropped, not kept for later: with 990 of 1000 alive, a burst of 30 adds
    // 10.
    for (int i = 0; i < count && particles_.size() < static_cast<std::size_t>(maxParticles_); ++i) {
        const float angle = rnd.range(0.0f, 2.0f * kPi);
        Particle p;
        p.position = origin;
        p.velocity = glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * startSpeed_;
        p.lifetime = startLifetime_;
        particles_.push_back(p);
        ++emittedSincePlay_;
    }
}

void ParticleSystem::burstsBetween(double from, double to) {
    for (const auto& b : bursts_) {
        // Open at from and closed at to, so a burst on the border of two steps belongs to the
        // earlier one. Callers pass -1 as from to include time 0.
        if (b.time > from && b.time <= to) {
            emit(b.count);
        }
    }
}

void ParticleSystem::simulate(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        return;
    }
    for (auto& p : particles_) {
        p.age += seconds;
        p.position += p.velocity * seconds;
    }
    // Done before the emission, so the dead free their places under maxParticles and new particles
    // start at age 0.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime - kEps; });

    if (emitting_) {
        double from = time_;
        double to = time_ + seconds;
        // A step may cross the end of several cycles. Duration 5, clock 4.9, step 0.3: 0.1 s goes
        // to the old cycle, then come the new one's bursts at 0, and 0.2 s remains for below.
        while (to >= duration_ - kEps) {
            burstsBetween(from, duration_);
            emitCarry_ += emissionRate_ * (duration_ - from);
            if (!loop_) {
                emitting_ = false;
                break;
            }
            to -= duration_;
            from = 0.0;
            burstsBetween(-1.0, 0.0);
        }
        if (emitting_) {
            burstsBetween(from, to);
            emitCarry_ += emissionRate_ * (to - from);
            time_ = to;
        } else {
            time_ = duration_;
        }
        // The fraction stays in the carry: at 10 per second and 0.016 s a frame, the seventh frame
        // reaches 1.12, emits one and keeps 0.12. This also runs in the step that ends a one-shot,
        // so its last share still comes out.
        const auto n = static_cast<int>(std::floor(emitCarry_ + kEps));
        if (n > 0) {
            emitCarry_ -= n;
            emit(n);
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) {
        playing_ = false; // a one-shot effect is over once its last particle died
    }
}

void ParticleSystem::onEnabled() {
    if (playOnStart_) {
        // play() returns early while emitting, hence the stop first.
        stop(true);
        play();
    }
}

void ParticleSystem::onDisabled() {
    stop(true);
}

void ParticleSystem::onFrame() {
    simulate(ignoreTimeScale_ ? engine().time().unscaledDeltaTime() : engine().time().deltaTime());
}

void ParticleSystem::draw(RenderContext& ctx) {
    // Integer division: 1000 particles give a step of 20 and 50 dots, while fewer than 96 are all
    // drawn.
    const std::size_t step = std::max<std::size_t>(1, particles_.size() / kDrawnDots);
    for (std::size_t i = 0; i < particles_.size(); i += step) {
        const Particle& p = particles_[i];
        const float life = p.lifetime > 0.0f ? 1.0f - p.age / p.lifetime : 0.0f;
        // A round dot, not a square that reads as a missing picture.
        const float r = startSize_ * 0.5f;
        std::array<glm::vec3, kDotCorners> dot;
        for (std::size_t k = 0; k < dot.size(); ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(dot.size());
            dot[k] = p.position + glm::vec3(r * std::cos(a), r * std::sin(a), 0.0f);
        }
        ctx.fillPolygon(dot, startColor_.withAlpha(startColor_.a * std::clamp(life, 0.0f, 1.0f)));
    }
}

Bounds ParticleSystem::bounds() const {
    // Starting from the object's position gives a box of one dot's size when no particle lives.
    glm::vec3 lo = transform().position();
    glm::vec3 hi = lo;
    for (const auto& p : particles_) {
        lo = glm::min(lo, p.position);
        hi = glm::max(hi, p.position);
    }
    const glm::vec3 pad(startSize_ * 0.5f, startSize_ * 0.5f, 0.0f);
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f + pad};
}

} // namespace plat
