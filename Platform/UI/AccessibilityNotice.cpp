#include "Platform/UI/AccessibilityNotice.hpp"

namespace platform {

namespace {

// The most recent notices a test may read; older ones are forgotten.
constexpr std::size_t kKeptNotices = 32;

struct Notices {
    std::vector<std::weak_ptr<View>> posted;
    AccessibilityNotice::Listener listener;
};

Notices& notices() {
    static Notices shared;
    return shared;
}

} // namespace

void AccessibilityNotice::postScreenChanged(const std::shared_ptr<View>& focus) {
    auto& state = notices();
    state.posted.push_back(focus);
    if (state.posted.size() > kKeptNotices) state.posted.erase(state.posted.begin());
    // A copy: the listener may replace itself.
    if (auto listener = state.listener) listener(focus);
}

std::vector<std::weak_ptr<View>> AccessibilityNotice::screenChangedNotices() { return notices().posted; }

void AccessibilityNotice::clearNotices() { notices().posted.clear(); }

void AccessibilityNotice::setListener(Listener listener) { notices().listener = std::move(listener); }

} // namespace platform
