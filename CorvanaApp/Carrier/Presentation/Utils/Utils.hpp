#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Location/Location.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/TextRange.hpp"

namespace platform {
class DispatchQueue;
class View;
class ViewController;
} // namespace platform

namespace veltroui {
class ListRowItem;
}

namespace veltro {

class PopupViewController;

// The version of the what's-new pages built into the application (compared as text).
inline constexpr const char* whatsNewVersion = "6.15.0";
// The keyboard height screens assume when they move content above it.
inline constexpr double keyboardHeight = 300;

// The shared queues, looked up at each use.
std::shared_ptr<platform::DispatchQueue> globalMainQueue();
std::shared_ptr<platform::DispatchQueue> globalUserInitiatedQueue();
std::shared_ptr<platform::DispatchQueue> globalUserInteractiveQueue();
std::shared_ptr<platform::DispatchQueue> globalBackgroundQueue();
std::shared_ptr<platform::DispatchQueue> globalUtilityQueue();

// Whether this device can send mail.
bool canAppSendEmail();

// The query items of a link as a map of lower-cased names to decoded values:
// a later item wins, an item without "=" removes its name. Nothing for text
// that is no link.
std::optional<std::map<std::string, std::string>> queryItemsDictionary(const std::string& url);

// Class-level helpers of the screens; every operation runs on the main queue.
class Utils {
public:
    using ListRowItemBlock = std::function<void(std::shared_ptr<veltroui::ListRowItem>)>;

    // --- Version, what's new and campaigns -----------------------------------
    // True (and stores the version) when the application's version differs
    // from the one seen at the last call.
    static bool isCurrentAppUpdated();
    // True (and stores it) when the what's-new version shown last differs from whatsNewVersion.
    static bool isWhatsNewNeeded();
    // Whether the campaign with the key is yet to be shown (a blank key: never).
    static bool showCampaign(const std::string& campaignKey);
    // Whether the current account's "type-subtype" is in the list (no case);
    // nothing without account data.
    static std::optional<bool> isCurrentATSTExcluded(const std::vector<std::string>& exclusions);
    // Whether `version` is newer than the running application's, piece by
    // dotted piece; a piece that is no whole number ends the comparison with false.
    static bool isCurrentAppVersionOld(const std::string& version);

    // --- Screens, navigation stacks and nibs -----------------------------------
    // A new instance of the storyboard's first screen; nothing (and a log line)
    // when the storyboard or its first screen is missing.
    static std::shared_ptr<platform::ViewController> getStoryboardInitialViewController(const std::string& name);
    static void pushViewController(const std::string& storyboard,
                                   const std::shared_ptr<platform::ViewController>& viewController, bool animated);
    // Replaces the top of the stack with the storyboard's screen in one step (a root alone stays).
    static void popCurrentAndPushNewStoryboard(const std::string& newStoryboard,
                                               const std::shared_ptr<platform::ViewController>& currentController,
                                               bool animated = false);
    static void popCurrentAndPushNewViewController(
        const std::shared_ptr<platform::ViewController>& viewController,
        const std::shared_ptr<platform::ViewController>& currentController, bool animated = false);
    // The root with the storyboard's screen on top, set in one step and
    // reached without animation whatever `animated` says: popping to the root
    // and then setting the list twice never animates, since the second list
    // is the first.
    static void popToRootAndPushVc(const std::string& newStoryboard,
                                   const std::shared_ptr<platform::ViewController>& currentController,
                                   bool animated = false);
    static void removeControllerFromStack(const std::shared_ptr<platform::ViewController>& controller,
                                          bool animated = false);
    static void removeControllersFromStack(const std::vector<std::shared_ptr<platform::ViewController>>& controllers,
                                           bool animated = false);
    // The nib's first view; nothing (and a log line) when there is none.
    static std::shared_ptr<platform::View> getViewFromNib(const std::string& name);
    // Shows the storyboard's first screen inside a new action sheet over
    // `viewController` when that screen is a pop-up, and gives the pop-up;
    // otherwise shows nothing and gives nothing. A static taking the screen,
    // not an extension of the screen class: the platform's view controllers
    // know nothing of the application's action sheet.
    static std::shared_ptr<PopupViewController> presentActionSheet(
        const std::string& storyboard, const std::shared_ptr<platform::ViewController>& viewController);
    // The brand image as the screen's left bar item.
    static void createBrandIcon(const std::shared_ptr<platform::ViewController>& viewController);

