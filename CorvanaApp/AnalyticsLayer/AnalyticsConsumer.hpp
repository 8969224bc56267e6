/*
 * Declares the interface through which the analytics hub delivers page, action and deep-link
 * events, so destinations of different kinds can share one list and be destroyed through the base
 * type.
 */
#pragma once

#include <string>

#include "CorvanaApp/AnalyticsLayer/CoreVariables/CoreVariablesProvider.hpp"

namespace veltro {

// A receiver of the application's analytics events.
class AnalyticsConsumer {
public:
    virtual ~AnalyticsConsumer() = default;
    virtual void trackPage(const std::string& pageName, const AnalyticsDictionary& pageData) = 0;
    virtual void trackAction(const std::string& actionName, const AnalyticsDictionary& actionData) = 0;
    virtual void trackDeepLink(const std::string& deepLinkURL) = 0;
};

} // namespace veltro
