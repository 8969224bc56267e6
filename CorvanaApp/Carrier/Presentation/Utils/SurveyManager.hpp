#pragma once

#include <functional>
#include <memory>

namespace platform {
class ViewController;
}

namespace veltro {

// The application's one entry to the outside survey service: initialised at
// launch with the current environment's identifiers; a screen may offer the
// survey, which the service shows when its targeting passes.
class SurveyManager {
public:
    static SurveyManager& shared();

    // Initialises the service with the survey identifiers of the current
    // environment (named so because "register" is a word of the language).
    void registerSurvey();
    // Asks the service whether the survey applies; when it does, has it shown
    // over the screen. The result (once, after the answer) is whether it applied.
    void displaySurvey(const std::shared_ptr<platform::ViewController>& viewController,
                       std::function<void(bool)> result = {});

private:
    SurveyManager() = default;
};

} // namespace veltro
