/*
 * Builds the name and the variables of page and action events and passes them to
 * AnalyticsDataManager. trackPage() works in layers: values gathered from the session and
 * accounts, then the caller's additional data, then the error details, with later layers
 * overwriting earlier ones. It also remembers the composed page name in a static, which the next
 * page event reports as its previous page. trackAction() follows the same layering with fewer
 * variables and leaves that static alone. The decision to attach the analytics id is made once and
 * shared by both.
 */
#include "CorvanaApp/AnalyticsLayer/VeltroAnalyticsManager.hpp"

#include "Authentication/OAuthInteractor.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsDataManager.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Text/Calendar.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/Language.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace veltro {
namespace {

using Keys = AnalyticsConstants::KeyDefinitions;
using Context = AnalyticsConstants::ContextVariables;
using Values = AnalyticsConstants::KeyValues;
using Core = AnalyticsConstants::CoreVariables;

constexpr std::string_view kSeparator = " : ";

// The page last reported by trackPage(), empty until the first one. It lives as long as the
// process and has no lock, in keeping with main-thread use.
std::optional<std::string>& previousPage() {
    static std::optional<std::string> page;
    return page;
}

// Joining "A", "B" and "C" gives "A : B : C". The flag, rather than a test for empty text, decides
// on the separator, so an empty part still keeps its place between separators.
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    bool first = true;
    for (auto part : parts) {
        if (!first) text += kSeparator;
        text += part;
        first = false;
    }
    return text;
}

std::string key(std::string_view name) { return std::string(name); }

// The ids arrive as plain strings, so empty text is what stands for a missing one here.
std::string orUnavailable(const std::string& value) {
    return value.empty() ? std::string(Values::VALUE_UNAVAILABLE) : value;
}

} // namespace

std::string VeltroAnalyticsManager::getSiteSectionName(AppRunType runType) {
    return std::string(runType == AppRunType::Application ? Context::CONTEXT_SITE_SECTION_MY_VELTRO_APP
                                                          : Context::CONTEXT_SITE_SECTION_APPLE_BUSINESS_CHAT);
}

// True only if the session's user is the one enrolled for Touch ID and Touch ID is active; without
// a session user name it is false. It does not check for a sign-in, which trackPage() does
// separately.
bool VeltroAnalyticsManager::getLoggedInStatus() {
    const auto user = SessionRepository::sharedInstance()->getLoginUserName();
    return user && *user == TouchIDManager::username() && TouchIDManager::isTouchIDActive();
}

bool VeltroAnalyticsManager::shouldSendAnalytics() {
    if (VeltroCommon::shared()->isQAMode()) {
        return true;
    }
    const auto preference =
        platform::UserDefaults::standard()->dictionaryForKey(std::string(UserDefaultsConstants::sendAnalyticsIDPreference));
    if (!preference) return false;
    const auto date = preference->find("toggleOnDateKey");
    // A missing entry and one that holds no date are treated alike: without a known start the
    // seven days cannot be counted, so the answer is no.
    if (date == preference->end() || !date->second.asDate()) return false;
    // Days as the device's calendar counts them: across a daylight-saving
    // change a week is 167 or 169 hours, still seven days.
    const auto days =
        platform::Calendar::current().elapsedDays(*date->second.asDate(), platform::Clock::current()->now());
    // Six elapsed days still pass, seven do not; a count the calendar cannot give also means no.
    if (!days || *days >= 7) return false;
    const auto on = preference->find("toggleOnkey");
    return on != preference->end() && on->second.asBool() && *on->second.asBool();
}

// The static is set by the first call and then kept, so a later change of the switch or of QA
// mode, or the seventh day passing, shows only in the next run.
bool VeltroAnalyticsManager::shouldSendAnalyticsId() {
    static const bool decision = shouldSendAnalytics();
    return decision;
}

