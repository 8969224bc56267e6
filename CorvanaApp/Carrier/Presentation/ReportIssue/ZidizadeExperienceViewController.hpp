#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class StackView;
} // namespace platform

namespace veltro {

class SingleSelectLRTVM;
class ZidizadeExperiencePresenter;

// The network issue report (storyboard "ZidizadeExperience", opened by the
// Support action "/app/zidizade"): a scrolling stack that the presenter's
// builder fills with the form, and the single-choice managers of its two
// tables (the place, how the network performs). The form is loaded and
// built again at every appearance; the map step is the scene
// "ZidizadeAddress" of the same storyboard, pushed by performMapSegue().
class ZidizadeExperienceViewController : public AppBaseViewController {
public:
    static constexpr const char* kStoryboard = "ZidizadeExperience";
    static constexpr const char* kMapSegue = "ZidizadeExperienceToMapSegue";

    static std::shared_ptr<ZidizadeExperienceViewController> makeScene();
    // The storyboard's two scenes: this form and the location map with its results list.
    static void registerScenes();

    // Read-only: loadView makes the scroll view and its stack as the scene
    // would, and the managers are made on first read and kept, since every
    // build attaches its new tables to these same managers.
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }
    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }
    std::shared_ptr<ZidizadeExperiencePresenter> presenter() const;
    const std::shared_ptr<SingleSelectLRTVM>& locationTableViewManager();
    const std::shared_ptr<SingleSelectLRTVM>& performanceTableViewManager();

    // Pushes the map with the presenter as its delegate. It stands for the
    // segue "ZidizadeExperienceToMapSegue" and its preparation: the desktop's
    // scenes are joined by code, not by segues, so the map's delegate is set
    // here, before the push, as the preparation would set it.
    virtual void performMapSegue();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;

protected:
    void loadView() override;

private:
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::StackView> stackView_;
    std::shared_ptr<SingleSelectLRTVM> locationTableViewManager_;
    std::shared_ptr<SingleSelectLRTVM> performanceTableViewManager_;
};

} // namespace veltro
