/*
 * Keeps a single title font for the whole process behind a mutex, so it can be read and replaced
 * from different threads.
 */
#include "Platform/UI/NavigationBarAppearance.hpp"

#include <mutex>

namespace platform {

namespace {

std::mutex& guard() {
    static std::mutex mutex;
    return mutex;
}

Font& stored() {
    static Font font = Font::boldSystemFont(17);
    return font;
}

} // namespace

Font NavigationBarAppearance::titleFont() {
    std::lock_guard lock(guard());
    // The copy is made before the lock is released.
    return stored();
}

void NavigationBarAppearance::setTitleFont(Font font) {
    std::lock_guard lock(guard());
    stored() = std::move(font);
}

} // namespace platform
