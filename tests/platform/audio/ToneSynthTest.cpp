/*
 * Checks the generated tones that stand for clip roles, looking at the raw samples without a sound
 * device. The toned roles are held to limits on length, loudness and edges, then compared with
 * each other; music, no role and an unusable rate must give an empty list. Role names are tested
 * in both directions because the manifest refers to roles by name.
 */
#include "platform/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using plat::ClipRole;
using plat::ToneSynth;

constexpr int kRate = 44100;
const ClipRole kToned[] = {ClipRole::Found, ClipRole::Wrong, ClipRole::Button, ClipRole::Swipe,
                           ClipRole::Drop};

// Each tone is short, audible, within its peak and starts and ends at silence (no click).
TEST(ToneSynthTest, EveryRoleWithAToneIsShortAudibleAndClickFree) {
    for (ClipRole role : kToned) {
        const auto name = plat::clipRoleName(role);
        const std::vector<float> s = ToneSynth::samples(role, kRate);
        ASSERT_FALSE(s.empty()) << name;
        // At 44100 samples per second, 0.3 s allows at most 13230 samples.
        EXPECT_LE(s.size(), static_cast<std::size_t>(kRate * 0.3)) << name;
        float peak = 0.0f;
        for (float v : s) {
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_LE(peak, ToneSynth::kPeak) << name;
        // The lower bound catches a tone that keeps within its peak by being nearly silent.
        EXPECT_GT(peak, ToneSynth::kPeak * 0.5f) << name;
        EXPECT_LT(std::abs(s.front()), 0.01f) << name;
        EXPECT_LT(std::abs(s.back()), 0.01f) << name;
    }
}

TEST(ToneSynthTest, RolesSoundDifferentAndTheSameEachTime) {
    for (ClipRole a : kToned) {
        // Samples are compared exactly, so a tone must not depend on a clock or on unseeded random
        // numbers.
        EXPECT_EQ(ToneSynth::samples(a, kRate), ToneSynth::samples(a, kRate));
        for (ClipRole b : kToned) {
            if (a != b) {
                EXPECT_NE(ToneSynth::samples(a, kRate), ToneSynth::samples(b, kRate))
                    << plat::clipRoleName(a) << " and " << plat::clipRoleName(b);
            }
        }
    }
}

TEST(ToneSynthTest, MusicNoRoleAndABadRateHaveNoTone) {
    EXPECT_TRUE(ToneSynth::samples(ClipRole::Music, kRate).empty());
    EXPECT_TRUE(ToneSynth::samples(ClipRole::None, kRate).empty());
    EXPECT_TRUE(ToneSynth::samples(ClipRole::Found, 0).empty());
    EXPECT_TRUE(ToneSynth::samples(ClipRole::Found, -8000).empty());
}

TEST(ToneSynthTest, RoleNamesReadBackAndUnknownNamesAreRefused) {
    for (ClipRole role : {ClipRole::None, ClipRole::Found, ClipRole::Wrong, ClipRole::Button, ClipRole::Swipe,
                          ClipRole::Drop, ClipRole::Music}) {
        EXPECT_EQ(plat::clipRoleFromName(plat::clipRoleName(role)), role);
    }
    // Names are case-sensitive. An empty name is refused too and does not mean None, which has a
    // name of its own.
    EXPECT_EQ(plat::clipRoleFromName("Found"), std::nullopt);
    EXPECT_EQ(plat::clipRoleFromName(""), std::nullopt);
}

} // namespace
