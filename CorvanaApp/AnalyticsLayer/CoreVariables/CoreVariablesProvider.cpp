/*
 * Holds the variables shared by analytics events and merges them with an event's own.
 * initializeConstantCoreVariables() takes a snapshot of the application and the clock; the brand's
 * getCoreDataVariables() later copies that snapshot, lays the report type and the event's values
 * over it and escapes the result. Until the constant store is filled, an event carries just the
 * report type and its own values.
 */
#include "CorvanaApp/AnalyticsLayer/CoreVariables/CoreVariablesProvider.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace veltro {
namespace {

using Core = AnalyticsConstants::CoreVariables;
using Keys = AnalyticsConstants::KeyDefinitions;

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, since an empty text matches everywhere.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

CoreVariablesProvider& CoreVariablesProvider::sharedInstance() {
    static VeltroCoreVariablesProvider provider;
    return provider;
}

void CoreVariablesProvider::initialize() {
    constantCoreVariables_.clear();
    volatileCoreVariable_.clear();
}

void CoreVariablesProvider::initializeConstantCoreVariables() {
    auto now = [] { return platform::Clock::current()->now(); };
    addConstantCoreVariables(getAppName(), std::string(Core::APP_DOMAIN));
    addConstantCoreVariables(getAppPlatform(), std::string(Core::APP_PLATFORM));
    addConstantCoreVariables(getAppName(), std::string(Core::APP_SERVER));
    addConstantCoreVariables(getAppPlatform(), std::string(Core::APP_PROCESSING_RULES));
    addConstantCoreVariables(dayOfWeek(now()), std::string(Keys::KEY_APP_DAY_OF_WEEK));
    addConstantCoreVariables(hourOfDay(now()), std::string(Keys::KEY_APP_HOUR_OF_DAY));
    addConstantCoreVariables(weekdayWeekend(now()), std::string(Keys::KEY_APP_WEEKEND_WEEKDAY));
    addConstantCoreVariables(VeltroCommonUtils::getApplicationVersion(), std::string(Core::APP_RELEASE_VERSION_INFO));
    // Without an advertising id the key is not written; one stored by an earlier call stays until
    // initialize() empties the store.
    if (auto advertisingId = VeltroCommonUtils::getAdvertisingID()) {
        addConstantCoreVariables(*advertisingId, std::string(Core::APP_ADVERTISING_ID));
    }
}

AnalyticsDictionary CoreVariablesProvider::getCoreDataVariables(const AnalyticsDictionary&) {
    return constantCoreVariables_;
}

// The value comes first and the key second; both are strings, so swapped arguments would still
// compile. A repeated key takes the newer value.
void CoreVariablesProvider::addConstantCoreVariables(const std::string& value, const std::string& key) {
    constantCoreVariables_[key] = value;
}

void CoreVariablesProvider::addVolatileCoreVariables(const std::string& value, const std::string& key) {
    volatileCoreVariable_[key] = value;
}

AnalyticsDictionary VeltroCoreVariablesProvider::getCoreDataVariables(const AnalyticsDictionary& eventData) {
    AnalyticsDictionary merged = CoreVariablesProvider::getCoreDataVariables(eventData);
    merged[std::string(AnalyticsConstants::ZOPConstants::REPORT_TYPE)] =
        std::string(AnalyticsConstants::ZOPConstants::REPORT_TYPE_APP);
    // Merged last, so an event that brings its own report type or platform replaces the shared
    // one.
    for (const auto& [key, value] : eventData) {
        merged[key] = value;
    }
    return escapeDictionary(merged);
}

std::string VeltroCoreVariablesProvider::getAppName() { return APP_NAME; }

std::string VeltroCoreVariablesProvider::getAppPlatform() {
    APP_VELTRO_PLATFORM = VeltroCommon::shared()->isQAMode() ? "App:Dev:Veltro:Rizirara:Orvy:iOS"
                                                             : "App:Prod:Veltro:Rizirara:Orvy:iOS";
    return APP_VELTRO_PLATFORM;
}

AnalyticsDictionary VeltroCoreVariablesProvider::escapeDictionary(const AnalyticsDictionary& dictionary) {
    AnalyticsDictionary escaped;
    for (auto [key, value] : dictionary) {
        // Order matters: the ampersand goes first, or it would break up the entities added below.
        // The spaced form precedes the bare one so that "A & B" gives "A and B" without doubled
        // spaces; "A&B" gives the same. Escape a value once only: a second pass would turn "&lt;"
        // into " and lt;".
        replaceAll(value, " & ", " and ");
        replaceAll(value, "&", " and ");
        replaceAll(value, "\"", "&quot;");
        replaceAll(value, "'", "&apos;");
        replaceAll(value, "<", "&lt;");
        replaceAll(value, ">", "&gt;");
        escaped.emplace(key, std::move(value));
    }
    return escaped;
}

} // namespace veltro
