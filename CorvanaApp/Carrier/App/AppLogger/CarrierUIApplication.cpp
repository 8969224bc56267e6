/*
 * Sorts an entry text from outside by its form and passes it to the delegate or platform call that
 * takes that kind. start() puts the shared delegate, the scheme handler and the control observer
 * in place before it runs the launch. deliver() depends on that, because it finds the delegate
 * through AppDelegate::shared(). Both use the same payload parser, so a text that counts as a push
 * at launch also counts as one later.
 */
#include "CorvanaApp/Carrier/App/AppLogger/CarrierUIApplication.hpp"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ControlActions.hpp"
#include "Platform/UI/UserNotificationCenter.hpp"
#include "VeltroCommon/Shared/Utilities/AppLogger.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace veltro {

namespace {

constexpr std::string_view kEntryQuickActionPrefix = "quickaction:";
constexpr std::string_view kEntrySearchPrefix = "search:";

// Ignores letter case, so "Search:x" matches "search:". The size test has to come first because
// std::equal reads prefix.size() characters of the text. The casts keep std::tolower defined for
// bytes above 127.
bool entryStartsWith(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                  std::tolower(static_cast<unsigned char>(b)); });
}

// The first non-blank character decides whether parsing is tried at all, so links and prefixed
// texts skip the JSON parser. An array, a bare value or malformed JSON gives nothing.
std::optional<nlohmann::json> entryPushPayload(const std::string& entry) {
    const auto first = entry.find_first_not_of(" \t\r\n");
    if (first == std::string::npos || entry[first] != '{') return std::nullopt;
    auto parsed = JSONParser::parse(entry);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    return parsed;
}

// Takes the short name or the full type and returns the type; empty means no such action. Unlike
// the prefix, the value is compared exactly: "QuickAction:usage" is found, "quickaction:Usage" is
// not.
std::string entryQuickActionType(const std::string& value) {
    for (const auto& action : CarrierUIApplication::quickActions()) {
        if (action.name == value || action.type == value) return action.type;
    }
    return {};
}

} // namespace

const std::vector<CarrierUIApplication::QuickAction>& CarrierUIApplication::quickActions() {
    static const std::vector<QuickAction> actions{
        {"paybill", "veltro://quickaction/paybill"},
        {"usage", "veltro://quickaction/usage"},
        {"support", "veltro://quickaction/support"},
        {"findstore", "veltro://quickaction/findstore"},
    };
    return actions;
}

CarrierUIApplication::EntryKind CarrierUIApplication::kindOf(const std::string& entry) {
    if (entryPushPayload(entry)) return EntryKind::pushPayload;
    if (entryStartsWith(entry, kEntryQuickActionPrefix)) {
        return entryQuickActionType(entry.substr(kEntryQuickActionPrefix.size())).empty() ? EntryKind::invalid
                                                                                : EntryKind::quickAction;
    }
    if (entryStartsWith(entry, kEntrySearchPrefix)) {
        // The prefix alone, 7 characters, has no identifier and is refused; the shortest search
        // entry has 8.
        return entry.size() > kEntrySearchPrefix.size() ? EntryKind::searchItem : EntryKind::invalid;
    }
    if (entryStartsWith(entry, "http://") || entryStartsWith(entry, "https://")) return EntryKind::universalLink;
    if (entryStartsWith(entry, std::string(kURLScheme) + ":")) return EntryKind::schemeLink;
    return EntryKind::invalid;
}

void CarrierUIApplication::start(const std::shared_ptr<AppDelegate>& delegate, const std::optional<std::string>& entry) {
    AppDelegate::setShared(delegate);
    auto application = platform::Application::shared();
    application->setDelegate(delegate);
    application->addOwnScheme(kURLScheme);
    // The handler outlives this call, so it holds the delegate weakly: it does not keep the
    // delegate alive, and a link that comes after the delegate is gone is dropped.
    std::weak_ptr<AppDelegate> weakDelegate = delegate;
    application->setOwnURLHandler([weakDelegate](const std::string& url) {
        if (auto target = weakDelegate.lock()) target->open(url);
    });
    platform::ControlActions::setDispatchObserver(
        [](platform::ControlEvent, const platform::ControlActions& sender) { sendAction(&sender); });

    AppDelegate::LaunchOptions options;
    if (entry) {
        if (auto payload = entryPushPayload(*entry)) {
            options.remoteNotification = std::make_shared<const nlohmann::json>(std::move(*payload));
        }
    }
    // Runs before any other entry is handed on, so links and actions meet an application whose
    // launch sequence has already been carried out.
    delegate->didFinishLaunching(options);
    // A payload already went in with the launch options; without the second test it would be
    // handled twice. The result of deliver() is dropped, so an invalid entry leaves a plain
    // launch.
    if (entry && !options.remoteNotification) deliver(*entry);
}

bool CarrierUIApplication::deliver(const std::string& entry) {
    auto delegate = AppDelegate::shared();
    if (!delegate) return false;
    switch (kindOf(entry)) {
    case EntryKind::pushPayload: {
        // The push service delivers the notice, and the user opens it.
        static int delivered = 0;
        platform::NotificationRequest notice;
        // The counter lasts for the whole run, giving "push-1", "push-2" and so on, so the opening
        // below refers to this notice and not to an earlier one.
        notice.identifier = "push-" + std::to_string(++delivered);
        notice.content.userInfo = entry;
        auto center = platform::UserNotificationCenter::current();
        center->receiveRemoteNotification(notice);
        return center->openNotification(notice.identifier);
    }
    case EntryKind::quickAction:
        delegate->performActionFor(entryQuickActionType(entry.substr(kEntryQuickActionPrefix.size())));
        return true;
    case EntryKind::searchItem: {
        AppDelegate::UserActivity activity;
        activity.type = AppDelegate::UserActivity::Type::searchableItem;
        // Only the prefix is cut off; the identifier keeps its case and blanks, so "Search:Plan 5"
        // gives "Plan 5".
        activity.searchableItemIdentifier = entry.substr(kEntrySearchPrefix.size());
        return delegate->continueUserActivity(activity);
    }
    case EntryKind::universalLink: {
        AppDelegate::UserActivity activity;
        activity.type = AppDelegate::UserActivity::Type::browsingWeb;
        activity.webpageURL = entry;
        return delegate->continueUserActivity(activity);
    }
    case EntryKind::schemeLink:
        // Goes through the platform application, which holds the scheme handler set in start(),
        // and returns that call's answer.
        return platform::Application::shared()->open(entry);
    case EntryKind::invalid:
        break;
    }
    return false;
}

void CarrierUIApplication::sendAction(const void* sender) {
    AppLogger::sharedInstance()->sendAction("sendActions", nullptr, sender, nullptr);
}

} // namespace veltro
