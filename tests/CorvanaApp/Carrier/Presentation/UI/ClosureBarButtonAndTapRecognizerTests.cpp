/*
 * Checks two small controls that carry a caller's closure: a bar button item, and a tap recognizer
 * that also holds an identifier of a type its maker chooses. Both are driven directly, through
 * trigger, barButtonItemPressed and fire, so no screen is shown, and the closures write to local
 * variables that the checks then read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Carrier/Presentation/UI/BlockBarButtonItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/IdentifiedViewTapGestureRecognizer.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"

namespace veltro {
namespace closure_bar_button_and_tap_recognizer_tests {

// Each tap runs the item's closure once, whether the item shows a title or a
// picture; an item made without a closure does nothing.
TEST(BlockBarButtonItem, RunsItsClosureOncePerTap) {
    int taps = 0;
    auto item = std::make_shared<BlockBarButtonItem>(std::optional<std::string>("Done"),
                                                     platform::BarButtonItem::Style::done, [&taps] { ++taps; });
    EXPECT_EQ(item->title(), "Done");
    item->trigger();
    // A second way in to the same closure: with trigger above it makes 2, and the pictured item,
    // which shares the counter, takes it to 3.
    item->barButtonItemPressed();
    EXPECT_EQ(taps, 2);

    auto pictured = std::make_shared<BlockBarButtonItem>(std::optional<platform::Image>(platform::Image::named("close")),
                                                         platform::BarButtonItem::Style::plain, [&taps] { ++taps; });
    ASSERT_TRUE(pictured->image());
    EXPECT_EQ(pictured->image()->name, "close");
    EXPECT_EQ(pictured->title(), "");
    EXPECT_TRUE(pictured->trigger());
    EXPECT_EQ(taps, 3);

    auto empty = std::make_shared<BlockBarButtonItem>(std::optional<std::string>(), platform::BarButtonItem::Style::plain,
                                                      nullptr);
    // trigger reports whether a closure ran: true for the pictured item, false here.
    // barButtonItemPressed must also cope with the null closure.
    EXPECT_FALSE(empty->trigger());
    empty->barButtonItemPressed();
}

TEST(IdentifiedViewTapGestureRecognizer, CarriesItsIdentifier) {
    std::string tapped;
    auto recognizer = std::make_shared<IdentifiedViewTapGestureRecognizer>(
        [&tapped](platform::GestureRecognizer& sender) {
            // The downcast holds because this closure is given only to the recognizer made here,
            // which passes itself as the sender.
            auto& identified = static_cast<IdentifiedViewTapGestureRecognizer&>(sender);
            if (const auto* id = identified.viewIDAs<std::string>()) tapped = *id;
        },
        std::string("Lease agreement"));
    EXPECT_TRUE(recognizer->fire());
    EXPECT_EQ(tapped, "Lease agreement");
    // The identifier is held as a std::string, so asking for another type gives a null pointer,
    // not a converted value.
    EXPECT_EQ(recognizer->viewIDAs<int>(), nullptr);
}

} // namespace closure_bar_button_and_tap_recognizer_tests
} // namespace veltro
