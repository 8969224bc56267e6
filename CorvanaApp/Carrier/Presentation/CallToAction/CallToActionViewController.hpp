#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Timer;
class View;
}

namespace veltro {

// A screen base that puts the screen's own content below a strip for a call to
// action. The strip takes no room until a call to action is shown in it; then
// it opens and pushes the content down. Each time the screen comes into view
// it shows, a second later, a call to action of sample content.
// No screen derives from it yet and nothing creates it: the sample content
// (English only, opening the storyboard "Test") is never before a person;
// only its tests drive it.
class CallToActionViewController : public AppBaseViewController {
public:
    static constexpr double kDemonstrationDelay = 1.0;
    static constexpr double kOpeningDuration = 0.3;

    bool showExampleCallToAction() const { return showExampleCallToAction_; }
    void setShowExampleCallToAction(bool show) { showExampleCallToAction_ = show; }
    // The screen's own root view as loaded, below the strip.
    std::shared_ptr<platform::View> contentView() const { return contentView_; }
    void setContentView(std::shared_ptr<platform::View> view) { contentView_ = std::move(view); }
    // The strip, made on first use.
    std::shared_ptr<platform::View> callToActionContainer();
    void setCallToActionContainer(std::shared_ptr<platform::View> container) { container_ = std::move(container); }

    void viewWillAppear(bool animated) override;

    // Puts a new call-to-action view into the strip and opens it.
    void showCallToAction(const std::string& message, const std::string& title, const std::string& icon,
                          std::function<void()> action = {});
    // Takes the last call-to-action view shown out of the strip.
    void removeCallToAction();
    // The demonstration: a call to action of sample content.
    void doCallToAction();

    // The sample contents the demonstration picks from.
    static const std::vector<std::string>& sampleMessages();
    static const std::vector<std::string>& sampleTitles();
    static const std::vector<std::string>& sampleIcons();
    static constexpr const char* kSampleStoryboard = "Test";

protected:
    void loadView() override;

private:
    void displayCallToAction(const std::string& message, const std::string& title, const std::string& icon,
                             std::function<void()> action);
    void doTimer();
    void cleanTimer();
    std::string createActionString() const;
    std::string createActionTitle() const;
    std::string getIconName() const;
    std::function<void()> getAction();
    void pushViewAction();

    bool showExampleCallToAction_ = true;
    std::shared_ptr<platform::View> contentView_;
    std::shared_ptr<platform::View> container_;
    std::shared_ptr<platform::View> callToAction_;
    // The demonstration's pending timer.
    std::shared_ptr<platform::Timer> callToActionTimer_;
};

} // namespace veltro
