#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class View;
class ViewController;
}
namespace veltroui {
class ListRowItem;
}

namespace veltro {

class PopupViewController;
class URLComponents;

// How far screens lift their content above the keyboard, whatever its height.
inline constexpr double keyboardHeight = 300.0;

// Class-level helpers the screens share: content rows by id, version and
// campaign checks, storyboards and nibs, links.
class Utils {
public:
    // The server's action-list row with that id (case ignored), converted to a
    // list-row item; `failure` when no row has the id or the list does not load.
    // No loading screen is shown for this load.
    static void getAEMListRowItem(const std::string& id,
                                  std::function<void(std::shared_ptr<veltroui::ListRowItem>)> success,
                                  std::function<void()> failure);
    // Whether the session's account kind ("<type>-<sub-type>") is in the list,
    // case ignored; nothing when the session has no account data.
    static std::optional<bool> isCurrentATSTExcluded(const std::vector<std::string>& exclusions);
    // Whether the running application is older than `version`: the
    // dot-separated parts compared as numbers from the left, a missing part
    // counting as 0; an empty or equal version, or a part that is no number,
    // answers false.
    static bool isCurrentAppVersionOld(const std::string& version);
    // Whether a campaign may show: its key, trimmed, is not empty and is not
    // the key stored under "campaignKey" when the user last closed one.
    static bool showCampaign(const std::string& campaignKey);

    // The first screen of the named storyboard. A name that is not registered,
    // or a storyboard without a first screen, gives nothing and a log line.
    static std::shared_ptr<platform::ViewController> getStoryboardInitialViewController(const std::string& name);
    // The first view of the named nib; nothing and a log line when there is none.
    static std::shared_ptr<platform::View> getViewFromNib(const std::string& name);
    // Replaces the top of the current screen's navigation stack with `viewController`
    // in one step; nothing without a navigation controller or with fewer than two screens.
    static void popCurrentAndPushNewViewController(const std::shared_ptr<platform::ViewController>& viewController,
                                                   const std::shared_ptr<platform::ViewController>& currentController,
                                                   bool animated = false);
    // Shows the storyboard's first screen inside a new action sheet over
    // `viewController` when that screen is a pop-up; gives the pop-up, else nothing.
    static std::shared_ptr<PopupViewController> presentActionSheet(
        const std::string& storyboard, const std::shared_ptr<platform::ViewController>& viewController);

    // Whether the device has a mail account the mail composer can use.
    static bool canAppSendEmail();
    // "telprompt://" followed by the number, when that forms a link.
    static std::optional<std::string> getPhoneNumberURL(const std::string& number);
    // The query items of a link, each name lower-cased to its value; a later item
    // of a name replaces an earlier one, an item without a value removes it.
    static std::map<std::string, std::string> queryItemsDictionary(const URLComponents& components);
    // Whether the text forms a link.
    static bool isURL(const std::string& text);
};

} // namespace veltro
