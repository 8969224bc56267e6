#pragma once

#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Color.hpp"
#include "Rizirara/Domain/ActionList/ActionListEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersCardViewModel.hpp"
#include "VeltroCommon/Domain/Session/AccountRoleType.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class StackView;
}
namespace veltroui {
class CardView;
class ListRowButtonTableViewCell;
class ListRowItem;
} // namespace veltroui

namespace veltro {

class LabelWithImageView;
class SubscriberCardsManager;
class SubscriberView;

// Builds the Dashboard card of one line, top to bottom: an optional coloured
// bar with a status row (line not active, upgrade eligible or not), the
// line's detail view with its device-agreement summary, an optional upgrade
// button, spacers; the whole in a shadowed card whose overflow button opens
// the line's menu. Every control of the card sends its tap to the manager and
// carries the line's card model in its binding data, so nothing of the
// builder is needed once the card is built. Made for one card, used once.
// A control reaches its manager method through a closure bound to that
// member, not a selector name: the toolkit's controls take actions.
class SubscriberCardsViewBuilder {
public:
    using CardModel = rizirara::SubscribersCardViewModel;
    using Contract = rizirara::SubscriptionContractEntity::Contract;
    using MenuItems = std::vector<std::shared_ptr<veltroui::ListRowItem>>;

    SubscriberCardsViewBuilder(std::shared_ptr<SubscriberCardsManager> presenter,
                               std::shared_ptr<CardModel> cardInfoEntity);
    virtual ~SubscriberCardsViewBuilder();

    // The cell of the upgrade button; storing one gives its button the primary
    // look and the line's card model.
    const std::shared_ptr<veltroui::ListRowButtonTableViewCell>& upgradeButton() const { return upgradeButton_; }
    virtual void setUpgradeButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell);
    // The status row, loaded from its interface file on first use (nothing
    // when it does not load; not tried again).
    virtual std::shared_ptr<LabelWithImageView> cardStatusView();
    // A row set here is the one used; none set here is not loaded again.
    virtual void setCardStatusView(std::shared_ptr<LabelWithImageView> view) { cardStatusView_ = std::move(view); }

    // The card; nothing when the stack cannot be wrapped in a card.
    virtual std::shared_ptr<veltroui::CardView> getSubscriberCard();
    virtual void configureOverFlowMenu(const std::shared_ptr<veltroui::CardView>& card);
    virtual void createUpgradeEligibilityAlert();
    virtual void createSubscriberDetailView();
    virtual void addDeviceAggrementInfo(SubscriberView& subscriberView);
    // The text in Body1 with the first occurrence of `textTobold` in medium weight.
    virtual platform::AttributedString format(const std::string& fullText, const std::string& textTobold);
    // The amount still to pay for an early upgrade, when the line has one.
    virtual std::optional<platform::AttributedString> getPayableAmount(const Contract& contract);
    virtual void addUpgradeEligibilityButton();
    // A 4-point bar of the colour and a clear spacer.
    virtual void addAlertBar(platform::Color color);
    virtual std::optional<platform::AttributedString> getNoContractText();

    // The overflow menu of a line: the rows of the first section the line and
    // the signed-in role may see, in server order, and the menu's title.
    static std::pair<MenuItems, std::string> getActionListItems(
        const std::vector<rizirara::ActionListEntity::Tab::Section>& actionListSections, const CardModel& cardInfo);

    const std::shared_ptr<SubscriberCardsManager>& presenter() const { return presenter_; }
    const std::shared_ptr<CardModel>& cardInfo() const { return cardInfo_; }
    const std::shared_ptr<rizirara::SubscriptionContractEntity>& contractEntity() const { return contractEntity_; }
    const std::shared_ptr<rizirara::UpgradeEligibilityEntity>& upgradeEntity() const { return upgradeEntity_; }
    const std::shared_ptr<rizirara::DevicesContentEntity>& deviceContentEntity() const { return deviceContentEntity_; }
    const std::shared_ptr<platform::StackView>& itemsStack() const { return itemsStack_; }
    const std::shared_ptr<rizirara::SubscriberEntity>& subscriberEntity() const { return subscriberEntity_; }
    const std::shared_ptr<rizirara::ShopComponentsEntity>& shopContentEntity() const { return shopContentEntity_; }

private:
    std::optional<platform::AttributedString> getMultipleAgreementText();
    void createSuspendedSubscriber();
    std::optional<platform::AttributedString> createLeaseSummary(const Contract& contract);
    std::optional<platform::AttributedString> createLoanSummary(const Contract& contract);
    std::optional<platform::AttributedString> createSubsidySummary(const Contract& contract);
    // "<label>: <months> <unit>" with the months and unit in bold.
    std::optional<platform::AttributedString> contractSummary(const std::string& label, const Contract& contract,
                                                              const std::string& unit);
    static bool isItemAllowForRole(const rizirara::ActionListItem& item, AccountRoleType role);

    const std::shared_ptr<platform::StackView> itemsStack_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> upgradeButton_;
    std::optional<std::shared_ptr<LabelWithImageView>> cardStatusView_;
    const std::shared_ptr<SubscriberCardsManager> presenter_;
    const std::shared_ptr<CardModel> cardInfo_;
    const std::shared_ptr<rizirara::SubscriptionContractEntity> contractEntity_;
    const std::shared_ptr<rizirara::UpgradeEligibilityEntity> upgradeEntity_;
    const std::shared_ptr<rizirara::SubscriberEntity> subscriberEntity_;
    const std::shared_ptr<rizirara::DevicesContentEntity> deviceContentEntity_;
    const std::shared_ptr<rizirara::ShopComponentsEntity> shopContentEntity_;
};

} // namespace veltro
