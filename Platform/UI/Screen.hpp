#pragma once

#include "Platform/UI/ContentSizeCategory.hpp"

#include <memory>
#include <mutex>

namespace platform {

// The device's screen and the text size the user chose for it.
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

private:
    mutable std::mutex mutex_;
    ContentSizeCategory category_ = ContentSizeCategory::large;
};

} // namespace platform
