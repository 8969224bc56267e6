#pragma once

#include "Rizirara/Domain/ActionList/ActionListEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "VeltroCommon/Domain/Session/AccountRoleType.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace rizirara {
class ActionListItem;
class SubscriptionContractEntity;
class UpgradeEligibilityEntity;
} // namespace rizirara

namespace veltroui {
class ListRowButtonItem;
}

namespace veltro {

class AccountLandingPresenter;

// Turns what the account landing presenter loaded for the current line into
// the page: the contract area (or the no-data rows when the line has nothing
// to show) and the server's action rows, filtered by contract and role. One
// builder serves one job and is dropped afterwards.
class AccountLandingViewModelBuilder {
public:
    explicit AccountLandingViewModelBuilder(std::shared_ptr<AccountLandingPresenter> presenter);

    // The table sections of the page, in order: the no-data section (only when
    // there is nothing to show), then the action-row sections.
    std::vector<veltroui::ListRowSection> build(
        const std::vector<rizirara::ActionListEntity::Tab::Section>& actionListSection,
        const std::shared_ptr<rizirara::SubscriptionContractEntity>& contractEntity,
        const std::shared_ptr<rizirara::UpgradeEligibilityEntity>& upgradeEntity, AccountRoleType role,
        const std::shared_ptr<rizirara::SubscriberEntity>& subscriberEntity,
        const std::optional<rizirara::SubscriberEntityList>& subscriberEntityList);
    // Puts the page back into its loading look: header reloading, banner
    // closed, contract area at its initial height.
    void refreshContent();
    // Makes the banner in its area from the call to action, or updates the one
    // there; showing it is the presenter's.
    void createCTA(const rizirara::ActionListItem& calltoAction);

    // The presenter that owns the page; without it the header, the banner and
    // the carousel are skipped and only the table sections are collected.
    std::shared_ptr<AccountLandingPresenter> presenter;
    // The sections the current build collected, in the order they were appended.
    std::vector<veltroui::ListRowSection> accountSection;

    // A row without allowed roles is for everyone; an empty list is for no one.
    // Public for its tests: the role cases are tested here without building a
    // page for each.
    static bool isItemAllowForRole(const rizirara::ActionListItem& item, AccountRoleType role);

private:
    // The line's header, installed once per screen; a tap switches lines.
    void installSubscriberHeader();
    void addAccountSummaryItems(const rizirara::SubscriptionContractEntity& contractEntity,
                                const std::shared_ptr<rizirara::UpgradeEligibilityEntity>& upgradeEntity);
    void addNoData(const std::shared_ptr<rizirara::SubscriberEntity>& subscriber);
    std::vector<std::shared_ptr<veltroui::ListRowItem>> createSuspendedSubscriber();
    std::vector<std::shared_ptr<veltroui::ListRowItem>> createNoDataAvailable();
    std::shared_ptr<veltroui::ListRowButtonItem> getVeltroDotComButton();
    // The server's rows, filtered by contract and role. A row is made by
    // ActionListItemRow::createActionListItemWithoutSubTitle, not by a step of
    // this builder's own: the dashboard makes its rows the same way, so the
    // conversion is written once.
    void addActionListItems(const std::vector<rizirara::ActionListEntity::Tab::Section>& actionListSections,
                            const std::shared_ptr<rizirara::SubscriptionContractEntity>& contractEntity,
                            AccountRoleType role);
};

} // namespace veltro
