#include "platform/scene/Handle.h"

#include "platform/scene/Engine.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

class Speaks {
public:
    virtual ~Speaks() = default;
    virtual int words() const = 0;
};

class Unrelated {
public:
    virtual ~Unrelated() = default;
};

class Speaker : public plat::Component, public Speaks {
public:
    int words() const override { return 3; }
};

// A handle reaches its target through another of the target's types, which is how a lower layer
// calls an upper one through an interface of its own; never a gone or foreign target.
TEST(HandleTest, AsCrossCastsToTheTargetsOtherTypesUntilItIsGone) {
    test::Harness h;
    auto& go = h.engine().createObject("speaker");
    auto& speaker = go.addComponent<Speaker>();
    const plat::Handle<plat::Component> byBase(&speaker);
    const plat::Handle<Speaks> byInterface(&speaker);

    ASSERT_NE(byBase.as<Speaks>(), nullptr);
    EXPECT_EQ(byBase.as<Speaks>()->words(), 3);
    EXPECT_EQ(byInterface.as<Speaker>(), &speaker);
    EXPECT_EQ(byBase.as<Unrelated>(), nullptr);
    EXPECT_EQ(plat::Handle<plat::Component>().as<Speaks>(), nullptr);

    h.engine().destroy(go);
    h.step();
    EXPECT_EQ(byBase.as<Speaks>(), nullptr);
    EXPECT_EQ(byInterface.as<Speaker>(), nullptr);
}

} // namespace
