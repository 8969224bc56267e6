#include "Platform/UI/AccessibleName.hpp"

#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/View.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace accessible_name_tests {

using namespace platform;

// Inside a tile read as one element, "Tablets": the views inside are said by
// the tile's name, but the tile's picture is part of what the tile says and
// has no name of its own, so the tile is not said twice.
TEST(AccessibleName, InsideAnElementOnlyWhatAPersonActsOnTakesItsName) {
    auto tile = std::make_shared<View>();
    tile->setIsAccessibilityElement(true);
    tile->setAccessibilityLabel("Tablets");
    auto holder = std::make_shared<View>();
    tile->addSubview(holder);

    struct Case {
        const char* name;
        std::shared_ptr<View> view;
        std::string said;
    };
    auto caption = std::make_shared<Label>();
    caption->setText("Tablets");
    auto tappable = std::make_shared<View>();
    tappable->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([](GestureRecognizer&) {}));
    auto tappablePicture = std::make_shared<ImageView>();
    tappablePicture->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([](GestureRecognizer&) {}));
    auto named = std::make_shared<ImageView>();
    named->setAccessibilityLabel("Testtab 12");
    const std::vector<Case> cases = {
        {"a picture", std::make_shared<ImageView>(), ""},
        {"a plain container", std::make_shared<View>(), "Tablets"},
        {"a caption", caption, "Tablets"},
        {"a switch", std::make_shared<Switch>(), "Tablets"},
        {"a view that answers a tap", tappable, "Tablets"},
        {"a picture that answers a tap", tappablePicture, "Tablets"},
        {"a picture with a name of its own", named, "Testtab 12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        holder->addSubview(c.view);
        EXPECT_EQ(AccessibleName::of(*c.view), c.said);
    }
    EXPECT_EQ(AccessibleName::of(*holder), "Tablets");
    EXPECT_EQ(AccessibleName::of(*tile), "Tablets");
}

} // namespace accessible_name_tests
