/*
 * Builds the page that shows the line's current device and the ways to settle its contract, from
 * records the presenter has already loaded. The constructor takes those records and finds the main
 * stack through the presenter's screen; build() then fills the device row, empties and refills the
 * main stack, and finishes with the bottom button. Option codes tie the parts together: a code
 * looks up the page content for a card, selects the amount to show, and travels as the card's
 * binding data back to the presenter. The presenter owns the choice, so the cards and the continue
 * button take their state from it.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/CurrentDeviceViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectStackView.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/CurrentDevicePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/CurrentDeviceViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceView.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/CenteredTextButtonTableViewCell.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/ContractType.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell09.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

using ornamentable::FontStyle;
using rizirara::ContractTerminationInfoEntity;
using veltroui::StackViews;
using Code = ContractTerminationInfoEntity::ContractTerminationOption;

// Returns a reference into the given entity, not a copy, so the entity must outlive any use of the
// list or of an element's address. firstOption relies on this when it hands out a pointer to an
// element.
const std::vector<CurrentDeviceViewBuilder::Option>& offeredOptions(const ContractTerminationInfoEntity& info) {
    return info.contractSubscriptionTerminationInfo.contractTerminationInfo.contractTerminationOptions;
}

platform::AttributedString optionText(const std::string& text, FontStyle style,
                                  std::optional<platform::FontWeight> weight = std::nullopt) {
    return StyledText::getAttributedText(text, style, std::nullopt, weight, false);
}

std::shared_ptr<platform::StackView> optionBodyStack() {
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    stack->setDistribution(platform::StackView::Distribution::equalSpacing);
    return stack;
}

// A title and value row; none when its nib gives none.
std::shared_ptr<platform::View> optionValueRow(const std::string& title, platform::AttributedString value) {
    auto cell = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell09>(Utils::getViewFromNib("ListRowTableViewCell09"));
    if (!cell) return nullptr;
    cell->titleLabel()->setAttributedText(optionText(title, FontStyle::CellTitle, platform::FontWeight::semibold));
    cell->subTitleLabel()->setAttributedText(std::move(value));
    return cell->contentView();
}

} // namespace

// Any of the four arguments may be null. Without a presenter or a screen there is no main stack,
// and null page content becomes a default-constructed set of properties, so later code can read
// the texts without a null check.
CurrentDeviceViewBuilder::CurrentDeviceViewBuilder(
    std::shared_ptr<CurrentDevicePresenter> presenter, std::shared_ptr<rizirara::SubscriberEntity> subscriberEntity,
    std::shared_ptr<ContractTerminationInfoEntity> contractTerminationInfoEntity,
    const std::shared_ptr<rizirara::CurrentDeviceContent>& aemContent)
    : presenter_(std::move(presenter)),
      subscriberEntity_(std::move(subscriberEntity)),
      contractTerminationInfoEntity_(std::move(contractTerminationInfoEntity)),
      aemContent_(aemContent ? aemContent->components.componentProperties
                             : rizirara::CurrentDeviceContent::Component::ComponentProperties{}) {
    // The member is read here because the parameter of nearly the same name was moved from in the
    // initializer list and is now empty.
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    mainStackView_ = screen ? screen->mainStackView() : nullptr;
}

// Fills the device row before laying out the page. The bottom part does not depend on the main
// stack: it is attempted even when that stack is absent.
void CurrentDeviceViewBuilder::build(const std::shared_ptr<rizirara::SubscriptionContractEntity>& contractEntity) {
    configureCurrentDeviceView(contractEntity);
    if (mainStackView_) {
        auto& stack = *mainStackView_;
        // The stack is emptied first, so building again replaces the rows instead of adding a
        // second set below the old ones.
        StackViews::clearStack(stack);
        // The header names the line's device as the option texts do: its
        // content may hold the same "${deviceName}" placeholder, which shown as
        // it stands would put the raw placeholder in front of the person.
        StackViewRowBuilders::addSalesHeader(
            stack, aemVariableSubstitution(aemContent_.currentDeviceDetailDescription,
                                           subscriberEntity_ ? subscriberEntity_->model : std::string(), std::string()));
        StackViews::addSpacerView(stack, platform::Color::clear(), 10);
        // This gets the same row that configureCurrentDeviceView filled above, because
        // currentDeviceView keeps the one it loaded.
        if (auto row = currentDeviceView()) StackViews::addOptionalArrangedSubview(stack, row->contentView());
        StackViews::addSpacerView(stack);
        StackViewRowBuilders::addSectionTitle(stack, aemContent_.currentDeviceOptionsHeader);
        // The list may be null here: that is how getPurchaseOptionViews reports an option without
        // matching content.
        StackViews::addOptionalArrangedSubview(stack, getPurchaseOptionViews());
    }
    buildBottomStackView();
}

// Loads the row from its nib on first use and returns that same object afterwards, which lets one
// method fill it and another place it. The member is an optional around a pointer, so a nib that
// yields no such view is remembered as a null result and not tried again; callers must check for
// null.
std::shared_ptr<CurrentDeviceView> CurrentDeviceViewBuilder::currentDeviceView() {
    if (!currentDeviceView_) {
        currentDeviceView_ = std::dynamic_pointer_cast<CurrentDeviceView>(Utils::getViewFromNib(CurrentDeviceView::kNibName));
    }
    return *currentDeviceView_;
}

// Gathers name, picture, contract type and phone number for the device row. Without a subscriber
// or presenter it returns early and leaves the row as it was.
void CurrentDeviceViewBuilder::configureCurrentDeviceView(
    const std::shared_ptr<rizirara::SubscriptionContractEntity>& contractEntity) {
    if (!subscriberEntity_ || !presenter_) return;
    // The subscriber's model is the name as long as no catalogue content is stored under the
    // line's item id; once there is, the catalogue's group name takes over.
    std::string deviceName = subscriberEntity_->model;
    std::string imageUrl;
    const auto& contents = presenter_->deviceDetailsContentEntity();
    const auto found = contents.find(subscriberEntity_->itemID);
    if (found != contents.end() && found->second) {
        const auto device = found->second->getDevice(subscriberEntity_->itemID);
        deviceName = device ? device->groupName : std::string();
        const auto item = found->second->getItem(subscriberEntity_->itemID);
        // The image address stays empty unless the item exists and has a path. The placeholder
        // image is passed along in either case.
        if (item && item->skuImagePath) imageUrl = AemEndPoint::image(*item->skuImagePath).endpointString();
    }
    std::string contractType;
    if (contractEntity) {
        for (const auto& contract : contractEntity->contracts) {
            // Only the two lease types give the row a contract label, and the first one in list
            // order wins. For example, contracts of another type, then lease, then zuvaLease show
            // the name of lease; with no lease at all the label stays empty.
            if (contract.contractType == rizirara::ContractType::zuvaLease ||
                contract.contractType == rizirara::ContractType::lease) {
                contractType = rizirara::displayName(contract.contractType);
                break;
            }
        }
    }
    auto row = currentDeviceView();
    if (!row) return;
    CurrentDeviceItem::Params params;
    params.id = "CURRENT_DEVICE";
    params.deviceName = deviceName;
    params.deviceContractType = contractType;
    params.devicePhoneNumber = formatAsPhone(subscriberEntity_->mdn);
    params.deviceImageUrl = imageUrl;
    params.placeholderImage = SalesPresenter::getPlaceHolderImage();
    row->configure(CurrentDeviceItem::make(std::move(params)));
}

// Makes one selectable card per offered option, in the order of the termination info. An empty
// list means there was no termination info or no option in it, while null means an option had no
// matching page content.
std::shared_ptr<SingleSelectStackView> CurrentDeviceViewBuilder::getPurchaseOptionViews() {
    auto cards = std::make_shared<SingleSelectStackView>();
    cards->setAxis(platform::StackView::Axis::vertical);
    cards->setSpacing(12);
    // The presenter is the list's delegate, so a tapped card reaches its selected() method.
    cards->setDelegate(presenter_);
    if (!contractTerminationInfoEntity_) return cards;
    // With no choice made this is an empty string, which matches no card that has a non-empty
    // code. A choice kept by the presenter marks its card again when the page is rebuilt.
    const auto picked = presenter_ ? presenter_->selectedId().value_or("") : std::string();
    for (const auto& option : offeredOptions(*contractTerminationInfoEntity_)) {
        const std::string code(rawValue(option.contractTerminationOption));
        // An option the content does not describe cannot be shown, and the
        // others alone would hide a way of settling the contract that the
        // line is offered: then no option list at all.
        const auto content = getAemPurchaseOption(code);
        if (!content) return nullptr;
        auto body = optionBodyStack();
        StackViews::addSpacerView(*body);
        std::string amount = getAmountForOption(code);
        // These two codes show a monthly amount, so the content's addendum follows it. If the
        // amount text is "$15.00" and the addendum "per month", the string becomes "$15.00 per
        // month". The description below works out its own amount and does not get the addendum.
        if (option.contractTerminationOption == Code::createPPOIB || option.contractTerminationOption == Code::retainPPOIB) {
            amount += " " + aemContent_.ppoibPriceAddendum;
        }
        StackViews::addOptionalArrangedSubview(*body, getPurchaseAmountView(content->displayName, amount));
        StackViews::addOptionalArrangedSubview(*body, getPurchaseOptionDescriptionView(code, *content));
        auto card = StackViews::getCardView(body, true);
        // A card view that cannot be made drops just this option, unlike missing content, which
        // drops the whole list.
        if (!card) continue;
        // The presenter's selected() reads this binding data as the option's code, so it must be
        // the same raw value used for the content lookup and compared with the current choice.
        card->setBindingData(code);
        card->setSelected(picked == code);
        // Said by its name and what it costs, as the card shows them.
        card->setAccessibilityLabel(content->displayName + ", " + veltroui::Formatters::formatForCurrencyDisplay(amount));
        cards->addArrangedSubview(card);
    }
    return cards;
}

// A ready-made attributed amount takes precedence and is shown with its own styling; the plain
// string is then ignored. Otherwise the string is formatted as currency and styled here.
std::shared_ptr<platform::View> CurrentDeviceViewBuilder::getPurchaseAmountView(
    const std::string& title, const std::string& amountStr, std::optional<platform::AttributedString> attributedAmount) {
    if (attributedAmount) return optionValueRow(title, std::move(*attributedAmount));
    return optionValueRow(title, optionText(veltroui::Formatters::formatForCurrencyDisplay(amountStr), FontStyle::Body1,
                                       platform::FontWeight::semibold));
}

// Stacks the option's description, an optional details link and, where the data has them, the term
// and effective date. A row whose nib cannot be loaded is left out and the remaining rows are
// still built.
std::shared_ptr<platform::StackView> CurrentDeviceViewBuilder::getPurchaseOptionDescriptionView(
    const std::string& optionID, const OptionContent& optionContent) {
    auto stack = optionBodyStack();
    const std::string amount = getAmountForOption(optionID);
    const std::string model = subscriberEntity_ ? subscriberEntity_->model : std::string();
    if (auto cell = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(Utils::getViewFromNib("ListRowTableViewCell01"))) {
        cell->titleLabel()->setAttributedText(
            optionText(aemVariableSubstitution(optionContent.description, model, amount), FontStyle::Body1));
        cell->contentView()->setBackgroundColor(platform::Color::clear());
        stack->addArrangedSubview(cell->contentView());
    }
    if (!optionContent.detailsLinkText.empty()) {
        // The placeholders are filled in now because this finished text becomes the link's binding
        // data, which the presenter shows as it is when the link is tapped.
        const std::string details = aemVariableSubstitution(optionContent.details, model, amount);
        if (auto cell = std::dynamic_pointer_cast<CenteredTextButtonTableViewCell>(
                Utils::getViewFromNib(CenteredTextButtonTableViewCell::kNibName))) {
            auto button = cell->actionButton();
            button->setTitle(optionContent.detailsLinkText);
            // Each option has this link: a screen reader names the option too.
            if (!optionContent.displayName.empty()) {
                button->setAccessibilityLabel(optionContent.detailsLinkText + ", " + optionContent.displayName);
            }
            button->setTitleFont(veltroui::Fonts::semiboldRegular());
            // The link starts at the card's left edge, under the option's text,
            // not in the middle where the cell centres its button.
            cell->stack()->setAlignment(platform::StackView::Alignment::leading);
            button->setTitleColor(veltroui::Colors::appBlueColor());
            cell->accessoryImage()->setHidden(true);
            // The button keeps this action, so a strong reference to the button would make it hold
            // itself alive, and one to the presenter would tie the presenter's lifetime to the
            // view. Both are locked at tap time, and the tap does nothing if either is gone.
            std::weak_ptr<CurrentDevicePresenter> weak = presenter_;
            std::weak_ptr<platform::Button> weakButton = button;
            button->addAction(platform::ControlEvent::touchUpInside, [weak, weakButton] {
                auto target = weak.lock();
                auto sender = weakButton.lock();
                if (target && sender) target->optionDetailLinkTapped(*sender);
            });
            button->setBindingData(details);
            stack->addArrangedSubview(cell->contentView());
        }
    }
    const Option* option = firstOption(optionID);
    const auto months = option ? Utils::intToString(option->contractTerminationDurationInMonths) : std::nullopt;
    // The two rows appear together or not at all: both a duration and an effective date are
    // needed. A duration of 24 gives "24", a space and the localized word for months; the date is
    // shown as the text it arrived in.
    if (option && option->contractTerminationEffectiveDate && months) {
        StackViews::addOptionalArrangedSubview(
            *stack, optionValueRow(aemContent_.ppoibReturnOption1,
                                  optionText(*months + " " + getLocalizedString("Account.Summary.Months"), FontStyle::Body1,
                                         platform::FontWeight::regular)));
        StackViews::addOptionalArrangedSubview(
            *stack, optionValueRow(aemContent_.ppoibReturnOption2,
                                  optionText(*option->contractTerminationEffectiveDate, FontStyle::Body1,
                                         platform::FontWeight::regular)));
    }
    return stack;
}

// Fills both placeholders in its own copy of the text, at every place they occur. "Pay
// ${amountOwed} for ${deviceName}" with "$120.00" and "Model A" becomes "Pay $120.00 for Model A".
// An empty value simply removes the placeholder, which is what happens to an amount placeholder in
// the page header.
std::string CurrentDeviceViewBuilder::aemVariableSubstitution(std::string origStr, const std::string& deviceName,
                                                              const std::string& amountOwed) {
    const auto replaceAll = [&origStr](const std::string& placeholder, const std::string& value) {
        // The search resumes after the inserted value, so a value that contains its own
        // placeholder cannot loop forever. In "Pay ${amountOwed}" the match is at 4; after
        // inserting the 7 characters of "$120.00" the next search starts at 11.
        for (auto at = origStr.find(placeholder); at != std::string::npos; at = origStr.find(placeholder, at + value.size())) {
            origStr.replace(at, placeholder.size(), value);
        }
    };
    replaceAll("${amountOwed}", amountOwed);
    replaceAll("${deviceName}", deviceName);
    return origStr;
}

// Returns a copy of the first content entry whose code equals the id exactly, or nothing, which
// makes getPurchaseOptionViews give up the whole list.
std::optional<CurrentDeviceViewBuilder::OptionContent> CurrentDeviceViewBuilder::getAemPurchaseOption(
    const std::string& id) const {
    for (const auto& entry : aemContent_.currentDeviceOptionMappings) {
        if (entry.code == id) return entry;
    }
    return std::nullopt;
}

// The pointer refers to an element inside the termination info this builder holds, so it must not
// be kept beyond that entity. If a code is offered twice, the first entry supplies the amount,
// duration and date for both cards.
const CurrentDeviceViewBuilder::Option* CurrentDeviceViewBuilder::firstOption(const std::string& code) const {
    if (!contractTerminationInfoEntity_) return nullptr;
    for (const auto& option : offeredOptions(*contractTerminationInfoEntity_)) {
        if (rawValue(option.contractTerminationOption) == code) return &option;
    }
    return nullptr;
}

// Turns an option's code into the amount text for its card and description. A missing id or a code
// that is not offered gives an empty string.
std::string CurrentDeviceViewBuilder::getAmountForOption(const std::optional<std::string>& id) const {
    const Option* option = id ? firstOption(*id) : nullptr;
    if (!option) return {};
    std::optional<double> amount;
    // Settling at once uses today's amount, the two PPOIB codes use the monthly amount, and the
    // last two codes leave the amount unset. There is no default branch, so a compiler that checks
    // enum switches can point out a newly added code here.
    switch (option->contractTerminationOption) {
    case Code::loanPayOff:
    case Code::leasePayOff:
    case Code::leaseTurnIn:
        amount = option->contractTerminationTodaysAmount;
        break;
    case Code::createPPOIB:
    case Code::retainPPOIB:
        amount = option->contractTerminationMonthlyAmount;
        break;
    case Code::loanGiveBack:
    case Code::noReturnDeviceFee:
        break;
    }
    return Utils::doubleToCurrency(amount).value_or("");
}

void CurrentDeviceViewBuilder::buildBottomStackView() {
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    auto bottom = screen ? screen->bottomStackView() : nullptr;
    // A bottom stack can only have come through a presenter and its screen, so past this check
    // both are known to exist and are used without another test.
    if (!bottom) return;
    screen->buildBottomStackView(*bottom);
    setContinueButton(StackViewRowBuilders::addButtonView(*bottom, 2));
    // This must follow setContinueButton, which registers the button with the presenter and
    // disables it. The presenter then enables it if an option is already chosen; without this call
    // a kept choice would still face a disabled button.
    presenter_->manageRightButton();
}

// Keeps the cell in the builder, while the presenter stores just a weak reference to its button.
// The presenter must not be null here.
void CurrentDeviceViewBuilder::setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell) {
    continueButton_ = std::move(cell);
    auto button = continueButton_ ? continueButton_->button() : nullptr;
    if (button) {
        button->setTitle(aemContent_.continueButtonText);
        button->setLook(true, false);
    }
    // Called even when there is no button, so that the presenter lets go of an earlier one instead
    // of continuing to control it.
    presenter_->setContinueButton(button);
    if (!button) return;
    // The button starts disabled and stays so until the presenter's manageRightButton decides from
    // the current choice.
    button->setEnabled(false);
    // A weak reference keeps the button's action from extending the presenter's life; a tap after
    // the presenter is gone does nothing.
    std::weak_ptr<CurrentDevicePresenter> weak = presenter_;
    button->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto owner = weak.lock()) owner->continueButtonClicked();
    });
}

} // namespace veltro