void VeltroAnalyticsManager::trackPage(const std::optional<std::string>& subsectionName, const std::string& pageName,
                                       const std::optional<AnalyticsDictionary>& additionalPageData,
                                       const std::shared_ptr<ErrorEntity>& errorEntity,
                                       const platform::ViewController* viewControllerObject, AppRunType runType) {
    rizirara::SubscribersInteractorImpl lines;
    const std::string subscriberId = lines.getCurrentSubscriberId();
    const std::string itemId = lines.getCurrentSubscriberItemId();
    const std::string accountId = rizirara::AccountsInteractor().getCurrentAccountId();
    const auto accountData = SessionRepository::sharedInstance()->currentAccountData();
    const std::string section = getSiteSectionName(runType);
    const std::string language = Language().setAnalyticsLanguage();
    std::string loggedIn(getLoggedInStatus() ? Context::CONTEXT_LOGGED_IN_BIOMETRIC : Context::CONTEXT_LOGGED_IN);
    // Checked last because it overrides the biometric result: a remembered Touch ID user who is
    // signed out must be reported as not logged in.
    if (!OAuthInteractor().isSignedIn()) {
        loggedIn = std::string(Context::CONTEXT_NOT_LOGGED_IN);
    }
    const std::string pageURL = viewControllerObject ? "VeltroBeta." + viewControllerObject->className() : "";

    // Section "S", sub-section "Billing" and page "Summary" give "S : Billing : Summary"; without
    // a sub-section the name is "S : Summary".
    const std::string composed = subsectionName ? joined({section, *subsectionName, pageName}) : joined({section, pageName});
    std::string hierarchy = composed;
    // "S : Billing : Summary" becomes "S | Billing | Summary". A colon inside one of the names is
    // replaced too, and so reads as a further level.
    for (auto& c : hierarchy) {
        if (c == ':') c = '|';
    }
    AnalyticsDictionary data{
        {key(Core::APP_DEVICE_ID), itemId},
        {key(Keys::KEY_APP_SITE_SECTION), section},
        {key(Keys::KEY_APP_SITE_SUBSECTION), subsectionName.value_or(std::string(Values::VALUE_UNAVAILABLE))},
        {key(Keys::KEY_APP_LOGGED_IN_STATUS), loggedIn},
        {key(Keys::KEY_APP_BAN), orUnavailable(accountId)},
        {key(Keys::KEY_APP_SUBSCRIBER_ID), orUnavailable(subscriberId)},
        {key(Keys::KEY_APP_PAGENAME), composed},
        {key(Keys::KEY_APP_PREVIOUS_PAGENAME), previousPage().value_or(std::string(Values::VALUE_UNAVAILABLE))},
        {key(Keys::KEY_APP_CHANNEL_PAGE_NAME), joined({section, pageName})},
        {key(Keys::KEY_APP_ACCT_TYPE_SUBTYPE),
         accountData ? accountData->accountType() + std::string(kSeparator) + accountData->accountSubType()
                     : std::string(Values::VALUE_UNAVAILABLE)},
        {key(Keys::KEY_APP_PAGE_URL), pageURL},
        {key(Keys::KEY_APP_LANGUAGE), language},
        {key(Core::APP_CREDIT_CLASS),
         accountData && accountData->creditClass() ? *accountData->creditClass() : std::string(Values::VALUE_UNAVAILABLE)},
        {key(Keys::KEY_APP_SITE_HIREARCHY), hierarchy}};
    // Set only after the data above has read the old value; any earlier, and the page would name
    // itself as its predecessor. The plain composed name is kept, so neither an error page nor a
    // sub-sub-section shows up as the previous page.
    previousPage() = composed;
    // A count of zero is left out rather than reported as "0".
    if (accountData && accountData->subscriberCount() > 0) {
        data[key(Keys::KEY_APP_SUBSCRIBERS_ON_ACCOUNT)] = std::to_string(accountData->subscriberCount());
    }
    if (shouldSendAnalyticsId()) {
        data[key(Keys::KEY_APP_ANALYTICSID)] = VeltroCommonUtils::getAnalyticsId();
    }
    // `current` is the name the event is finally sent under; the branches below may lengthen or
    // replace it, while `composed` stays as it was.
    std::string current = composed;
    if (additionalPageData) {
        // The map is walked in key order, not in the order the caller filled it. A message entry
        // may therefore come before the sub-sub-section, whose branch writes the page-with-message
        // name again so that it ends up as the longer one.
        for (const auto& [name, value] : *additionalPageData) {
            if (name == Keys::KEY_APP_MESSAGE) {
                data[key(Keys::KEY_APP_PAGE_WITH_MESSAGE)] = current;
            } else if (name == Keys::KEY_APP_ERROR_DIALOG_MESSAGE) {
                data[key(Keys::KEY_APP_MESSAGE)] = limitTo100Characters(value);
                data[key(Keys::KEY_APP_PAGE_WITH_MESSAGE)] = current;
                data[key(Keys::KEY_APP_ERROR_HANDLING)] = std::string(Values::KEY_VALUE_TRUE);
            } else if (name == Keys::KEY_APP_SITE_SUBSUBSECTION) {
                current = joined({section, subsectionName.value_or(""), value, pageName});
                data[key(Keys::KEY_APP_PAGENAME)] = current;
                data[key(Keys::KEY_APP_PAGE_WITH_MESSAGE)] = current;
            }
            // Runs for the specially handled names as well, and lets the caller's value replace a
            // built one under the same key.
            data[name] = value;
        }
        // The loop has also copied the full dialog text under its own key; it is removed so that
        // just the shortened text, stored as the message, goes out.
        data.erase(key(Keys::KEY_APP_ERROR_DIALOG_MESSAGE));
    }
    // An error entity lacking its code, message or api is ignored, and the event stays an ordinary
    // page view. A complete one is applied after the caller's data, so its values win.
    if (errorEntity && errorEntity->code && errorEntity->message && errorEntity->api) {
        data[key(Keys::KEY_APP_PAGENAME)] = std::string(Context::PAGE_NAME_ERROR);
        data[key(Keys::KEY_APP_ERROR_CODES)] = *errorEntity->code;
        data[key(Keys::KEY_APP_MESSAGE)] = limitTo100Characters(*errorEntity->message);
        data[key(Keys::KEY_APP_ERROR_HANDLING)] = *errorEntity->api;
        // Must precede the renaming below: it records the page on which the error occurred,
        // whereas `current` then becomes the error page's name.
        data[key(Keys::KEY_APP_PAGE_WITH_MESSAGE)] = current;
        current = subsectionName ? joined({section, *subsectionName, Context::PAGE_NAME_ERROR})
                                 : joined({section, Context::PAGE_NAME_ERROR});
    }
    AnalyticsDataManager::sharedInstance().trackPage(current, data);
}