    // --- Texts ---------------------------------------------------------------------
    // Negative gives "0".
    static std::optional<std::string> intToString(std::optional<long long> value);
    // "MM/dd/yy" in the device's locale and time zone. No screen calls it yet.
    static std::optional<std::string> dateToString(std::optional<platform::TimePoint> date);
    static std::optional<std::string> doubleToCurrency(std::optional<double> value);
    // "<ul><li>a</li>...</ul>"; the entries are content-server HTML and go in as they are.
    static std::string stringArrayToHTMLList(const std::vector<std::string>& array);
    template <typename T>
    static std::string createPipeString(const std::vector<T>& objectsArray) {
        std::string out;
        for (std::size_t i = 0; i < objectsArray.size(); ++i) {
            if (i > 0) {
                out += "|";
            }
            std::ostringstream text;
            text << objectsArray[i];
            out += text.str();
        }
        return out;
    }
    // `count` line feeds (none for a count below 1).
    static std::string getNewLines(int count);
    static platform::AttributedString strikeThroughText(const std::string& text);
    // The whole text in `mainStringAttributes`, the range (UTF-16 units) in
    // `subscriptAttributes` raised by `baseLineOffset` points.
    static platform::AttributedString subscriptStyle(platform::TextRange subscriptStringRange,
                                                     const std::string& fullString,
                                                     const platform::TextAttributes& subscriptAttributes,
                                                     const platform::TextAttributes& mainStringAttributes,
                                                     double baseLineOffset = 19);
    // The paragraph style of multi-line descriptions, disclaimers and notices:
    // flush left, words never broken.
    static platform::ParagraphStyle getHypenatedParagraphStyle();

    // --- Device, links and content -------------------------------------------------
    // Offers the call of "tel://" and the number; nothing for text that forms no link.
    static void callNumber(const std::string& number);
    static void openAppSettings();
    // Whether the telephony facts name a SIM carrier with its ISO country code.
    static bool isSimInserted();
    // Whether the text forms a link the application may open.
    static bool verifyUrl(const std::optional<std::string>& urlString);
    // The parameter's value in the link's query (names lower-cased, so pass a lower-case name).
    static std::optional<std::string> getURLParameter(const std::string& urlString, const std::string& parameter);
    // Loads a content image through the application's image pipeline, off the
    // main queue; the completion runs on the main queue (nothing for a failed
    // load or text that forms no link). It never blocks the caller: a read on
    // the main queue would freeze the window for as long as the server takes.
    // There is no helper for a video's first frame: no screen shows a video,
    // and the platform layer here
    // decodes none.
    static void getImageURL(const std::string& url, std::function<void(std::optional<platform::Image>)> completion);
    // Whether the data reads as JSON (a lone value counts).
    static bool isValidJSON(const std::optional<std::string>& responseData);
    // The server-driven row with the id (no case) from the action-list
    // document, as a list-row item; `failure` when there is none or the load
    // failed. Answers on the main queue, never blocking it.
    static void getAEMListRowItem(const std::string& id, ListRowItemBlock success, std::function<void()> failure);

    // --- Places ------------------------------------------------------------------------
    // Hands the desktop a map page of the place (an https link), marked,
    // about 10 km across: a desktop has no maps application to take a map
    // item, and the page's link has no field for the place's name.
    static void openDirections(double latitude, double longitude);
    // The last position the device knows, when location services are on and
    // the application is allowed to locate; nothing otherwise. Starts updates
    // and waits for no new fix.
    static std::optional<platform::Location> getLocationIfAuthorized();
};

} // namespace veltro
