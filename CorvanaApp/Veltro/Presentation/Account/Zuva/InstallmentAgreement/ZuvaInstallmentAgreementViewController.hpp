#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class ZuvaInstallmentAgreementPresenter;

// The installment agreement of a leased device (storyboard
// "ZuvaInstallmentAgreement"): the loan's terms, the link to its terms and
// conditions, Cancel / Agree; after signing, the same screen confirms. The
// opener sets the lease's sequence number before pushing it; every
// appearance reloads it.
class ZuvaInstallmentAgreementViewController : public ListRowViewController {
public:
    static constexpr const char* kStoryboard = "ZuvaInstallmentAgreement";

    // The storyboard's scene: the screen, its presenter and its table manager.
    static std::shared_ptr<ZuvaInstallmentAgreementViewController> makeScene();

    std::shared_ptr<ZuvaInstallmentAgreementPresenter> presenter() const;

    std::optional<int> sequenceNumber() const { return sequenceNumber_; }
    void setSequenceNumber(std::optional<int> number) { sequenceNumber_ = number; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;

private:
    std::optional<int> sequenceNumber_;
};

} // namespace veltro