// The event is named after the action, and the page on which it happened travels in the data. With
// section "S", sub-section "Billing", action "Pay" and page "Summary", the event is "S : Billing :
// Pay" and the page "S : Billing : Summary".
void VeltroAnalyticsManager::trackAction(const std::string& subsectionName, const std::string& actionName,
                                         const std::string& pageName,
                                         const std::optional<AnalyticsDictionary>& additionalData,
                                         const platform::ViewController*, AppRunType runType) {
    const std::string section = getSiteSectionName(runType);
    std::string page = joined({section, subsectionName, pageName});
    std::string action = joined({section, subsectionName, actionName});
    AnalyticsDictionary data{{key(Keys::KEY_APP_SITE_SECTION), section},
                             {key(Keys::KEY_APP_SITE_SUBSECTION), subsectionName},
                             {key(Keys::KEY_APP_PAGENAME), page},
                             {key(Keys::KEY_APP_PAGENAME_ONLCLICK), page}};
    if (shouldSendAnalyticsId()) {
        data[key(Keys::KEY_APP_ANALYTICSID)] = VeltroCommonUtils::getAnalyticsId();
    }
    if (additionalData) {
        for (const auto& [name, value] : *additionalData) {
            // The extra level goes into both names ahead of the last part: with "Cards", "S :
            // Billing : Pay" becomes "S : Billing : Cards : Pay". Both page entries are rewritten
            // so that they keep agreeing with each other.
            if (name == Keys::KEY_APP_SITE_SUBSUBSECTION) {
                page = joined({section, subsectionName, value, pageName});
                action = joined({section, subsectionName, value, actionName});
                data[key(Keys::KEY_APP_PAGENAME)] = page;
                data[key(Keys::KEY_APP_PAGENAME_ONLCLICK)] = page;
            }
            data[name] = value;
        }
    }
    AnalyticsDataManager::sharedInstance().trackAction(action, data);
}

} // namespace veltro
