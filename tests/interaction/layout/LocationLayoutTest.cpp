/*
 * Feeds small JSON documents to the location layout and checks which values are taken and which
 * are refused. Most bad values fail while the document is read, with a message that starts with
 * the document's name and points to the field. Tunables differ: an oversized or malformed one gets
 * through fromJson and throws when it is asked for as a float, vector or colour.
 */
#include "interaction/layout/LocationLayout.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

TEST(LocationLayoutTest, ReadsFieldsInRange) {
    // Holds values at the edge of what is allowed: radius 0, and order -32768, the lowest signed
    // 16-bit number.
    const auto layout = game::LocationLayout::fromJson(nlohmann::json::parse(R"({
        "objects": {"Goose": {"pos": [1, -2], "size": [3, 4], "color": [0, 0.5, 1, 1], "radius": 0,
                              "order": -32768, "points": [[0, 0], [1, 1]]}},
        "sounds": {"honk": 0.8}, "tunables": {"speed": 2.5, "dest": [5, 6]}})"),
                                                       "t.json");
    const auto& goose = layout.object("Goose");
    EXPECT_EQ(goose.pos, glm::vec2(1.0f, -2.0f));
    EXPECT_EQ(goose.order, -32768);
    EXPECT_EQ(goose.points.size(), 2u);
    EXPECT_FLOAT_EQ(layout.soundLength("honk"), 0.8f);
    EXPECT_FLOAT_EQ(layout.tunable("speed"), 2.5f);
    EXPECT_EQ(layout.tunableVec2("dest"), glm::vec2(5.0f, 6.0f));
}

TEST(LocationLayoutTest, NumbersOutOfRangeAreRefusedNamingTheField) {
    // One document with a single bad value, and the text its error must contain.
    struct Case {
        const char* document;
        const char* field;
    };
    // 40000 is above 32767, the signed 16-bit limit, and 1.5 is not whole. 1e39 is a valid double
    // but beyond the largest float, about 3.4e38. Indices in a path count from zero, so points[1]
    // is the second point, which lacks its y.
    const Case cases[] = {
        {R"({"objects": {"A": {"order": 1e30}}})", "objects.A.order"},
        {R"({"objects": {"A": {"order": 40000}}})", "objects.A.order"},
        {R"({"objects": {"A": {"order": 1.5}}})", "objects.A.order"},
        {R"({"objects": {"A": {"pos": [-1e39, 0]}}})", "objects.A.pos"},
        {R"({"objects": {"A": {"size": [1, 1e39]}}})", "objects.A.size"},
        {R"({"objects": {"A": {"pos": "here"}}})", "objects.A.pos"},
        {R"({"objects": {"A": {"color": [0, 0, 2, 1]}}})", "objects.A.color"},
        {R"({"objects": {"A": {"radius": -1}}})", "objects.A.radius"},
        {R"({"objects": {"A": {"points": [[0, 0], [1]]}}})", "objects.A.points[1]"},
        {R"({"sounds": {"honk": -0.5}})", "sounds.honk"},
        {R"({"objects": {"A": {"pivot": [0.5, 1e39]}}})", "objects.A.pivot"},
        {R"({"background": {"horizon": -1e39}})", "background.horizon"},
        {R"({"background": {"sky": [0, 0, 1.5, 1]}})", "background.sky"},
        {R"({"background": {"scenery": {"Tree": {"order": 1e30}}}})", "background.scenery.Tree.order"},
        {R"({"skeletons": {"S": {"animations": {"a": {"duration": 1, "events": [{"name": "e", "int": 1e30}]}}}}})",
         "skeleton 'S'"},
    };
    for (const auto& c : cases) {
        try {
            game::LocationLayout::fromJson(nlohmann::json::parse(c.document), "t.json");
            // ADD_FAILURE does not return, so the remaining cases still run.
            ADD_FAILURE() << "taken: " << c.document;
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            // rfind with position 0 can match at the very start alone, which makes this a prefix
            // check.
            EXPECT_EQ(what.rfind("layout t.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
    // Both numbers are legal JSON and the document loads; the conversion to float is what fails.
    const auto layout = game::LocationLayout::fromJson(
        nlohmann::json::parse(R"({"tunables": {"big": 1e300, "far": [0, 1e300]}})"), "t.json");
    EXPECT_THROW(layout.tunable("big"), std::runtime_error);
    EXPECT_THROW(layout.tunableVec2("far"), std::runtime_error);
}

TEST(LocationLayoutTest, ColourTunablesAreFourChannelsInRange) {
    const auto layout = game::LocationLayout::fromJson(
        nlohmann::json::parse(
            R"({"tunables": {"lie": [1, 0.2, 0.2, 1], "hot": [2, 0, 0, 1], "rgb": [1, 0, 0]}})"),
        "t.json");
    EXPECT_EQ(layout.tunableColor("lie"), (plat::Color{1.0f, 0.2f, 0.2f, 1.0f}));
    // "hot" has a red of 2, "rgb" has three channels instead of four, and "none" is not in the
    // document.
    for (const char* bad : {"hot", "rgb", "none"}) {
        try {
            (void)layout.tunableColor(bad);
            ADD_FAILURE() << "taken: " << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
        }
    }
}

} // namespace
