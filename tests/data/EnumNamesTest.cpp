/*
 * Checks that enum values and their names convert both ways, and what happens to names and values
 * that do not exist.
 */
#include "data/LocName.h"
#include "data/MapType.h"

#include <gtest/gtest.h>

namespace {

TEST(LocNameTest, NamesAreTheStoredKeySuffixesAndRoundTrip) {
    EXPECT_EQ(game::toString(game::LocName::ComingSoon), "ComingSoon");
    EXPECT_EQ(game::toString(game::LocName::PoliceRoom), "PoliceRoom");
    EXPECT_EQ(game::toString(game::LocName::CI_Backyard), "CI_Backyard");
    EXPECT_EQ(game::toString(game::LocName::NY_Livingroom), "NY_Livingroom");
    ASSERT_EQ(game::allLocNames().size(), 46u);
    // The first value is -1, so the 46 names run from -1 to 44.
    int expected = -1;
    for (auto loc : game::allLocNames()) {
        EXPECT_EQ(static_cast<int>(loc), expected++); // values follow declaration order
        EXPECT_EQ(game::locNameFromString(game::toString(loc)), loc);
    }
    // The lookup is case sensitive and gives an empty optional for an unknown name.
    EXPECT_FALSE(game::locNameFromString("policeroom"));
    // A value outside the enum gives an empty text, not an error.
    EXPECT_EQ(game::toString(static_cast<game::LocName>(99)), "");
}

TEST(MapTypeTest, NamesRoundTrip) {
    EXPECT_EQ(game::toString(game::MapType::MapPart_3), "MapPart_3");
    EXPECT_EQ(game::mapTypeFromString("MapXmas"), game::MapType::MapXmas);
    EXPECT_EQ(game::mapTypeFromString("NextPartComing"), game::MapType::NextPartComing);
    // The underscore is part of the name.
    EXPECT_FALSE(game::mapTypeFromString("MapPart3"));
}

} // namespace
