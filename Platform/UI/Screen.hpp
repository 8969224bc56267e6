#pragma once

#include "Platform/UI/ContentSizeCategory.hpp"
#include "Platform/UI/Geometry.hpp"

#include <memory>
#include <mutex>

namespace platform {

// The device's screen: its size in points and the pixels per point (a phone
// screen of 375 x 812 points at scale 3 until set), and the text size the user
// chose for it.
class Screen {
public:
    // Posted on the default notification centre, on the main queue, after the
    // category changed; userInfo "category" holds the new category's raw value.
    static constexpr const char* kContentSizeCategoryDidChangeNotification =
        "ContentSizeCategoryDidChangeNotification";

    static std::shared_ptr<Screen> main();

    // Large until set.
    ContentSizeCategory preferredContentSizeCategory() const;
    // Setting the current category again posts nothing.
    void setPreferredContentSizeCategory(ContentSizeCategory category);

    Rect bounds() const;
    double scale() const;
    void setBounds(Rect bounds);
    void setScale(double scale);

private:
    mutable std::mutex mutex_;
    Rect bounds_{0.0, 0.0, 375.0, 812.0};
    double scale_ = 3.0;
    ContentSizeCategory category_ = ContentSizeCategory::large;
};

} // namespace platform
