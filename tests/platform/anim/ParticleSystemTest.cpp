/*
 * Runs a ParticleSystem on a test engine through simulated time and compares emission counts,
 * living particles and play state with values worked out from rate, duration and lifetime. The
 * fixture's tests get their system from make(), change settings and let the harness advance the
 * frames. Separate tests build their own harness to compare two seeded runs and to clone a playing
 * system.
 */
#include "platform/anim/ParticleSystem.h"

#include "FakeRenderContext.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

class ParticleTest : public ::testing::Test {
protected:
    plat::ParticleSystem& make() {
        auto& p = e.createObject("sparks").addComponent<plat::ParticleSystem>();
        return p;
    }
    test::Harness h;
    // Refers into h, so h must be declared first: members are initialised in declaration order.
    plat::Engine& e = h.engine();
};

TEST_F(ParticleTest, EmitsAtItsRateAndParticlesLiveTheirLifetime) {
    auto& p = make();
    p.setEmissionRate(20.0f);
    p.setStartLifetime(0.5f);
    EXPECT_TRUE(p.isPlaying()); // plays on start by default
    h.runFor(1.0f);
    EXPECT_EQ(p.emittedSincePlay(), 20u);
    // With 20 particles a second living 0.5 s, about 10 are alive at once; the tolerance of 1
    // allows for births and deaths falling on a frame edge.
    EXPECT_NEAR(static_cast<double>(p.particleCount()), 10.0, 1.0);
    p.setEmissionRate(140.0f);
    h.runFor(0.5f);
    // The new rate applies from now on and the count runs on: 20 + 140 * 0.5 = 90.
    EXPECT_EQ(p.emittedSincePlay(), 90u);

    p.stop();
    EXPECT_FALSE(p.isPlaying());
    // A plain stop() ends emission but leaves living particles to run out their 0.5 s.
    EXPECT_TRUE(p.isAlive());
    h.runFor(0.5f);
    EXPECT_EQ(p.emittedSincePlay(), 90u);
    EXPECT_FALSE(p.isAlive());
}

TEST_F(ParticleTest, OneShotWithBurstEndsAfterItsDurationAndLastParticle) {
    auto& p = make();
    p.stop(true);
    p.setLoop(false);
    p.setDuration(1.0f);
    p.setEmissionRate(10.0f);
    p.setStartLifetime(0.5f);
    p.setBurstCount(5);
    p.play();
    // The burst is emitted inside play() itself, before a frame has run; the following second adds
    // 10 more.
    EXPECT_EQ(p.emittedSincePlay(), 5u);
    h.runFor(1.0f);
    EXPECT_EQ(p.emittedSincePlay(), 15u);
    EXPECT_FALSE(p.isEmitting());
    // Particles born near the end of the 1 s duration live until about 1.5 s, and the system
    // counts as playing until they are gone.
    EXPECT_TRUE(p.isPlaying());
    h.runFor(0.5f);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(p.particleCount(), 0u);
}

TEST_F(ParticleTest, LoopingBurstsRepeatEachCycleAndMaxParticlesCaps) {
    auto& p = make();
    p.stop(true);
    p.setDuration(0.5f);
    p.setEmissionRate(0.0f);
    p.setStartLifetime(10.0f);
    p.setBursts({{0.0f, 4}, {0.25f, 2}});
    p.play();
    h.runFor(1.01f); // cycles start at 0, 0.5 and 1.0
    EXPECT_EQ(p.emittedSincePlay(), 4u + 2u + 4u + 2u + 4u);
    p.setMaxParticles(3);
    // With a lifetime of 10 s all 16 particles are still alive, so the lower cap trims existing
    // ones at once.
    EXPECT_EQ(p.particleCount(), 3u);
    p.stop(true);
    EXPECT_EQ(p.particleCount(), 0u);
}

TEST_F(ParticleTest, DisablingClearsAndEnablingPlaysAgain) {
    auto& p = make();
    h.runFor(0.5f);
    EXPECT_GT(p.particleCount(), 0u);
    p.gameObject().setActive(false);
    EXPECT_FALSE(p.isAlive());
    p.gameObject().setActive(true);
    EXPECT_TRUE(p.isPlaying());
    EXPECT_EQ(p.emittedSincePlay(), 0u);
}

TEST_F(ParticleTest, SettersTurnAwayBadValuesAndDrawsDots) {
    plat::Log::clearRecent();
    auto& p = make();
    p.setEmissionRate(NAN);
    p.setStartLifetime(-1.0f);
    p.setStartSpeed(INFINITY);
    EXPECT_FLOAT_EQ(p.emissionRate(), 10.0f);
    EXPECT_FLOAT_EQ(p.startLifetime(), 1.0f);
    EXPECT_FLOAT_EQ(p.startSpeed(), 1.0f);
    EXPECT_TRUE(plat::Log::contains("emission rate nan turned away"));
    h.runFor(0.5f);
    test::FakeRenderContext ctx;
    p.draw(ctx);
    EXPECT_EQ(ctx.fills.size(), p.particleCount());
    for (std::size_t corners : ctx.fillCorners) {
        EXPECT_GT(corners, 8u); // round dots, not squares that read as missing pictures
    }
    EXPECT_GT(p.bounds().extents.x, 0.0f); // the dots spread out
}

TEST(ParticleSeedTest, SameSeedSameEffect) {
    auto run = [] {
        test::Harness h(77);
        auto& p = h.engine().createObject("p").addComponent<plat::ParticleSystem>();
        h.runFor(0.5f);
        return p.bounds().extents;
    };
    // The extents are compared exactly, so both runs must draw the same random numbers in the same
    // order.
    EXPECT_EQ(run(), run());
}

} // namespace

namespace {

TEST(ParticleCloneTest, CloneTakesSettingsAndStartsAfresh) {
    test::Harness h;
    auto& go = h.engine().createObject("smoke");
    auto& p = go.addComponent<plat::ParticleSystem>();
    // Left on, this setting could start the copy by itself and hide whether the playing state was
    // cloned.
    p.setPlayOnStart(false);
    p.setEmissionRate(30.0f);
    p.setScreenSpace(true);
    p.play();
    h.runFor(0.5f);
    auto& copy = *h.engine().clone(go).getComponent<plat::ParticleSystem>();
    EXPECT_FLOAT_EQ(copy.emissionRate(), 30.0f);
    EXPECT_TRUE(copy.screenSpace());
    EXPECT_FALSE(copy.isPlaying());
    EXPECT_EQ(copy.particleCount(), 0u);
}

} // namespace
