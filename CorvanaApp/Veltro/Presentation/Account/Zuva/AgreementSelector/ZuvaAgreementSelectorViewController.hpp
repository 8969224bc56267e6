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

class ZuvaAgreementSelectorPresenter;

// The agreement selector (storyboard "ZuvaAgreementSelector"): one section
// per leased or financed device of the current line with its ways to take it
// over, and Cancel / Next at the bottom. Every appearance reloads it.
class ZuvaAgreementSelectorViewController : public AppBaseViewController {
public:
    static constexpr const char* kStoryboard = "ZuvaAgreementSelector";

    static std::shared_ptr<ZuvaAgreementSelectorViewController> makeScene();

    std::shared_ptr<ZuvaAgreementSelectorPresenter> presenter() const;
    // The sections.
    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }
    // The footer's place at the bottom of the screen.
    std::shared_ptr<platform::StackView> buttonContainer() const { return buttonContainer_; }

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;

private:
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::StackView> stackView_;
    std::shared_ptr<platform::StackView> buttonContainer_;
};

} // namespace veltro
