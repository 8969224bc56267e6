#pragma once

#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/AnalyticsLayer/CoreVariables/CoreVariablesProvider.hpp"

namespace platform {
class ViewController;
}

namespace veltro {

class ErrorEntity;

// The one entry through which the screens report page views and taps: composes
// the reported names ("MyVeltroApp : <sub-section> : <page>"), builds the
// context variables every event carries, merges the screen's own variables
// over them, turns a failed load into an error page event and hands the result
// to AnalyticsDataManager. Used on the main thread.
class VeltroAnalyticsManager {
public:
    enum class AppRunType { Application, AppleBusinessChat };

    // The view controller object is typed as a window's view controller, not
    // any object: only a view controller gives the page URL (its class name),
    // every other object gives the empty text, so the type says what counts.
    static void trackPage(const std::optional<std::string>& subsectionName, const std::string& pageName,
                          const std::optional<AnalyticsDictionary>& additionalPageData = AnalyticsDictionary{},
                          const std::shared_ptr<ErrorEntity>& errorEntity = nullptr,
                          const platform::ViewController* viewControllerObject = nullptr,
                          AppRunType runType = AppRunType::Application);
    static void trackAction(const std::string& subsectionName, const std::string& actionName,
                            const std::string& pageName,
                            const std::optional<AnalyticsDictionary>& additionalData = std::nullopt,
                            const platform::ViewController* viewControllerObject = nullptr,
                            AppRunType runType = AppRunType::Application);
    // Whether the installation's analytics id goes with every event: always in
    // QA mode, else while the user's switch has been on for less than seven
    // whole days. Decided at the first read in the run.
    static bool shouldSendAnalyticsId();

private:
    static std::string getSiteSectionName(AppRunType runType);
    static bool getLoggedInStatus();
    static bool shouldSendAnalytics();
};

} // namespace veltro
