#pragma once

#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Button;
class StackView;
class View;
} // namespace platform
namespace rizirara {
class UpgradeEligibilityEntity;
}

namespace veltro {

class AccountLandingViewController;
class ContractTileActions;

// The tiles of the account landing page's contract carousel: one per device
// contract (lease, pending purchase-option agreement, loan, subsidy) or the
// upgrade-eligibility tile of a line without one. A tile is a column of
// list-row cells' content views in white on charcoal between two charcoal
// spacers of 20 points. Buttons call the page's presenter; the screen, when
// there is one, gives the rows their width and the carousel its height.
// The page builder (AccountLandingViewModelBuilder) is the only caller;
// these are a class of their own so that each tile's rows and missing
// figures are tested without assembling a whole page, and they need only
// the presenter's tile actions and the screen, not the page's sections.
class ContractTileBuilder {
public:
    using Contract = rizirara::SubscriptionContractEntity::Contract;
    // What a tile's button asks of the presenter; the button is the sender.
    using TileAction = std::function<void(ContractTileActions&, const platform::Button&)>;

    ContractTileBuilder(std::shared_ptr<ContractTileActions> actions,
                        std::shared_ptr<AccountLandingViewController> screen);

    // The tiles of the line's contracts in their order; a line without
    // contracts, and each full-price contract, gets the upgrade-eligibility
    // tile when its eligibility is known.
    std::vector<std::shared_ptr<platform::StackView>> contractTiles(
        const rizirara::SubscriptionContractEntity& contractEntity,
        const std::shared_ptr<rizirara::UpgradeEligibilityEntity>& upgradeEntity) const;
    // The lease tile and, while a purchase-option agreement waits, its tile;
    // nothing when a figure the lease tile shows is missing.
    std::vector<std::shared_ptr<platform::StackView>> createLeaseSummary(const Contract& contract) const;
    // Nothing when a figure the tile shows is missing.
    std::shared_ptr<platform::StackView> createLoanSummary(const Contract& contract) const;
    // Nothing when a figure is missing or the start date is not a date.
    std::shared_ptr<platform::StackView> createSubsidySummary(const Contract& contract) const;
    // Always a tile; with a screen the carousel becomes tall enough for it.
    std::shared_ptr<platform::StackView> createUpgradeEligibilityItems(
        const rizirara::UpgradeEligibilityEntity& entity) const;

    // A column that screen readers take as one element (a tile's header).
    static std::shared_ptr<platform::StackView> getAccessibleStackView();

    // Heights the tiles give the carousel and their rows.
    static constexpr double kUpgradeEligibilityCarouselHeight = 275;
    static constexpr double kLearnMoreRowHeight = 35;
    static constexpr double kPendingTitleRowHeight = 30;
    static constexpr double kUpgradeLearnMoreRowHeight = 44;

private:
    std::shared_ptr<platform::StackView> createPendingAgreementSummary(const Contract& contract) const;
    // The learn-more row: its button, tagged when a tag is given, runs the action.
    void addLearnMoreRow(platform::StackView& tile, std::optional<int> tag, double height,
                         const TileAction& action) const;
    void addUpgradeButtonRow(platform::StackView& tile) const;
    // The row's width follows the screen's, and its height is fixed, when there is a screen.
    void sizeRow(platform::View& row, double height) const;

    std::shared_ptr<ContractTileActions> actions_;
    std::shared_ptr<AccountLandingViewController> screen_;
};

} // namespace veltro
