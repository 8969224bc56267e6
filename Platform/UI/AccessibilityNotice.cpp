/*
 * Records screen changes and announcements and passes each on to the one listener for its kind.
 * Both post methods record first and call second, so a listener that reads the record already
 * finds the new entry there.
 */
#include "Platform/UI/AccessibilityNotice.hpp"

namespace platform {

namespace {

// The most recent notices a test may read; older ones are forgotten.
constexpr std::size_t kKeptNotices = 32;

struct Notices {
    // Held weakly so that the record does not keep closed views alive; a notice without a focus is
    // stored as an empty pointer.
    std::vector<std::weak_ptr<View>> posted;
    AccessibilityNotice::Listener listener;
    std::vector<std::string> announced;
    AccessibilityNotice::AnnouncementListener announcementListener;
};

template <typename T>
void keep(std::vector<T>& kept, T item) {
    kept.push_back(std::move(item));
    // One item is added per call, so dropping one is enough: the 33rd pushes out the first.
    if (kept.size() > kKeptNotices) kept.erase(kept.begin());
}

Notices& notices() {
    static Notices shared;
    return shared;
}

} // namespace

void AccessibilityNotice::postScreenChanged(const std::shared_ptr<View>& focus) {
    auto& state = notices();
    keep(state.posted, std::weak_ptr<View>(focus));
    // A copy: the listener may replace itself.
    if (auto listener = state.listener) listener(focus);
}

std::vector<std::weak_ptr<View>> AccessibilityNotice::screenChangedNotices() { return notices().posted; }

// Empties both records but leaves the listeners set.
void AccessibilityNotice::clearNotices() {
    notices().posted.clear();
    notices().announced.clear();
}

void AccessibilityNotice::setListener(Listener listener) { notices().listener = std::move(listener); }

void AccessibilityNotice::postAnnouncement(const std::string& text) {
    if (text.empty()) return;
    auto& state = notices();
    keep(state.announced, text);
    if (auto listener = state.announcementListener) listener(text);
}

std::vector<std::string> AccessibilityNotice::announcements() { return notices().announced; }

void AccessibilityNotice::setAnnouncementListener(AnnouncementListener listener) {
    notices().announcementListener = std::move(listener);
}

} // namespace platform
