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

class ZuvaViewAgreementsPresenter;

// The device agreements of the current line (storyboard
// "ZuvaViewAgreements"): per contract its pending installment agreement,
// when there is one, then its current agreement with the link to its
// document. Every appearance reloads it.
class ZuvaViewAgreementsViewController : public AppBaseViewController {
public:
    static constexpr const char* kStoryboard = "ZuvaViewAgreements";

    static std::shared_ptr<ZuvaViewAgreementsViewController> makeScene();

    std::shared_ptr<ZuvaViewAgreementsPresenter> presenter() const;
    // Read-only: loadView makes the stack inside the scroll view as the scene
    // would; one set later would leave the rows outside the scroll view.
    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;

private:
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::StackView> stackView_;
};

} // namespace veltro
