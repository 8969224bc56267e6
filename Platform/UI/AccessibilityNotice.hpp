#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class View;

// Tells assistive technology that the screen changed and where its reading
// goes next (a view, or the screen's first element when there is none). The
// window that is shown listens and moves its focus there; headless runs read
// the notices posted.
class AccessibilityNotice {
public:
    using Listener = std::function<void(const std::shared_ptr<View>& focus)>;

    static void postScreenChanged(const std::shared_ptr<View>& focus);

    // The views of the last 32 notices posted, oldest first (held weakly).
    static std::vector<std::weak_ptr<View>> screenChangedNotices();
    static void clearNotices();
    // The one listener (the shown window); an empty one stops listening.
    static void setListener(Listener listener);
};

} // namespace platform
