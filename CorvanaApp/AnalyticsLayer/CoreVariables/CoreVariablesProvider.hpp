#pragma once

#include <map>
#include <memory>
#include <string>

namespace veltro {

using AnalyticsDictionary = std::map<std::string, std::string>;

// The variables that describe the installation and the run rather than the
// screen: application name and platform, release version, advertising id, and
// the day and hour at which the run's analytics began. The shared provider is
// always the brand's (VeltroCoreVariablesProvider). Used on the main thread.
class CoreVariablesProvider {
public:
    virtual ~CoreVariablesProvider() = default;

    // Made on first use (thread-safe) as the brand's provider, in a
    // function-local static with no separate factory, so no other kind of
    // provider can become the shared one.
    static CoreVariablesProvider& sharedInstance();

    // Read-only here: the stores change only through initialize() and the two
    // add operations, so no caller replaces a whole store behind them.
    const AnalyticsDictionary& constantCoreVariables() const { return constantCoreVariables_; }
    const AnalyticsDictionary& volatileCoreVariable() const { return volatileCoreVariable_; }

    // Empties both stores.
    virtual void initialize();
    // Fills the constant variables from the application and the moment now.
    virtual void initializeConstantCoreVariables();
    // What an event reports: here the constant variables (the event's own are
    // not used).
    virtual AnalyticsDictionary getCoreDataVariables(const AnalyticsDictionary& eventData);
    virtual void addConstantCoreVariables(const std::string& value, const std::string& key);
    virtual void addVolatileCoreVariables(const std::string& value, const std::string& key);
    virtual std::string getAppName() = 0;
    virtual std::string getAppPlatform() = 0;

private:
    AnalyticsDictionary constantCoreVariables_;
    AnalyticsDictionary volatileCoreVariable_;
};

// The brand's provider: its name and platform, the report type of every
// event, and values escaped for the analytics service.
class VeltroCoreVariablesProvider : public CoreVariablesProvider {
public:
    static constexpr const char* APP_NAME = "MyVeltroApp IOS";

    // The core variables, "reportType" "app", then the event's own variables
    // over both; every value escaped.
    AnalyticsDictionary getCoreDataVariables(const AnalyticsDictionary& eventData) override;
    std::string getAppName() override;
    // Decided anew at each call from QA mode.
    std::string getAppPlatform() override;

    // Same keys; in each value " & " and "&" become " and ", then the double
    // quote, apostrophe, "<" and ">" become their XML entities.
    static AnalyticsDictionary escapeDictionary(const AnalyticsDictionary& dictionary);

    std::string APP_VELTRO_PLATFORM;
};

} // namespace veltro
