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

class ZuvaPendingAgreementCancellationPresenter;

// The cancellation of a pending installment agreement (storyboard
// "ZuvaPendingAgreementCancellation"): the question and No / Yes. The lease
// is named by its sequence number, set by the opener or read from the link's
// "sequencenumber"; every appearance reloads it.
class ZuvaPendingAgreementCancellationViewController : public AppBaseViewController {
public:
    static constexpr const char* kStoryboard = "ZuvaPendingAgreementCancellation";

    static std::shared_ptr<ZuvaPendingAgreementCancellationViewController> makeScene();

    std::shared_ptr<ZuvaPendingAgreementCancellationPresenter> presenter() const;
    std::optional<int> sequenceNumber() const { return sequenceNumber_; }
    void setSequenceNumber(std::optional<int> number) { sequenceNumber_ = number; }
    // Read-only: loadView makes the stack inside the scroll view as the scene
    // would; one set later would leave the rows outside the scroll view.
    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;

private:
    std::optional<int> sequenceNumber_;
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::StackView> stackView_;
};

} // namespace veltro
