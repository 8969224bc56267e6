/*
 * Simulates the keyboard by posting paired notifications around a change of one process-wide flag.
 * Repeated calls post again, as the current state is not checked.
 */
#include "Platform/UI/Keyboard.hpp"
#include "Platform/UI/Notification.hpp"

#include "Platform/UI/NotificationCenter.hpp"

namespace platform {

namespace {
bool& shown() {
    static bool value = false;
    return value;
}
} // namespace

void Keyboard::simulateShow(double height) {
    auto center = NotificationCenter::defaultCenter();
    center->post({kWillShowNotification, {{kHeightKey, height}}});
    // Changes between the posts, so isShown() is still false during the will-show post.
    shown() = true;
    center->post({kDidShowNotification, {{kHeightKey, height}}});
}

void Keyboard::simulateHide() {
    auto center = NotificationCenter::defaultCenter();
    center->post({kWillHideNotification});
    shown() = false;
    center->post({kDidHideNotification});
}

bool Keyboard::isShown() { return shown(); }

} // namespace platform
