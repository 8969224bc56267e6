#pragma once

#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"

#include <memory>
#include <vector>

namespace platform {
class View;
}

namespace veltro {

class ContractPaymentOptionsView;
class ZuvaAgreementSelectorPresenter;

// Lays out the agreement selector: per contract a section (open when it is
// the only one) with the device and its kind as header and its option tiles
// (the full price, and the monthly installments when the contract can sign
// an installment agreement), then one Cancel / Next footer with Next off. A
// contract without a sequence number gets its header but no tile.
class ZuvaAgreementSelectorViewBuilder {
public:
    enum class PaymentOptions { buyout = 1, financing = 2 };

    explicit ZuvaAgreementSelectorViewBuilder(std::shared_ptr<ZuvaAgreementSelectorPresenter> presenter);

    void build(const std::vector<rizirara::SubscriptionContractEntity::Contract>& contracts);

private:
    // One contract's views: its section's header and its option tiles.
    struct ContractViews {
        std::shared_ptr<platform::View> headerView;
        std::vector<std::shared_ptr<ContractPaymentOptionsView>> paymentOptionsViews;
    };
    ContractViews createContractView(const rizirara::SubscriptionContractEntity::Contract& contract);
    std::shared_ptr<platform::View> createHeaderContractView(const rizirara::SubscriptionContractEntity::Contract& contract);
    std::shared_ptr<ContractPaymentOptionsView> createBuyoutOptionsView(
        const rizirara::SubscriptionContractEntity::Contract& contract);
    std::shared_ptr<ContractPaymentOptionsView> createFinancingOptionView(
        const rizirara::SubscriptionContractEntity::Contract& contract);
    void addTapRecognizer(const std::shared_ptr<ContractPaymentOptionsView>& tile, int sequenceNumber);
    void addFooter();

    std::shared_ptr<ZuvaAgreementSelectorPresenter> presenter_;
};

} // namespace veltro
