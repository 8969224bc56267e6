/*
 * Fills the landing page in two ways: it puts the header, banner and carousel straight into the
 * screen's areas, and it collects table sections for the caller of build(). A build installs the
 * header if it is missing, chooses between the contract carousel and message rows, then filters
 * the server's rows by the line's contracts and the user's role. Sections are appended to one
 * shared list that nothing here clears, so a second build on the same builder would return the
 * first one's sections as well. The tap handlers hold the presenter weakly and do nothing once it
 * is gone.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewModelBuilder.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/TargetCarrierAlertView/TargetCarrierAlertView.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringConversions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ActionListItemRow.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ContractCarousel.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ContractTileBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "Platform/Text/Unicode.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Nib.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "VeltroCommon/Data/EndPoint/WebViewEndPoint.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/SubscriberSelectTableViewCell.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <algorithm>
#include <functional>

namespace veltro {

namespace {
// Keeps a contract-conditioned server row when one of the line's contracts,
// walked in order, matches.
bool accountLandingAnyContract(const std::shared_ptr<rizirara::SubscriptionContractEntity>& contractEntity,
                               const std::function<bool(const rizirara::SubscriptionContractEntity::Contract&)>& matches) {
    // Contracts that are not loaded count as no match, just like an empty list. A caller that
    // wants a row kept in that case has to test for null itself, as the FAQ_LEASE and FAQ_LOAN
    // branches do.
    if (!contractEntity) return false;
    return std::any_of(contractEntity->contracts.begin(), contractEntity->contracts.end(), matches);
}

std::shared_ptr<veltroui::ListRowItem> accountLandingMessageRow(const std::string& id, const std::string& key,
                                                                ornamentable::FontStyle style) {
    veltroui::ListRowItem::Params params;
    params.id = id;
    params.action = rizirara::Action::NONE;
    params.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_10.identifier;
    params.style = veltroui::ListRowStyle::style0;
    params.attributedTitle = StyledText::getAttributedText(getLocalizedString(key), style);
    return veltroui::ListRowItem::make(std::move(params));
}

std::shared_ptr<veltroui::ListRowItem> accountLandingSpacer() {
    return veltroui::ListRowSpacerItem::create(10, veltroui::Colors::charcoalColor(), true, rizirara::Action::NONE);
}

// The id of the carrier's public web site row.
constexpr const char* kAccountLandingWebSiteName = "veltro.com";
} // namespace

AccountLandingViewModelBuilder::AccountLandingViewModelBuilder(std::shared_ptr<AccountLandingPresenter> presenter)
    : presenter(std::move(presenter)) {}

std::vector<veltroui::ListRowSection> AccountLandingViewModelBuilder::build(
    const std::vector<rizirara::ActionListEntity::Tab::Section>& actionListSection,
    const std::shared_ptr<rizirara::SubscriptionContractEntity>& contractEntity,
    const std::shared_ptr<rizirara::UpgradeEligibilityEntity>& upgradeEntity, AccountRoleType role,
    const std::shared_ptr<rizirara::SubscriberEntity>& subscriberEntity,
    const std::optional<rizirara::SubscriberEntityList>&) {
    installSubscriberHeader();
    // The null test comes first because the rest reads through the pointer. An empty contract list
    // with an upgrade entity still gets the carousel, and the same list without one gets the
    // message rows. With no contract entity the message rows are used even if an upgrade entity is
    // there.
    if (!contractEntity || (contractEntity->contracts.empty() && !upgradeEntity)) {
        addNoData(subscriberEntity);
    } else {
        addAccountSummaryItems(*contractEntity, upgradeEntity);
    }
    addActionListItems(actionListSection, contractEntity, role);
    // The list is returned as a copy, so the builder's own member keeps its sections after the
    // call.
    return accountSection;
}

void AccountLandingViewModelBuilder::installSubscriberHeader() {
    auto screen = presenter ? presenter->viewController() : nullptr;
    // The cell stored on the screen marks the header as installed. Without this test each build
    // would add another content view and another tap recognizer to the same container.
    if (!screen || screen->subscriberView()) return;
    using Cell = veltroui::SubscriberSelectTableViewCell;
    // The nib is registered under its name at most once, and before the view is asked for by that
    // name.
    if (!platform::Nib::exists(Cell::kNibName)) Cell::registerNib();
    auto cell = std::dynamic_pointer_cast<Cell>(Utils::getViewFromNib(Cell::kNibName));
    auto container = screen->subscriberContainer();
    // Nothing has been stored on the screen at this point, so a later build tries the installation
    // again.
    if (!cell || !container) return;
    cell->setDelegate(presenter);
    cell->setupCell();
    cell->setSwitchTitleSubTitle(presenter->subscriberHeaderComponent()
                                     ? presenter->subscriberHeaderComponent()->switchTitleSubTitle()
                                     : std::nullopt);
    auto content = cell->contentView();
    content->setFrame({0, 0, container->frame().width, container->frame().height});
    std::weak_ptr<AccountLandingPresenter> weak = presenter;
    content->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak](platform::GestureRecognizer&) {
        if (auto presenter = weak.lock()) presenter->subscriberViewTap();
    }));
    // The container receives just the cell's content view, not the cell, so the screen's reference
    // is what keeps the cell itself for later calls such as resetCell().
    screen->setSubscriberView(cell);
    container->addSubview(content);
}

void AccountLandingViewModelBuilder::createCTA(const rizirara::ActionListItem& calltoAction) {
    auto screen = presenter ? presenter->viewController() : nullptr;
    if (!screen) return;
    // A banner already there is changed in place. It keeps its tap recognizer and its place in the
    // container, so one tap still leads to one CTATap().
    if (auto banner = screen->CTAView()) {
        banner->updateCTA(calltoAction.itemTitle, calltoAction.itemText, std::nullopt, calltoAction.color);
        return;
    }
    const auto color = calltoAction.color ? std::optional(StringConversions::toHexString(*calltoAction.color))
                                          : std::nullopt;
    auto banner = TargetCarrierAlertView::make(calltoAction.itemTitle, calltoAction.itemText, std::nullopt, color);
    std::weak_ptr<AccountLandingPresenter> weak = presenter;
    banner->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak](platform::GestureRecognizer&) {
        if (auto presenter = weak.lock()) presenter->CTATap();
    }));
    screen->setCTAView(banner);
    if (auto container = screen->CTAContainer()) container->addSubview(banner);
}

void AccountLandingViewModelBuilder::refreshContent() {
    auto screen = presenter ? presenter->viewController() : nullptr;
    if (!screen) return;
    // The header is first made by a build, so on a screen that has not been through one this step
    // is skipped.
    if (auto header = screen->subscriberView()) header->resetCell();
    screen->CTAPresentation(AccountLandingViewController::Action::hide, true);
    // Undoes the 0 that addNoData() sets for a line with nothing to show. There is no initial
    // height until the view has loaded, and then the current height is left as it is.
    if (auto initial = screen->initialContractCarouselHeight()) screen->setContractTileCarouselHeight(*initial);
}

void AccountLandingViewModelBuilder::addAccountSummaryItems(
    const rizirara::SubscriptionContractEntity& contractEntity,
    const std::shared_ptr<rizirara::UpgradeEligibilityEntity>& upgradeEntity) {
    auto screen = presenter ? presenter->viewController() : nullptr;
    if (screen) {
        if (auto container = screen->contractCarouselContainer()) {
            // The list of subviews is copied first because each removal changes the container's
            // own list during the loop. Clearing the area keeps a rebuild from laying a new
            // carousel over the old one.
            const auto previous = container->subviews();
            for (const auto& view : previous) view->removeFromSuperview();
        }
    }
    const auto tiles = ContractTileBuilder(presenter, screen).contractTiles(contractEntity, upgradeEntity);
    // The chain stops at the first thing missing: without a screen, a container or a carousel from
    // the nib, no carousel is added. The old one has been removed by then, so an existing
    // container stays empty.
    auto container = screen ? screen->contractCarouselContainer() : nullptr;
    auto carousel = container ? ContractCarousel::loadFromNib() : nullptr;
    if (!carousel) return;
    // Pinned to the container by its frame: the view layer places views by
    // frame, and the container's size is settled before a page is built.
    carousel->setFrame({0, 0, container->frame().width, container->frame().height});
    carousel->addContractsToCarousel(tiles);
    carousel->setDelegate(presenter);
    container->addSubview(carousel);
}

void AccountLandingViewModelBuilder::addNoData(const std::shared_ptr<rizirara::SubscriberEntity>& subscriber) {
    // Every status other than active gets the suspended rows. An unknown subscriber does not count
    // as inactive and gets the general no-data message.
    const bool inactive = subscriber && subscriber->status != rizirara::SubscriberEntity::SubscriberStatus::active;
    auto rows = inactive ? createSuspendedSubscriber() : createNoDataAvailable();
    // At height 0 the layout hides the area, along with a carousel left in it by an earlier build,
    // and the table moves up. With the banner closed it then starts at 64, right under the header.
    // refreshContent() brings the height back for the next load.
    if (auto screen = presenter ? presenter->viewController() : nullptr) screen->setContractTileCarouselHeight(0);
    accountSection.emplace_back("", std::move(rows));
}

std::vector<std::shared_ptr<veltroui::ListRowItem>> AccountLandingViewModelBuilder::createSuspendedSubscriber() {
    // These rows end with a button to the web site, which the no-data rows lack. Each spacer is a
    // separate item, so the same item never stands twice in one section.
    return {accountLandingSpacer(),
            accountLandingMessageRow("SuspendedAccount", "Account.Suspended.Message", ornamentable::FontStyle::Body1),
            accountLandingSpacer(), getVeltroDotComButton()};
}

std::vector<std::shared_ptr<veltroui::ListRowItem>> AccountLandingViewModelBuilder::createNoDataAvailable() {
    return {accountLandingSpacer(),
            accountLandingMessageRow("NoData", "DataNotAvailable", ornamentable::FontStyle::H3),
            accountLandingSpacer()};
}

std::shared_ptr<veltroui::ListRowButtonItem> AccountLandingViewModelBuilder::getVeltroDotComButton() {
    veltroui::ListRowButtonItem::ButtonParams params;
    params.id = kAccountLandingWebSiteName;
    params.title = getLocalizedString("MyVeltro.Veltro.Com");
    params.action = rizirara::Action::APP;
    params.actionURI = WebViewEndPoint::veltro().endpointString();
    params.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_BUTTON.identifier;
    params.style = veltroui::ListRowStyle::style0;
    params.buttonStyle = veltroui::ButtonStyle::secondary;
    auto button = veltroui::ListRowButtonItem::make(std::move(params));
    // The item does not hold itself: the tap reaches it weakly, and the screen
    // through the presenter at the time of the tap.
    std::weak_ptr<veltroui::ListRowButtonItem> weakButton = button;
    std::weak_ptr<AccountLandingPresenter> weakPresenter = presenter;
    // The block is stored in the button itself, so a strong reference to the button would be a
    // cycle and the item would never be freed. The tap acts only when the item, the presenter and
    // its screen all still exist.
    button->buttonTapEventBlock = [weakButton, weakPresenter] {
        auto item = weakButton.lock();
        auto presenter = weakPresenter.lock();
        auto screen = presenter ? presenter->viewController() : nullptr;
        if (item && screen) ActionHandler::execute(item, screen);
    };
    return button;
}

bool AccountLandingViewModelBuilder::isItemAllowForRole(const rizirara::ActionListItem& item, AccountRoleType role) {
    // A missing list must be answered before the search, which reads through it. An empty list
    // reaches the search, finds nothing and gives false.
    if (!item.userRoles) return true;
    return std::find(item.userRoles->begin(), item.userRoles->end(), role) != item.userRoles->end();
}

void AccountLandingViewModelBuilder::addActionListItems(
    const std::vector<rizirara::ActionListEntity::Tab::Section>& actionListSections,
    const std::shared_ptr<rizirara::SubscriptionContractEntity>& contractEntity, AccountRoleType role) {
    using rizirara::ContractType;
    using Contract = rizirara::SubscriptionContractEntity::Contract;
    // The inner lambda copies the type because it is called after the outer one has returned, when
    // the outer parameter no longer exists.
    const auto ofType = [](ContractType type) { return [type](const Contract& c) { return c.contractType == type; }; };
    for (const auto& section : actionListSections) {
        std::vector<std::shared_ptr<veltroui::ListRowItem>> rows;
        for (const auto& item : section.items) {
            // Null entries are dropped before the id is read from them.
            if (!item) continue;
            const std::string& id = item->id;
            // An id that has no branch below keeps this value, so its row is filtered by role
            // alone.
            bool passes = true;
            // This item leaves its own section and becomes a section of one row. It is appended at
            // once, while the surrounding section is appended after the loop, so it comes first:
            // items A, ZUVA_CTA, B give the call to action, then a section with A and B.
            if (id == "ZUVA_CTA") {
                // One contract with one of the three flags is enough. With no contracts loaded the
                // result is false and the row is left out.
                const bool payable = accountLandingAnyContract(contractEntity, [](const Contract& c) {
                    return c.canSignIBPPO || c.canPayoffLease || c.canPayoffLoan;
                });
                if (payable && isItemAllowForRole(*item, role)) {
                    auto cta = ActionListItemRow::createActionListItem(*item);
                    // The shared conversion makes the row, then its cell template is replaced and
                    // its extra data and role list are cleared. The role test has already been
                    // made on the server's item, so clearing the list does not affect it.
                    cta->template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_04.identifier;
                    cta->extra.reset();
                    cta->rolesAllowed.reset();
                    accountSection.emplace_back("", std::vector<std::shared_ptr<veltroui::ListRowItem>>{cta});
                }
                // Reached whether or not the row was added, so the item never appears among the
                // ordinary rows as well.
                continue;
            }
            if (id == "FAQ_LEASE") {
                // Contracts that are not loaded let the two FAQ rows for lease and loan through,
                // while the zuvaLease branches below drop theirs. With null contracts FAQ_LEASE
                // and FAQ_LOAN pass and AGREEMENT does not; with a single loan contract loaded,
                // FAQ_LOAN passes and FAQ_LEASE does not.
                passes = !contractEntity || accountLandingAnyContract(contractEntity, ofType(ContractType::lease));
            } else if (id == "FAQ_LOAN") {
                passes = !contractEntity || accountLandingAnyContract(contractEntity, ofType(ContractType::loan));
            } else if (id == "AGREEMENT") {
                passes = accountLandingAnyContract(contractEntity, ofType(ContractType::zuvaLease));
            } else if (id == "ZUVA_PREFERENCE") {
                // Both conditions must hold for the same contract. A zuvaLease without the flag
                // beside a loan that has it does not pass.
                passes = accountLandingAnyContract(contractEntity, [](const Contract& c) {
                    return c.contractType == ContractType::zuvaLease && c.canSetPurchaseIntent;
                });
                if (passes && presenter) presenter->reportDisplayZuvaOwnership();
            } else if (id == "FAQ_ZUVA_LEASE") {
                // A fullPrice contract is enough here, so this row can show for a line whose
                // AGREEMENT row, which needs a zuvaLease, is left out.
                passes = accountLandingAnyContract(contractEntity, [](const Contract& c) {
                    return c.contractType == ContractType::fullPrice || c.contractType == ContractType::zuvaLease;
                });
            }
            // The role test comes on top of the contract test: a row that fails either one is
            // dropped, and the rest keep the server's order.
            if (passes && isItemAllowForRole(*item, role)) {
                rows.push_back(ActionListItemRow::createActionListItemWithoutSubTitle(*item));
            }
        }
        // The section is appended even when the filters removed all its rows, so a title can
        // arrive with an empty list. The rows are moved out, which is fine because each pass of
        // the loop starts with a new vector.
        accountSection.emplace_back(platform::Unicode::uppercased(section.title), std::move(rows));
    }
}

} // namespace veltro
