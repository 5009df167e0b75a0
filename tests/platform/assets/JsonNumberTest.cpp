/*
 * Checks how numbers in JSON become C++ numbers without an undefined conversion. It starts with
 * JsonNumber itself, where get answers nullopt and require throws, then goes up to its users: the
 * skeleton and animator readers, which refuse the whole document, and the settings, which fall
 * back to a default. For those users the recent log is the second witness, so it is cleared before
 * each thing tried.
 */
#include "platform/assets/JsonNumber.h"

#include "platform/anim/AnimatorController.h"
#include "platform/anim/SkeletonData.h"
#include "platform/log/Log.h"
#include "platform/sdk/Settings.h"

#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using plat::JsonNumber;

TEST(JsonNumberTest, TakesOnlyFiniteWholeInRangeNumbers) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        json value;
        std::optional<int> asInt;
        std::optional<float> asFloat;
    };
    // The value decides, not how it is written: -2.0 is whole and passes as an int. 2147483648.0
    // is 2^31, one past the largest 32-bit int, yet a float holds it exactly. 2^63 and
    // 9.223372e18f round to the same float, so the plain comparison works.
    const Case cases[] = {
        {json(3), 3, 3.0f},
        {json(-2.0), -2, -2.0f},
        {json(2.5), std::nullopt, 2.5f},
        {json(1e30), std::nullopt, 1e30f},
        {json(1e300), std::nullopt, std::nullopt}, // beyond float
        {json(2147483648.0), std::nullopt, 2147483648.0f},
        {json(std::uint64_t{1} << 63), std::nullopt, 9.223372e18f},
        {json(inf), std::nullopt, std::nullopt},
        {json(-inf), std::nullopt, std::nullopt},
        {json(std::nan("")), std::nullopt, std::nullopt},
        {json("7"), std::nullopt, std::nullopt},
        {json(true), std::nullopt, std::nullopt},
        {json(nullptr), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonNumber::get<int>(c.value), c.asInt) << c.value.dump();
        EXPECT_EQ(JsonNumber::get<float>(c.value), c.asFloat) << c.value.dump();
    }
    // The caller's bounds narrow the range of the type: 40000 fits an int but not -32768 to 32767,
    // and -0.5 is below the minimum of 0.
    EXPECT_EQ(JsonNumber::get<int>(json(40000), -32768, 32767), std::nullopt);
    EXPECT_EQ(JsonNumber::get<float>(json(-0.5), 0.0f), std::nullopt);
    EXPECT_EQ(JsonNumber::get<std::int64_t>(json(9.3e18)), std::nullopt); // just past int64
    try {
        JsonNumber::require<int>(json(1e30), "hit.int");
        FAIL() << "1e30 taken as an int";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "'hit.int' is not valid: 1e+30");
    }
}

// Each reader turns away the document and names the field; none converts it (UBSan would stop).
TEST(JsonNumberTest, ReadersRefuseNumbersOutOfRangeNamingTheField) {
    struct Case {
        const char* document;
        bool (*read)(const json&);
        // The path expected in the log line, with list positions in brackets: events[0] is the
        // first event.
        const char* field;
    };
    const auto skeleton = [](const json& j) { return plat::SkeletonData::fromJson(j) != nullptr; };
    const auto animator = [](const json& j) { return plat::AnimatorController::fromJson(j) != nullptr; };
    // 1e39 is finite as a double but beyond the float maximum of about 3.4e38. A speed of -1 would
    // fit a float and fails on its range. The last number is 2^63 - 1, a valid 64-bit integer that
    // is refused as a parameter all the same.
    const Case cases[] = {
        {R"({"animations": {"hit": {"duration": 1, "events": [{"name": "p", "int": 1e30}]}}})", skeleton,
         "animations.hit.events[0].int"},
        {R"({"animations": {"hit": {"duration": 1, "events": [{"name": "p", "int": 2.5}]}}})", skeleton,
         "animations.hit.events[0].int"},
        {R"({"animations": {"hit": {"duration": 1e39}}})", skeleton, "animations.hit.duration"},
        {R"({"animations": {"idle": -1e300}})", skeleton, "animations.idle"},
        {R"({"states": {"A": {"events": [{"operation": "Op", "int": 1e30}]}}})", animator,
         "states.A.events[0].int"},
        {R"({"states": {"A": {"events": [{"operation": "Op", "float": 1e300}]}}})", animator,
         "states.A.events[0].float"},
        {R"({"states": {"A": {"speed": -1}}})", animator, "states.A.speed"},
        {R"({"states": {"A": {}}, "parameters": {"n": 1e39}})", animator, "parameters.n"},
        {R"({"states": {"A": {}}, "parameters": {"n": 9223372036854775807}})", animator, "parameters.n"},
    };
    for (const auto& c : cases) {
        // Neighbouring cases can expect the same field, so a line left by the one before would
        // hide a missing message.
        plat::Log::clearRecent();
        EXPECT_FALSE(c.read(json::parse(c.document))) << c.document;
        EXPECT_TRUE(plat::Log::contains(std::string("'") + c.field + "' is not valid")) << c.document;
    }
}

TEST(JsonNumberTest, SettingsGiveTheDefaultForNumbersThatDoNotFit) {
    plat::Settings s;
    plat::Log::clearRecent();
    // 2^63 is one more than a signed 64-bit integer holds, so a plain cast would give a wrong
    // number instead of the default.
    s.setOverride("x.n", nlohmann::ordered_json(std::uint64_t{1} << 63));
    EXPECT_EQ(s.getInt("x.n", -1), -1);
    EXPECT_TRUE(plat::Log::contains("a whole number"));
    for (double bad : {std::numeric_limits<double>::infinity(), std::nan("")}) {
        plat::Log::clearRecent();
        s.setOverride("x.n", nlohmann::ordered_json(bad));
        EXPECT_EQ(s.getDouble("x.n", -1.0), -1.0) << bad;
        EXPECT_TRUE(plat::Log::contains("a number")) << bad;
    }
}

} // namespace
