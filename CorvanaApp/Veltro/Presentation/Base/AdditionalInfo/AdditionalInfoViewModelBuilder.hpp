#pragma once

#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace veltro {

class AdditionalInfoPresenter;

// The one section of the upgrade-eligibility and lease details screen: from
// the screen's mode and the line's contracts it picks upgrade eligibility,
// lease buyout, month-to-month lease or general information, and sets the
// screen's title (and, for a contract, its mode).
class AdditionalInfoViewModelBuilder {
public:
    using Rows = std::vector<std::shared_ptr<veltroui::ListRowItem>>;
    using Contract = rizirara::SubscriptionContractEntity::Contract;

    explicit AdditionalInfoViewModelBuilder(std::shared_ptr<AdditionalInfoPresenter> presenter)
        : presenter(std::move(presenter)) {}

    // The screen's presenter; without it (or its screen) the mode and the
    // chat eligibility count as absent.
    std::shared_ptr<AdditionalInfoPresenter> presenter;

    std::vector<veltroui::ListRowSection> build(const std::shared_ptr<rizirara::SubscriptionContractEntity>& contractInfo);
    void addUpgradeEligibilityInfoItems(Rows& listItems);
    void addLeaseInfoItems(const Contract* contract, Rows& listItems);
    void addMonthToMonthItems(const Contract* contract, Rows& listItems);
    void addGeneralItems(Rows& listItems);
    void addOwnItDisclaimer(Rows& list);
    void addFindStoreButton(Rows& list);
    void addChatOption(Rows& list);
    // A spacer, then per (title key, message key): a heading row and a body row.
    Rows buildItems(const std::vector<std::pair<std::string, std::string>>& values);
    // The closing OK button.
    Rows buildCommonInfo();
};

} // namespace veltro
