#include "Platform/System/FinalCast.hpp"

#include <gtest/gtest.h>

namespace {

struct Shape {
    virtual ~Shape() = default;
};
struct Circle final : Shape {};
struct Square : Shape {};
struct Tile final : Square {};

} // namespace

// Only an object of exactly the final class is taken: a sibling, the final
// class's own base and nothing at all are not.
TEST(FinalCast, TakesOnlyAnObjectOfExactlyTheFinalClass) {
    const auto circle = std::make_shared<Circle>();
    const std::shared_ptr<Shape> asShape = circle;
    EXPECT_EQ(platform::finalCast<Circle>(asShape), circle.get());
    EXPECT_EQ(platform::finalCast<Tile>(asShape), nullptr);
    const std::shared_ptr<Shape> square = std::make_shared<Square>();
    EXPECT_EQ(platform::finalCast<Circle>(square), nullptr);
    EXPECT_EQ(platform::finalCast<Tile>(square), nullptr);
    const std::shared_ptr<Shape> tile = std::make_shared<Tile>();
    EXPECT_NE(platform::finalCast<Tile>(tile), nullptr);
    EXPECT_EQ(platform::finalCast<Circle>(std::shared_ptr<Shape>()), nullptr);
    const std::shared_ptr<const Shape> constant = circle;
    EXPECT_EQ(platform::finalCast<const Circle>(constant), circle.get());
}
