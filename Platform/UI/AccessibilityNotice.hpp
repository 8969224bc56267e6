#pragma once

#include <functional>
#include <memory>
#include <string>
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

    // Tells assistive technology something that came into sight where the
    // reader is not (a confirmation, a new chat line, an error under a
    // field): it is said without the focus moving. Empty text says nothing.
    using AnnouncementListener = std::function<void(const std::string& text)>;
    static void postAnnouncement(const std::string& text);
    // The texts of the last 32 announcements, oldest first.
    static std::vector<std::string> announcements();
    static void setAnnouncementListener(AnnouncementListener listener);
};

} // namespace platform
