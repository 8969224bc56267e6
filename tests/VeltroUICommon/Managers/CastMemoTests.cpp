#include <gtest/gtest.h>

#include "VeltroUICommon/Managers/CastMemo.hpp"

#include <memory>

namespace cast_memo_tests {

using veltroui::CastMemo;

struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};
struct MoreDerived : Derived {};
// A second base, so that the Mixin inside a Both sits away from its Base.
struct Mixin {
    virtual ~Mixin() = default;
    int padding = 7;
};
struct Both : Base, Mixin {};
struct Other : Base {};

// Each object is cast twice, so that the second cast of a type comes from what
// was remembered of it: both give what a dynamic cast gives, the same object
// at the right address for a T, nothing for another type.
TEST(CastMemo, GivesWhatADynamicCastGivesTheFirstTimeAndAfter) {
    const std::shared_ptr<Base> objects[] = {std::make_shared<Base>(), std::make_shared<Derived>(),
                                             std::make_shared<MoreDerived>(), std::make_shared<Both>(),
                                             std::make_shared<Other>()};
    CastMemo<Derived> derived;
    CastMemo<Mixin> mixin;
    for (int round = 0; round < 2; ++round) {
        for (const auto& object : objects) {
            EXPECT_EQ(derived.cast(object), std::dynamic_pointer_cast<Derived>(object)) << "round " << round;
            EXPECT_EQ(mixin.cast(object), std::dynamic_pointer_cast<Mixin>(object)) << "round " << round;
        }
    }
    const auto both = mixin.cast(objects[3]);
    ASSERT_TRUE(both);
    EXPECT_EQ(both->padding, 7) << "the cross cast lands on the Mixin part";
    EXPECT_FALSE(derived.cast(std::shared_ptr<Base>()));
}

} // namespace cast_memo_tests
