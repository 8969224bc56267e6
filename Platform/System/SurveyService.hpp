#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class ViewController;

// The outside intercept-survey service. The desktop has none: this stand-in
// keeps what the application hands it (its identifiers, each targeting
// question, each screen a survey was shown over) so that it can be looked at,
// and answers targeting and display as scripted (by default: targeting does
// not pass, a display is refused). Thread-safe.
class SurveyService {
public:
    struct Initialization {
        std::string brandId;
        std::string dizeId;
        std::string interceptId;
        bool operator==(const Initialization&) const = default;
    };

    static SurveyService& shared();

    void initialize(const std::string& brandId, const std::string& dizeId, const std::string& interceptId);
    // Answers on the main queue, never inside the call, whether the intercept applies now.
    void evaluateTargetingLogic(std::function<void(bool passed)> completion);
    // Whether the survey was shown over the screen.
    bool displaySurvey(const std::shared_ptr<ViewController>& over);

    void setTargetingPasses(bool passes);
    void setDisplays(bool displays);

    std::vector<Initialization> initializations() const;
    int targetingEvaluations() const;
    // The class names of the screens a survey was asked to show over.
    std::vector<std::string> displayRequests() const;

private:
    mutable std::mutex mutex_;
    std::vector<Initialization> initializations_;
    int evaluations_ = 0;
    std::vector<std::string> displays_;
    bool passes_ = false;
    bool displaysSurvey_ = false;
};

} // namespace platform
