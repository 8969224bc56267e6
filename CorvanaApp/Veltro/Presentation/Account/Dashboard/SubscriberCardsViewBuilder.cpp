/*
 * Builds the card of one line from its card model and works out the rows of that card's overflow
 * menu. getSubscriberCard runs the steps in screen order, each appending to one shared vertical
 * stack, and then wraps the stack in a card. The upgrade status, computed from the model and the
 * shop content, decides the status text, the payable amount and the upgrade button, so these agree
 * on one card. Controls carry the card model as binding data and their closures hold the manager,
 * not the builder, so a finished card does not need its builder. The menu rows are computed
 * separately, from the arguments and the signed-in role.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/SubscriberCardsViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ActionListItemRow.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/SubscriberCardsManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelWithImageView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/SubscriberView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/Configuration/ConstantKeys.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"
#include "VeltroUICommon/Style/VeltroUIConstants.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <algorithm>

namespace veltro {

namespace {

using LineCardStatus = rizirara::SubscribersCardViewModel::UpgradeEligibiltyStatus;
using LineCardActionIds = VeltroIdentifiers::ActionItemIdentifiers::AccountTab;

// The weight is passed on as it is; without one, the style call receives no override.
platform::AttributedString lineCardBody1Text(const std::string& text,
                                     std::optional<platform::FontWeight> weight = std::nullopt) {
    return StyledText::getAttributedText(text, ornamentable::FontStyle::Body1, std::nullopt, weight);
}

// Asks the session on each call instead of keeping the role, so a card and a menu opened later
// each use the role of their own moment. The result is empty when there is no account data, and
// callers must handle that case.
std::optional<AccountRoleType> lineCardSignedInRole() {
    const auto accountData = SessionRepository::sharedInstance()->currentAccountData();
    if (!accountData) return std::nullopt;
    return accountData->role();
}

std::shared_ptr<veltroui::CardView> lineCardOf(const std::shared_ptr<platform::StackView>& stack) {
    return veltroui::StackViews::getCardView(stack, true);
}

} // namespace

// A null model leaves all the entities taken from it null, and the steps below test those
// entities. The shop content is read from the manager once, here, so the manager must have loaded
// it before the builder is made. Members are initialised in the order of their declaration, so
// cardInfo_ and presenter_ must be declared ahead of the members derived from them.
SubscriberCardsViewBuilder::SubscriberCardsViewBuilder(std::shared_ptr<SubscriberCardsManager> presenter,
                                                       std::shared_ptr<CardModel> cardInfoEntity)
    : itemsStack_(std::make_shared<platform::StackView>()),
      presenter_(std::move(presenter)),
      cardInfo_(std::move(cardInfoEntity)),
      contractEntity_(cardInfo_ ? cardInfo_->subscriptionContractEntity : nullptr),
      upgradeEntity_(cardInfo_ ? cardInfo_->upgradeEligibilityEntity : nullptr),
      subscriberEntity_(cardInfo_ ? cardInfo_->subscriber : nullptr),
      deviceContentEntity_(cardInfo_ ? cardInfo_->deviceContentEntity : nullptr),
      shopContentEntity_(presenter_ ? presenter_->shopContentEntity() : nullptr) {
    itemsStack_->setAxis(platform::StackView::Axis::vertical);
}

SubscriberCardsViewBuilder::~SubscriberCardsViewBuilder() = default;

// Gives any new button the primary look and the card model. A caller that wants the secondary look
// has to set it after this call, or it is overwritten here. Passing null just drops the stored
// cell.
void SubscriberCardsViewBuilder::setUpgradeButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell) {
    upgradeButton_ = std::move(cell);
    if (!upgradeButton_) return;
    if (auto button = upgradeButton_->button()) {
        button->setLook(true, false);
        // The manager's tap handlers receive only the control, so the binding data is how they
        // find out which line was tapped.
        button->setBindingData(cardInfo_);
    }
}

std::shared_ptr<LabelWithImageView> SubscriberCardsViewBuilder::cardStatusView() {
    // The optional records that loading was tried, not that it worked: a failed load or cast
    // stores a null pointer, which later calls return without loading again. Callers therefore
    // check the result for null.
    if (!cardStatusView_) {
        cardStatusView_ = std::dynamic_pointer_cast<LabelWithImageView>(Utils::getViewFromNib(LabelWithImageView::kNibName));
    }
    return *cardStatusView_;
}

// The order of the calls is the order of the rows from top to bottom. A builder serves one card: a
// second call would append all the rows again to the same stack. The overflow menu comes last
// because its button belongs to the finished card, not to the stack.
std::shared_ptr<veltroui::CardView> SubscriberCardsViewBuilder::getSubscriberCard() {
    createUpgradeEligibilityAlert();
    createSubscriberDetailView();
    veltroui::StackViews::addSpacerView(*itemsStack_, platform::Color::clear(), 10);
    addUpgradeEligibilityButton();
    veltroui::StackViews::addSpacerView(*itemsStack_);
    auto card = lineCardOf(itemsStack_);
    configureOverFlowMenu(card);
    return card;
}

void SubscriberCardsViewBuilder::configureOverFlowMenu(const std::shared_ptr<veltroui::CardView>& card) {
    if (!card) return;
    auto overflow = card->overflowButton();
    if (!overflow) return;
    overflow->setHidden(false);
    overflow->setBindingData(cardInfo_);
    // The button owns this action, so an owning pointer to the button inside it would form a cycle
    // and neither would be freed.
    std::weak_ptr<platform::Button> sender = overflow;
    // The card keeps its manager: the manager answers the card's taps for as long as the card shows.
    overflow->addAction(platform::ControlEvent::touchUpInside, [manager = presenter_, sender] {
        if (auto button = sender.lock(); button && manager) manager->showOverflowMenuItems(*button);
    });
}

// The coloured strip and the gap under it go in as a pair, ahead of the status text they belong
// to.
void SubscriberCardsViewBuilder::addAlertBar(platform::Color color) {
    veltroui::StackViews::addSpacerView(*itemsStack_, color, 4);
    veltroui::StackViews::addSpacerView(*itemsStack_);
}

void SubscriberCardsViewBuilder::createUpgradeEligibilityAlert() {
    // A missing subscriber is treated like one that is not active. Past this test
    // subscriberEntity_ is set, which also proves cardInfo_ is, since the one was read from the
    // other; the switch below relies on that.
    if (!subscriberEntity_ || subscriberEntity_->status != rizirara::SubscriberEntity::SubscriberStatus::active) {
        // Here the red bar is added before the status view is loaded, so it shows even if that
        // view cannot be created.
        addAlertBar(veltroui::Colors::appRedColor());
        createSuspendedSubscriber();
        return;
    }
    // These defaults are the look of an eligible line; the notEligible case replaces both the icon
    // and the colour.
    std::string image = "icon-confirm";
    platform::Color color = veltroui::Colors::appGreenColor();
    std::optional<std::string> text;
    switch (cardInfo_->getUpgradeEligiblity(shopContentEntity_)) {
    case LineCardStatus::eligible:
        if (presenter_) text = presenter_->getString(std::string(rizirara::ConstantKeys::UpgradeEligible));
        break;
    case LineCardStatus::notEligible:
        color = veltroui::Colors::gray3();
        image = "status_Important";
        if (presenter_) text = presenter_->getString(std::string(rizirara::ConstantKeys::UpgradeNotEligible));
        break;
    // These states have no status text, so the function returns at the empty-text test and the
    // card gets neither bar nor message. An early-upgrade line is recognised by its button and
    // payable amount instead.
    case LineCardStatus::earlyUpgrade:
    case LineCardStatus::cannotDetermine:
    case LineCardStatus::fullpriceUpgrade:
        break;
    }
    // Both early returns come before the bar is added, so a coloured bar never stands without its
    // message when the configuration has no text or the view does not load.
    if (!text || text->empty()) return;
    auto statusView = cardStatusView();
    if (!statusView) return;
    if (auto label = statusView->titleLabel()) label->setAttributedText(lineCardBody1Text(*text));
    if (auto imageView = statusView->imageView()) imageView->setImageNamed(image);
    addAlertBar(color);
    veltroui::StackViews::addOptionalArrangedSubview(*itemsStack_, statusView);
}

// Uses the same cached status view as the eligibility message. The two cannot both claim it,
// because the caller returns right after this call.
void SubscriberCardsViewBuilder::createSuspendedSubscriber() {
    auto statusView = cardStatusView();
    if (!statusView) return;
    if (auto label = statusView->titleLabel()) {
        label->setAttributedText(lineCardBody1Text(getLocalizedString("Account.Suspended.Message")));
    }
    if (auto imageView = statusView->imageView()) imageView->setImageNamed("pastdue_icon");
    veltroui::StackViews::addOptionalArrangedSubview(*itemsStack_, statusView);
}

void SubscriberCardsViewBuilder::createSubscriberDetailView() {
    if (!subscriberEntity_) return;
    // The view is loaded by name, so its nib has to be registered first; the test avoids
    // registering it again for each card.
    if (!platform::Nib::exists(SubscriberView::kNibName)) SubscriberView::registerNib();
    auto subscriberView = std::dynamic_pointer_cast<SubscriberView>(Utils::getViewFromNib(SubscriberView::kNibName));
    if (!subscriberView) return;
    const auto& line = *subscriberEntity_;
    // The line's own model name is used only when the card has no device content; otherwise the
    // name comes from the device found by itemID.
    std::string deviceName = line.model;
    std::string imageLink;
    if (deviceContentEntity_) {
        const auto device = deviceContentEntity_->getDevice(line.itemID);
        deviceName = device ? device->groupName : "";
        // The link stays empty unless the item is found and has an image path; the placeholder
        // passed to the download below does not depend on it.
        if (const auto item = deviceContentEntity_->getItem(line.itemID); item && item->skuImagePath) {
            imageLink = AemEndPoint::image(*item->skuImagePath).endpointString();
        }
    }
    std::optional<std::vector<rizirara::ShopComponentsEntity::AEMDeviceType>> types;
    if (shopContentEntity_) types = shopContentEntity_->types;
    // With no shop content, types stays empty, and a device type that cannot be determined becomes
    // `other`, so a placeholder can be chosen in every case.
    const auto deviceType =
        cardInfo_->getAEMDeviceType(types).value_or(rizirara::ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys::other);
    if (auto imageView = subscriberView->deviceImageView()) {
        ImageViewExtensions::downloadImage(*imageView, imageLink, VeltroImageManager::devicePlaceHolderImage(deviceType));
    }
    if (auto name = subscriberView->name()) {
        // A nickname takes precedence; the line's name is used only when the nickname is empty.
        name->setAttributedText(StyledText::getAttributedText(line.nickName.empty() ? line.name : line.nickName,
                                                              ornamentable::FontStyle::CellTitle));
    }
    if (auto label = subscriberView->deviceName()) label->setText(deviceName);
    if (auto label = subscriberView->phoneNumber()) label->setText(formatAsPhone(line.mdn));
    addDeviceAggrementInfo(*subscriberView);
    veltroui::StackViews::addOptionalArrangedSubview(*itemsStack_, subscriberView);
}

// Turns the contracts into one of three texts: no contract, the summary of a single agreement with
// its payable amount, or a tappable multiple-agreements text. The summaries are collected first
// because the choice depends on how many there are. For example, a lease with 5 months left and a
// loan with 12 give two summaries, so neither is shown and the multiple-agreements text appears.
void SubscriberCardsViewBuilder::addDeviceAggrementInfo(SubscriberView& subscriberView) {
    auto leaseInfo = subscriberView.leaseInfo();
    auto payoffInfo = subscriberView.payoffInfo();
    if (!contractEntity_) {
        if (leaseInfo) leaseInfo->setAttributedText(getNoContractText());
        return;
    }
    std::vector<platform::AttributedString> summaries;
    bool multipleAgreements = false;
    std::optional<platform::AttributedString> payableAmount;
    for (const auto& contract : contractEntity_->contracts) {
        switch (contract.contractType) {
        case rizirara::ContractType::zuvaLease:
        case rizirara::ContractType::lease:
            if (auto summary = createLeaseSummary(contract)) {
                summaries.push_back(std::move(*summary));
                // Plain assignment is enough here: a second lease that overwrites the value also
                // adds a second summary, and the size test after the loop then sets the flag to
                // true. The value matters only for a lone lease, where a pending IBPPO counts as a
                // further agreement.
                multipleAgreements = contract.hasPendingIBPPO();
            }
            payableAmount = getPayableAmount(contract);
            break;
        case rizirara::ContractType::loan:
            if (auto summary = createLoanSummary(contract)) summaries.push_back(std::move(*summary));
            payableAmount = getPayableAmount(contract);
            break;
        case rizirara::ContractType::subsidy:
            if (auto summary = createSubsidySummary(contract)) summaries.push_back(std::move(*summary));
            payableAmount = getPayableAmount(contract);
            break;
        // A full-price contract adds no summary and leaves the payable amount untouched. A line
        // with nothing but such contracts reaches none of the branches below, so its labels are
        // not written.
        case rizirara::ContractType::fullPrice:
            break;
        }
    }
    // Counts summaries, not contracts: a month-to-month lease beside a loan yields one summary and
    // is shown as a single agreement.
    if (summaries.size() > 1) multipleAgreements = true;
    if (multipleAgreements) {
        if (!leaseInfo) return;
        leaseInfo->setAttributedText(getMultipleAgreementText());
        // The recognizer hands itself to the handler, so unlike the button actions this closure
        // needs no weak pointer to its view.
        auto tap = std::make_shared<platform::TapGestureRecognizer>(
            [manager = presenter_](platform::GestureRecognizer& recognizer) {
                if (manager) manager->multipleAgreementTap(recognizer);
            });
        leaseInfo->addGestureRecognizer(tap);
        leaseInfo->setUserInteractionEnabled(true);
        // multipleAgreementTap has only the recognizer to go by, so the tapped label must carry
        // the model of its line.
        leaseInfo->setBindingData(cardInfo_);
    } else if (!summaries.empty()) {
        if (leaseInfo) leaseInfo->setAttributedText(summaries.front());
        if (payoffInfo) payoffInfo->setAttributedText(payableAmount);
    } else if (contractEntity_->contracts.empty()) {
        if (leaseInfo) leaseInfo->setAttributedText(getNoContractText());
    }
}

// Styles the whole text as body text and then sets a medium weight on the part given. If that part
// is empty or does not occur in the text, the result is simply the plain text.
platform::AttributedString SubscriberCardsViewBuilder::format(const std::string& fullText,
                                                             const std::string& textTobold) {
    auto text = lineCardBody1Text(fullText);
    if (textTobold.empty()) return text;
    if (const auto range = text.find(textTobold)) {
        platform::TextAttributes bold;
        bold.font = veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1, false, platform::FontWeight::medium);
        text.addAttributes(*range, bold);
    }
    return text;
}

// Gives an amount only when the contract has at least one month left, the line is in the
// early-upgrade state and the upgrade entity knows a sum. With 0 months, or on an eligible line,
// the result is empty. Callers come from the contract loop, where contractEntity_ is set and
// therefore cardInfo_ too.
std::optional<platform::AttributedString> SubscriberCardsViewBuilder::getPayableAmount(const Contract& contract) {
    if (!contract.timeRemainingInMonths || *contract.timeRemainingInMonths <= 0) return std::nullopt;
    if (cardInfo_->getUpgradeEligiblity(shopContentEntity_) != LineCardStatus::earlyUpgrade) return std::nullopt;
    if (!upgradeEntity_) return std::nullopt;
    const auto amount = upgradeEntity_->getPayableAmount();
    if (!amount) return std::nullopt;
    const auto amountText = veltroui::Formatters::formatForCurrencyDisplay(*amount);
    const auto fullText =
        StringFormatting::format(getLocalizedString("Dashboard.ContractPayableAmount"), {amountText});
    // The same formatted string is inserted and searched for, so the bold range matches the amount
    // exactly as displayed.
    return format(fullText, amountText);
}

// The details wording must occur literally inside the main text to be coloured; a translation that
// changes only one of the two strings loses the blue. The colour is only a hint, as the tap is
// attached to the whole label.
std::optional<platform::AttributedString> SubscriberCardsViewBuilder::getMultipleAgreementText() {
    auto text = lineCardBody1Text(getLocalizedString("Dashboard.MultipleAgreements"), platform::FontWeight::medium);
    const auto details = getLocalizedString("Dashboard.MultipleAgreements.Details");
    if (!details.empty()) {
        if (const auto range = text.find(details)) {
            platform::TextAttributes tappable;
            tappable.foregroundColor = veltroui::Colors::appBlueColor();
            text.addAttributes(*range, tappable);
        }
    }
    return text;
}

std::optional<platform::AttributedString> SubscriberCardsViewBuilder::getNoContractText() {
    const auto text = getLocalizedString("Dashboard.Subscriber.NoContract");
    // Passing the text as its own bold part puts all of it in medium weight.
    return format(text, text);
}

// Joins label, number and unit, with the number and unit in bold: label "Lease", 5 months and unit
// "months left" give "Lease: 5 months left", with "5 months left" bold. When no number text comes
// back the contract has no summary, and so does not count towards multiple agreements.
std::optional<platform::AttributedString> SubscriberCardsViewBuilder::contractSummary(const std::string& label,
                                                                                     const Contract& contract,
                                                                                     const std::string& unit) {
    const auto months = Utils::intToString(contract.timeRemainingInMonths
                                               ? std::optional<long long>(*contract.timeRemainingInMonths)
                                               : std::nullopt);
    if (!months) return std::nullopt;
    const auto bold = *months + " " + unit;
    return format(label + ": " + bold, bold);
}

namespace {

// An optional compares equal to 1 only when it holds 1, so 0, 12 and an absent value all select
// the plural text.
std::string lineCardMonthsUnit(const SubscriberCardsViewBuilder::Contract& contract) {
    return getLocalizedString(contract.timeRemainingInMonths == 1 ? "Account.Summary.MonthRemaining"
                                                                  : "Account.Summary.MonthsRemaining");
}

} // namespace

// A month-to-month lease has no summary. The label follows the isZuvaLease flag, not the contract
// type that led here. The labels come from the manager's last request, so without them the lease
// is left out and not counted.
std::optional<platform::AttributedString> SubscriberCardsViewBuilder::createLeaseSummary(const Contract& contract) {
    if (!presenter_ || !presenter_->leaseDynamicContent() || contract.isMonthToMonth()) return std::nullopt;
    const auto& labels = *presenter_->leaseDynamicContent();
    return contractSummary(contract.isZuvaLease ? labels.zuvaLease : labels.lease, contract, lineCardMonthsUnit(contract));
}

// Unlike the lease summary, this one has no month-to-month test; it needs only the configured
// label and a number of months.
std::optional<platform::AttributedString> SubscriberCardsViewBuilder::createLoanSummary(const Contract& contract) {
    if (!presenter_ || !presenter_->leaseDynamicContent()) return std::nullopt;
    return contractSummary(presenter_->leaseDynamicContent()->monthlyInstallment, contract, lineCardMonthsUnit(contract));
}

// Takes its label from the localised strings, so it works without the manager's configurable
// labels. Its unit is one fixed text, used for 1 month and for 12 alike.
std::optional<platform::AttributedString> SubscriberCardsViewBuilder::createSubsidySummary(const Contract& contract) {
    return contractSummary(getLocalizedString("Dashboard.SubsidyHeader"), contract,
                           getLocalizedString("Account.Summary.Remaining"));
}

// The status chooses title, look and tap handler together. Each case that does not return sets a
// handler, so the member pointer is never null when the button is wired.
void SubscriberCardsViewBuilder::addUpgradeEligibilityButton() {
    const auto role = lineCardSignedInRole();
    // The manager returns an item only if the signed-in role may see it, so a role without access
    // gets no title and, further down, no button.
    auto titleOf = [this](const std::string& id) -> std::optional<std::string> {
        if (!presenter_) return std::nullopt;
        const auto item = presenter_->getUpgradeEligibilityItem(id);
        return item ? std::optional<std::string>(item->itemTitle) : std::nullopt;
    };
    const auto getDeviceUpgradeTitle = titleOf(std::string(LineCardActionIds::GET_DEVICE_UPGRADE_BTN));
    const auto upgradeTitle = titleOf(std::string(LineCardActionIds::UPGRADE_BTN));

    std::optional<std::string> title;
    bool primaryLook = false;
    void (SubscriberCardsManager::*action)(platform::Button&) = nullptr;
    switch (cardInfo_->getUpgradeEligiblity(shopContentEntity_)) {
    case LineCardStatus::eligible:
        // An absent role does not equal device_user, so it takes the GET_DEVICE_UPGRADE_BTN title
        // like any other role.
        title = role == AccountRoleType::device_user ? upgradeTitle : getDeviceUpgradeTitle;
        primaryLook = true;
        action = &SubscriberCardsManager::shopDevicesButton;
        break;
    case LineCardStatus::earlyUpgrade:
        title = titleOf(std::string(LineCardActionIds::EARLY_UPGRADE_BTN));
        action = &SubscriberCardsManager::setUpUpgradeEligibilityViewController;
        break;
    case LineCardStatus::fullpriceUpgrade:
        title = titleOf(std::string(LineCardActionIds::FULLPRICE_UPGRADE_BTN));
        action = &SubscriberCardsManager::shopDevicesButton;
        break;
    case LineCardStatus::notEligible:
    case LineCardStatus::cannotDetermine:
        return;
    }
    // Without the content's title the button would be a blank control nobody
    // can name: the card offers no button then.
    if (!title || title->empty()) return;
    setUpgradeButton(StackViewRowBuilders::addButtonView(*itemsStack_));
    if (!upgradeButton_) return;
    auto button = upgradeButton_->button();
    if (!button) return;
    // Has to follow setUpgradeButton, which has just given the button the primary look. Early and
    // full-price upgrades end up with the secondary look, and only an eligible line keeps the
    // primary one.
    if (!primaryLook) button->setLook(false, false);
    button->setTitle(title, platform::ControlState::normal);
    std::weak_ptr<platform::Button> sender = button;
    // The chosen handler is stored in the closure, so a tap runs the action that matched the
    // status when the card was built.
    button->addAction(platform::ControlEvent::touchUpInside, [manager = presenter_, sender, action] {
        if (auto control = sender.lock(); control && manager) ((*manager).*action)(*control);
    });
}

// --- The overflow menu ---

bool SubscriberCardsViewBuilder::isItemAllowForRole(const rizirara::ActionListItem& item, AccountRoleType role) {
    // An item without a role list is open to everyone, whereas a list that is present but empty
    // admits nobody. The manager's getUpgradeEligibilityItem differs: it never returns an item
    // without roles.
    if (!item.userRoles) return true;
    return std::find(item.userRoles->begin(), item.userRoles->end(), role) != item.userRoles->end();
}

// Returns the rows for the line along with the title of the sheet. A row must pass two tests: the
// line's contracts must call for it, and the role must be allowed to see it.
std::pair<SubscriberCardsViewBuilder::MenuItems, std::string> SubscriberCardsViewBuilder::getActionListItems(
    const std::vector<rizirara::ActionListEntity::Tab::Section>& actionListSections, const CardModel& cardInfo) {
    const std::string mdn = cardInfo.subscriber ? cardInfo.subscriber->mdn : "";
    // Built before the early return, so the caller gets a title even when there are no rows. A
    // model without a subscriber formats an empty number.
    const auto title = StringFormatting::format(getLocalizedString("Dashboard.DeviceOptions"), {formatAsPhone(mdn)});
    MenuItems items;
    const auto role = lineCardSignedInRole();
    // Without a known role no row can be checked, so none is offered. The test for empty sections
    // also protects the front() call below.
    if (!role || actionListSections.empty()) return {items, title};

    const auto* contracts =
        cardInfo.subscriptionContractEntity ? &cardInfo.subscriptionContractEntity->contracts : nullptr;
    // False when the line has no contract data, so the three contract-dependent rows below are
    // dropped in that case.
    auto anyContract = [contracts](auto&& condition) {
        return contracts && std::any_of(contracts->begin(), contracts->end(), condition);
    };
    // Only the first section supplies rows; items of later sections are not looked at.
    for (const auto& item : actionListSections.front().items) {
        if (!item) continue;
        // Rows whose id is none of the three below do not depend on contracts and stay offered,
        // subject to the role test.
        bool offered = true;
        if (item->id == LineCardActionIds::ZUVA_CTA) {
            // One contract with any one of the three abilities is enough; they need not come from
            // the same contract.
            offered = anyContract([](const Contract& c) { return c.canSignIBPPO || c.canPayoffLease || c.canPayoffLoan; });
        } else if (item->id == LineCardActionIds::AGREEMENT) {
            // Subsidy and full-price contracts do not count as agreements here: a line with only a
            // subsidy gets no AGREEMENT row, while a subsidy plus a loan does.
            offered = anyContract([](const Contract& c) {
                return c.contractType == rizirara::ContractType::zuvaLease ||
                       c.contractType == rizirara::ContractType::lease || c.contractType == rizirara::ContractType::loan;
            });
        } else if (item->id == LineCardActionIds::ZUVA_PREFERENCE) {
            // Both conditions must hold for the same contract; a zuvaLease without the ability
            // beside another contract that has it does not qualify.
            offered = anyContract([](const Contract& c) {
                return c.contractType == rizirara::ContractType::zuvaLease && c.canSetPurchaseIntent;
            });
        }
        if (offered && isItemAllowForRole(*item, *role)) items.push_back(ActionListItemRow::createActionListItem(*item));
    }
    return {items, title};
}

} // namespace veltro
