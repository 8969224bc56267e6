#pragma once

#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <string>
#include <vector>

namespace rizirara {
class LoanContractEntity;
class SubscriptionContractEntity;
} // namespace rizirara
namespace veltroui {
class ListRowItem;
}

namespace veltro {

class ZuvaInstallmentAgreementPresenter;

// The rows of the installment agreement: the loan's terms (device, term,
// monthly amount, first and last due dates, tax), then either the terms
// link, Cancel / Agree and the lease questions (the agreement), or the
// success header, OK and the legal text (the confirmation). A value the page
// needs and does not find is the internal error, reported through the
// presenter (the screen leaves), and no rows.
class ZuvaInstallmentAgreementViewModelBuilder {
public:
    explicit ZuvaInstallmentAgreementViewModelBuilder(std::shared_ptr<ZuvaInstallmentAgreementPresenter> presenter);

    // The presenter that made this builder: its line is the contract shown, and
    // Cancel goes to it. The presenter makes a builder for each build and keeps
    // none, so the strong hold makes no cycle.
    std::shared_ptr<ZuvaInstallmentAgreementPresenter> presenter;

    std::vector<veltroui::ListRowSection> build(
        const std::shared_ptr<ZuvaInstallmentAgreementPresenter>& presenter,
        const std::shared_ptr<rizirara::SubscriptionContractEntity>& subscriptionContractEntity,
        const std::shared_ptr<rizirara::LoanContractEntity>& loanContractInfo, bool confirmation);
    // A title with its value, both in Body1.
    static std::shared_ptr<veltroui::ListRowItem> getListRowItem(const std::string& title, const std::string& subTitle);
};

} // namespace veltro
