/*
 * Keeps the shared screen's size, scale and text size category behind one mutex, so a reader on
 * another thread gets a whole value. Among the setters, only the category one announces its
 * change; bounds and scale are stored silently.
 */
#include "Platform/UI/Screen.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Notification.hpp"
#include "Platform/UI/NotificationCenter.hpp"

#include <string>

namespace platform {

std::shared_ptr<Screen> Screen::main() {
    static const auto screen = std::make_shared<Screen>();
    return screen;
}

ContentSizeCategory Screen::preferredContentSizeCategory() const {
    std::lock_guard lock(mutex_);
    return category_;
}

Rect Screen::bounds() const {
    std::lock_guard lock(mutex_);
    return bounds_;
}

double Screen::scale() const {
    std::lock_guard lock(mutex_);
    return scale_;
}

void Screen::setBounds(Rect bounds) {
    std::lock_guard lock(mutex_);
    bounds_ = bounds;
}

void Screen::setScale(double scale) {
    std::lock_guard lock(mutex_);
    scale_ = scale;
}

void Screen::setPreferredContentSizeCategory(ContentSizeCategory category) {
    {
        // The lock covers just the comparison and the store. The mutex is not recursive, so code
        // that may read the screen back must not run while it is held.
        std::lock_guard lock(mutex_);
        if (category_ == category) {
            return;
        }
        category_ = category;
    }
    Notification notification{kContentSizeCategoryDidChangeNotification,
                              {{"category", std::string(rawValue(category))}}};
    DispatchQueue::main()->async([notification = std::move(notification)] {
        NotificationCenter::defaultCenter()->post(notification);
    });
}

} // namespace platform
