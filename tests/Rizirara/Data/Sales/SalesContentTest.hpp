/*
 * Points the veltro environment at a fake content server and lets a test run one callback-style
 * content call and see how it ended. SetUp writes a plist into the resources directory and then
 * selects the environment described there. After that, run hands the call a success and a failure
 * closure that record into one shared Outcome, drains the main loop and returns a copy of what was
 * recorded.
 */
#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {

// The content server at kContent, with its Spanish documents at kContent/es.
class SalesContentTest : public DomainTest {
protected:
    static constexpr int kSalesContentLifetime = 450;

    void SetUp() override {
        DomainTest::SetUp();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before setEnvironments names it below.
        std::ofstream(resources / "Environments_content.plist")
            << "<plist version=\"1.0\"><dict><key>environments</key><array><dict><key>id</key><string>content"
               "</string><key>key</key><string>ST1</string><key>label</key><string>content</string><key>apiList"
               "</key><array><dict><key>apiType</key><string>Mule</string><key>baseUrl</key><string>"
            << kGateway
            << "</string></dict><dict><key>apiType</key><string>AEM</string><key>baseUrl</key><string>" << kContent
            << "</string><key>spanishBaseUrl</key><string>" << kContent
            << "/es</string></dict></array></dict></array></dict></plist>";
        auto environments = veltro::EnvironmentRepository::sharedInstance();
        environments->setEnvironments("Environments_content.plist");
        environments->setCurrentEnvironment("content");
    }

    static void useLanguage(const std::string& language) {
        // Works on a copy and puts it back whole, so device settings other than the language list
        // keep their values.
        auto info = platform::DeviceInfo::current();
        info.preferredLanguages = {language};
        platform::DeviceInfo::setCurrent(info);
    }

    std::string content(const std::string& path, bool spanish = false) const {
        return std::string(kContent) + (spanish ? "/es" : "") + path;
    }

    // One call's outcome.
    template <typename T>
    struct Outcome {
        int successes = 0;
        int failures = 0;
        // True when the latest closure ran while the call was still on the stack, false when it
        // ran later from the loop.
        bool beforeReturn = false;
        T value{};
        std::shared_ptr<ErrorEntity> error;
        int calls() const { return successes + failures; }
    };

    // Runs `call` with closures that fill an outcome, then drains the main queue.
    template <typename T>
    Outcome<T> run(const std::function<void(std::function<void(T)>, FailureBlock, ShowStatusBlock)>& call,
                   ShowStatusBlock status = nullptr) {
        // Both are shared because queued work may still hold the closures after this frame has
        // gone.
        auto outcome = std::make_shared<Outcome<T>>();
        auto returned = std::make_shared<bool>(false);
        call(
            [outcome, returned](T value) {
                ++outcome->successes;
                outcome->beforeReturn = !*returned;
                outcome->value = std::move(value);
            },
            [outcome, returned](std::shared_ptr<ErrorEntity> error) {
                ++outcome->failures;
                outcome->beforeReturn = !*returned;
                outcome->error = std::move(error);
            },
            status ? status : countingStatusBlock());
        *returned = true;
        // The flag is already set here, so a closure that runs during the drain records
        // beforeReturn as false.
        loop->runUntilIdle();
        return *outcome;
    }
};

} // namespace rizirara::testing
