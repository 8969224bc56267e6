/*
 * Lays out the pricing options page from what the presenter has loaded: a header, the port-in
 * control where it applies, one card per pricing that can be shown, and the continue button in the
 * bottom area. buildUI drives it: it works out the shown pricings once, settles the selection
 * against them, empties the stack and then adds the parts from top to bottom. The list of shown
 * contract ids is shared state, filled before the button is set up, since it decides whether the
 * button is enabled. Taps go back to the presenter through weak references, and the views carry
 * the data it needs (contract id, deal text, details stack) as binding data.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/PricingOptionsViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectStackView.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelWithImageView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/PricingOptionsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/PricingOptionsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/Views/DueViewTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/Views/SegmentedView.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/CenteredTextButtonTableViewCell.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicePaymentOptionContent.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell10.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <algorithm>

namespace veltro {

namespace pricing_options_layout {

using ornamentable::FontStyle;
using platform::FontWeight;
using rizirara::SalesItemEntity;
using veltroui::Colors;
using veltroui::StackViews;
using Characteristic = SalesItemEntity::DeviceDetails::Product::Item::DeviceCharacteristics;

constexpr const char* kOptionNameNib = "ListRowTableViewCell10";
constexpr const char* kPromoIcon = "promo_icon";

// The same column serves as a card's body, as its details block and as the list of deals inside
// that block.
std::shared_ptr<platform::StackView> optionColumn() {
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    stack->setDistribution(platform::StackView::Distribution::equalSpacing);
    return stack;
}

// A list-row cell of the nib, its content view ready to be laid into a card.
// A card's rows are clear: the card's own ground (white, or a picked card's
// fill) shows evenly behind them.
std::shared_ptr<veltroui::ListRowTableViewCell10> textCell() {
    // The cast gives null when the nib is not available or holds another cell type; the callers
    // then return no view for that row.
    auto cell = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell10>(Utils::getViewFromNib(kOptionNameNib));
    if (!cell) return nullptr;
    cell->subTitleLabel()->setHidden(true);
    cell->valueLabel()->setHidden(true);
    cell->iconView()->setHidden(true);
    // Zero means no line limit, so a long option name or description wraps instead of being cut.
    cell->titleLabel()->setNumberOfLines(0);
    cell->contentView()->setBackgroundColor(platform::Color::clear());
    return cell;
}

std::string currency(double amount) { return veltroui::Formatters::formatForCurrencyDisplay(amount); }

} // namespace pricing_options_layout

using namespace pricing_options_layout;

PricingOptionsViewManager::PricingOptionsViewManager(const std::shared_ptr<PricingOptionsPresenter>& presenter)
    : presenter_(presenter) {
    // The stack is read once, at construction, and held weakly. The screen's loadView must have
    // run by then; otherwise the reference is empty and buildUI returns without drawing.
    auto screen = presenter ? presenter->viewController() : nullptr;
    if (screen) mainStackView_ = screen->mainStackView();
}

const std::optional<PricingOptionsViewManager::Texts>& PricingOptionsViewManager::newDeviceContent() {
    if (!newDeviceContentRead_) {
        // The flag is set before the content is looked at, so a read made too early counts as
        // well: with no content loaded yet, the empty result is what later calls get while the
        // flag stands. Ask for the texts only after a load pass has delivered them.
        newDeviceContentRead_ = true;
        auto owner = presenter();
        if (owner && owner->aemContent()) newDeviceContent_ = owner->aemContent()->components().componentProperties;
    }
    return newDeviceContent_;
}

void PricingOptionsViewManager::setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell) {
    continueButton_ = std::move(cell);
    auto owner = presenter();
    auto button = continueButton_ ? continueButton_->button() : nullptr;
    // The presenter is told even when there is no button, which clears the reference it had to an
    // earlier one.
    if (owner) owner->setContinueButton(button);
    if (!button) return;
    const auto& texts = newDeviceContent();
    button->setTitle(texts ? std::optional<std::string>(texts->continueButtonText) : std::nullopt);
    button->setLook(true, false);
    // The button's action holds the presenter weakly, so the button does not keep the presenter
    // alive, and a tap after the presenter is gone does nothing.
    std::weak_ptr<PricingOptionsPresenter> weak = owner;
    button->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto target = weak.lock()) target->continueClicked();
    });
    // Nothing can be ordered from a screen without a card.
    button->setEnabled(!shownContractIDs_.empty());
}

// --- Build -------------------------------------------------------------------------------

std::vector<const PricingOptionsViewManager::Pricing*> PricingOptionsViewManager::shownPricings(
    const SalesItemEntity& item) const {
    auto owner = presenter();
    // A named empty list, so that the reference below can bind to either list without copying and
    // still refer to something that lives to the end of the method.
    const auto noOptions = std::vector<std::shared_ptr<rizirara::DevicePaymentOptionContent>>{};
    const auto& options = owner && owner->devicePaymentOptionsContent() ? *owner->devicePaymentOptionsContent()
                                                                        : noOptions;
    // The result points into the item's own pricing list. It is valid only while the item lives
    // and that list is unchanged, which is why buildUI holds its own reference to the item.
    std::vector<const Pricing*> shown;
    bool tradeInShown = false;
    for (const auto& pricing : item.deviceDetails.product.item.contractPricings) {
        // A pricing needs matching texts to become a card. The match takes the contract id
        // together with the port-in discount, so the same contract may have different texts with
        // and without a number brought along.
        if (!rizirara::DevicePaymentOptionContent::getDevicePaymentOptionContent(options, pricing.contractInfo.contractID,
                                                                                pricing.portInDiscount)) {
            continue;
        }
        // At most one trade-in pricing is shown, the first in the item's order that has texts.
        // With pricings A (trade-in), B and C (trade-in), all with texts, the result is A and B.
        // If A had no texts, it would have been skipped above without setting the flag, and the
        // result would be B and C.
        if (pricing.contractInfo.tradeInRequired) {
            if (tradeInShown) continue;
            tradeInShown = true;
        }
        shown.push_back(&pricing);
    }
    return shown;
}

// Can be run again after another load pass: it rebuilds the whole stack from the presenter's
// current values. Without a stack, a presenter or an item it leaves the screen as it is.
void PricingOptionsViewManager::buildUI() {
    auto main = mainStackView_.lock();
    auto owner = presenter();
    if (!main || !owner || !owner->salesItemEntity()) return;
    // A copy of the shared pointer, not a reference to the presenter's field: it keeps the item
    // alive while the raw pointers in the shown list are in use.
    const auto item = owner->salesItemEntity();
    const auto shown = shownPricings(*item);
    // Filled before the selection is settled and before the bottom view is added, as both depend
    // on it.
    shownContractIDs_.clear();
    for (const auto* pricing : shown) shownContractIDs_.push_back(pricing->contractInfo.contractID);
    // The choice is always one of the cards: the first card when nothing
    // shown is chosen (at the first build, or when the item no longer offers
    // the kept choice). A kept id that no card shows, or a first pricing
    // without a card, would leave the screen with no card chosen and a
    // Continue that orders nothing the customer can see.
    const auto& chosen = owner->selectedOptionID();
    // With cards A and B, a kept choice of B stays, while a kept choice of C becomes A. With no
    // cards the choice is cleared, and addDevicePriceOptions then adds no options stack.
    if (!chosen || std::find(shownContractIDs_.begin(), shownContractIDs_.end(), *chosen) == shownContractIDs_.end()) {
        owner->setSelectedOptionID(shownContractIDs_.empty() ? std::nullopt
                                                             : std::optional<std::string>(shownContractIDs_.front()));
    }

    // Emptied before anything is added, or a second build would put another header and another set
    // of cards below the first.
    StackViews::clearStack(*main);
    const auto& texts = newDeviceContent();
    // The message offers to spread the cost: only above a choice that does
    // (a device sold at its full price alone says nothing of installments).
    const bool spreads = std::any_of(shown.begin(), shown.end(), [](const Pricing* pricing) {
        // Both amounts are tested because a credit can bring the final payment to zero: a base of
        // 10 with a final of 0 is still an installment pricing.
        return pricing->baseMonthlyPayment > 0 || pricing->finalMonthlyPayment > 0;
    });
    StackViewRowBuilders::addSalesHeader(*main, texts ? std::optional<std::string>(texts->deviceAgreementHeader) : std::nullopt,
                                         texts && spreads ? std::optional<std::string>(texts->deviceAgreementMessage)
                                                          : std::nullopt);
    addSegmentControl(*main);
    StackViews::addSpacerView(*main, platform::Color::clear(), 10);
    // The cards come from the same list that filled the contract ids, so the selection and the
    // enabled state of the button agree with what is on screen.
    addDevicePriceOptions(shown);
    addBottomView();
}

// The control is added only when a line is being added, the item and the summary texts have
// loaded, and the item takes part in the port-in discount. In the other cases the page simply goes
// without it, and the presenter's port-in choice stays as it was.
void PricingOptionsViewManager::addSegmentControl(platform::StackView& stackView) {
    auto owner = presenter();
    if (!owner || rizirara::ShoppingEntity::shared()->flow != rizirara::ShoppingEntity::Flow::grossAdd) return;
    const auto& item = owner->salesItemEntity();
    const auto& summary = owner->upgradeSummaryContent();
    if (!item || !summary) return;
    const auto& traits = item->deviceDetails.product.item.deviceCharacteristics;
    if (std::find(traits.begin(), traits.end(), Characteristic::participateInPortInDiscount) == traits.end()) return;
    auto view = std::dynamic_pointer_cast<SegmentedView>(Utils::getViewFromNib(SegmentedView::kNibName));
    auto control = view ? view->segmentControl() : nullptr;
    if (!control) return;
    const auto& labels = summary->components.componentProperties;
    // The selection is set before the target, so it sends nothing.
    control->setSelectedSegmentIndex(owner->portInIntent() ? 0 : 1);
    control->setTitle(labels.transferNumberLabel, 0);
    control->setTitle(labels.numberSetupLabel, 1);
    std::weak_ptr<PricingOptionsPresenter> weak = owner;
    // The action is stored in the control itself, so a strong reference here would make the
    // control keep itself alive.
    std::weak_ptr<platform::SegmentedControl> weakControl = control;
    control->addAction(platform::ControlEvent::valueChanged, [weak, weakControl] {
        auto target = weak.lock();
        auto sender = weakControl.lock();
        if (target && sender) target->segmentChanged(*sender);
    });
    StackViews::addOptionalArrangedSubview(stackView, view);
}

void PricingOptionsViewManager::addDevicePriceOptions(const std::vector<const Pricing*>& shown) {
    auto owner = presenter();
    auto main = mainStackView_.lock();
    // Without a choice (no card to show) there is no options stack at all.
    if (!owner || !main || !owner->selectedOptionID()) return;
    auto options = std::make_shared<SingleSelectStackView>();
    options->setSpacing(12);
    // Set on each build, because each build creates a new stack; without it a tapped card would
    // not reach the presenter's selected method.
    options->setDelegate(owner);
    const auto noOptions = std::vector<std::shared_ptr<rizirara::DevicePaymentOptionContent>>{};
    const auto& contents = owner->devicePaymentOptionsContent() ? *owner->devicePaymentOptionsContent() : noOptions;
    for (const auto* pricing : shown) {
        const auto& id = pricing->contractInfo.contractID;
        // The same lookup as in shownPricings, with the same arguments, so a shown pricing finds
        // its texts here again. Keep the two in step: a pricing dropped only here would still
        // count among the shown contract ids and could be the selected one without a card.
        const auto content =
            rizirara::DevicePaymentOptionContent::getDevicePaymentOptionContent(contents, id, pricing->portInDiscount);
        if (!content) continue;
        auto option = optionColumn();
        StackViews::addSpacerView(*option);
        StackViews::addOptionalArrangedSubview(*option, getPriceOptionNameView(content->optionName));
        StackViews::addSpacerView(*option);
        StackViews::addOptionalArrangedSubview(*option, getPricingDetailView(*pricing));
        // The details block and the link that opens it come as a pair. When an option has neither
        // a description nor promotions the result is null, and the card ends after its prices,
        // with no divider or link.
        if (auto details = getPriceDescriptionAndDealsStack(content->optionDescription, id)) {
            StackViews::addSpacerView(*option);
            // Starts closed, matching the closed state that getShowDetailsButton gives the link's
            // accessible name. Changing one without the other would make a screen reader announce
            // the wrong state.
            details->setHidden(true);
            option->addArrangedSubview(details);
            StackViews::addSpacerView(*option, platform::Color::clear(), 10);
            StackViews::addDividerView(*option, veltroui::DividerStyle::inset);
            StackViews::addOptionalArrangedSubview(*option, getShowDetailsButton(details, content->optionName));
        }
        StackViews::addSpacerView(*option);
        auto card = StackViews::getCardView(option, true);
        if (!card) continue;
        // The presenter reads the contract id from the tapped card to make it the choice, so a
        // card without it could not be chosen.
        card->setBindingData(id);
        // buildUI has already replaced a choice that no card shows, so this test finds a card to
        // mark.
        card->setSelected(id == owner->selectedOptionID());
        options->addArrangedSubview(card);
    }
    main->addArrangedSubview(options);
}

void PricingOptionsViewManager::addBottomView() {
    auto owner = presenter();
    auto screen = owner ? owner->viewController() : nullptr;
    auto bottom = screen ? screen->bottomStackView() : nullptr;
    if (!bottom) return;
    // The screen prepares its bottom area first, and the button row is added to the result.
    // setContinueButton then wires the new button, so each build connects the button it has just
    // added.
    screen->buildBottomStackView(*bottom);
    setContinueButton(StackViewRowBuilders::addButtonView(*bottom, 2));
}

// --- The pieces of a card ---------------------------------------------------------------

std::shared_ptr<platform::StackView> PricingOptionsViewManager::getPriceDescriptionAndDealsStack(
    const std::string& description, const std::string& contractID) {
    auto owner = presenter();
    const auto item = owner ? owner->salesItemEntity() : nullptr;
    if (!item) return nullptr;
    const auto promotions = item->getPromotions(contractID);
    auto stack = optionColumn();
    auto descriptionView = getPricingDescriptionView(description);
    auto promos = getPromoViews(promotions);
    // Tells the caller to leave out the link as well. The promotions list is tested rather than
    // the promo stack, because getPromoViews returns a stack even for an empty list.
    if (!descriptionView && promotions.empty()) return nullptr;
    StackViews::addOptionalArrangedSubview(*stack, descriptionView);
    stack->addArrangedSubview(promos);
    return stack;
}

std::shared_ptr<platform::View> PricingOptionsViewManager::getPriceOptionNameView(const std::string& name) {
    auto cell = textCell();
    if (!cell) return nullptr;
    cell->titleLabel()->setTextColor(Colors::appBlackColor());
    cell->titleLabel()->setAttributedText(
        StyledText::getAttributedText(name, FontStyle::CellTitle, std::nullopt, FontWeight::semibold));
    // Only the content view goes into the card; the cell serves to load the nib and fill its
    // labels.
    return cell->contentView();
}

std::shared_ptr<platform::View> PricingOptionsViewManager::getPricingDetailView(const Pricing& contractEntity) {
    const auto& texts = newDeviceContent();
    if (!texts) return nullptr;
    // An amount is struck through when the base and the final price differ. With a monthly base of
    // 30 and a final of 20, the card shows 20 with 30 struck; with 30 for both it shows 30 alone.
    // Today's total is treated the same way and independently, so one price can have a struck
    // amount while the other has none.
    const bool monthlyStruck = contractEntity.baseMonthlyPayment != contractEntity.finalMonthlyPayment;
    const bool todayStruck = contractEntity.baseTodaysTotal != contractEntity.todaysTotal;
    const std::string monthly = currency(monthlyStruck ? contractEntity.finalMonthlyPayment : contractEntity.baseMonthlyPayment);
    const std::string struckMonthly = monthlyStruck ? currency(contractEntity.baseMonthlyPayment) : std::string();
    const std::string today = currency(todayStruck ? contractEntity.todaysTotal : contractEntity.baseTodaysTotal);
    const std::string struckToday = todayStruck ? currency(contractEntity.baseTodaysTotal) : std::string();

    auto cell = std::dynamic_pointer_cast<DueViewTableViewCell>(Utils::getViewFromNib(DueViewTableViewCell::kNibName));
    if (!cell) return nullptr;
    // Clear, as every row of a card (see textCell()): a white row would hide a
    // picked card's fill.
    cell->contentView()->setBackgroundColor(platform::Color::clear());
    cell->dueTodayLabel()->setAttributedText(StyledText::getAttributedText(texts->dueLabeltext, FontStyle::Legal));
    cell->dueTodayValueLabel()->setAttributedText(
        StyledText::getAttributedText(today, FontStyle::H4, std::nullopt, FontWeight::semibold));
    cell->dueMonthlyLabel()->setAttributedText(StyledText::getAttributedText(texts->dueMonthlyLabelText, FontStyle::Legal));
    cell->dueMonthlyValueLabel()->setAttributedText(
        StyledText::getAttributedText(monthly, FontStyle::H4, std::nullopt, FontWeight::semibold));
    // Fills one struck label, or hides it when the amount is empty, which is how the lines above
    // mark an unchanged price. The result says whether the label is visible.
    const auto strike = [](ornamentable::StyledLabel& label, const std::string& amount) {
        const bool shown = isValidString(amount);
        if (shown) {
            label.setAttributedText(Utils::strikeThroughText(amount));
            label.setFont(veltroui::FontStyles::GetFont(FontStyle::Legal));
        }
        label.setHidden(!shown);
        return shown;
    };
    // Both calls are made before their results are combined. Written directly into the condition
    // below, the second would be skipped whenever the first returned true, and the monthly label
    // would be neither filled nor hidden.
    const bool todayShown = strike(*cell->strikedDueTodayValue(), struckToday);
    const bool monthlyShown = strike(*cell->strikedDueMonthlyValue(), struckMonthly);
    // One switch covers both labels, so it is on as soon as either price has a struck amount.
    cell->showStrikedLabels(todayShown || monthlyShown);
    return cell->contentView();
}

std::shared_ptr<platform::View> PricingOptionsViewManager::getPricingDescriptionView(const std::string& description) {
    // Strips white space at both ends before rendering. For two spaces, "Pay monthly" and a line
    // break, the first kept index is 2 and the last is 12, so 12 - 2 + 1 = 11 characters are
    // taken. Text of white space alone returns early, because substr throws when its start is past
    // the end.
    const auto trimmed = [&description] {
        const auto first = description.find_first_not_of(" \t\r\n");
        if (first == std::string::npos) return std::string();
        return description.substr(first, description.find_last_not_of(" \t\r\n") - first + 1);
    }();
    auto rendered = StyledText::getHTMLAttributedString(trimmed, FontStyle::Body1);
    // The rendered text is tested, not the source, so markup that produces no characters gives no
    // row.
    if (!isValidString(rendered.string())) return nullptr;
    auto cell = textCell();
    if (!cell) return nullptr;
    cell->titleLabel()->setAttributedText(std::move(rendered));
    return cell->contentView();
}

// Returns a stack in every case, possibly an empty one. Each deal that has text becomes a row
// followed by a small gap.
std::shared_ptr<platform::StackView> PricingOptionsViewManager::getPromoViews(
    const std::vector<std::shared_ptr<rizirara::SalesDiscountEntity>>& promotions) {
    auto stack = optionColumn();
    for (const auto& promotion : promotions) {
        if (!promotion) continue;
        std::optional<std::string> title;
        std::optional<std::string> description;
        std::optional<std::string> legalese;
        // A missing flag counts as false. The flag alone picks the branch: a promotion marked true
        // but without its MACDiscount does not fall back to the other discount; it stays without
        // texts and is skipped below.
        if (promotion->isMAC.value_or(false)) {
            if (const auto& credit = promotion->MACDiscount) {
                title = credit->title;
                description = credit->discountDescription;
                legalese = credit->legalese;
            }
        } else if (const auto& discount = promotion->nonMACDiscount) {
            title = discount->title;
            description = discount->discountDescription;
            legalese = discount->legalese;
        }
        const auto deal = getDescriptionText(title, description, legalese);
        if (!isValidString(deal.string())) continue;
        // The row shows only the title and the link; the full text travels with it as a plain
        // string, without its fonts, for the alert that a tap opens.
        StackViews::addOptionalArrangedSubview(*stack, getDealView(title.value_or(""), deal.string()));
        StackViews::addSpacerView(*stack, platform::Color::clear(), 5);
    }
    return stack;
}

std::shared_ptr<platform::View> PricingOptionsViewManager::getDealView(const std::string& title,
                                                                      const std::string& description) {
    auto row = std::dynamic_pointer_cast<LabelWithImageView>(Utils::getViewFromNib(LabelWithImageView::kNibName));
    if (!row) return nullptr;
    const auto& texts = newDeviceContent();
    const std::string link = texts ? texts->paymentOptionsOfferDetailsLink : std::string();
    const std::string line = title + " " + link;
    platform::TextAttributes whole;
    whole.font = veltroui::FontStyles::GetFont(FontStyle::SectionTitle);
    platform::AttributedString attributed(line, whole);
    // Only the link part is coloured: for the title "Save 100" and the link "Details" the line is
    // "Save 100 Details" with the last word in blue. With no link text there is nothing to search
    // for, and the line keeps one colour.
    if (!link.empty()) {
        if (const auto range = attributed.find(link)) {
            platform::TextAttributes coloured;
            coloured.foregroundColor = Colors::appBlueColor();
            attributed.addAttributes(*range, coloured);
        }
    }
    auto label = row->titleLabel();
    label->setAttributedText(std::move(attributed));
    row->imageView()->setImageNamed(kPromoIcon);
    std::weak_ptr<PricingOptionsPresenter> weak = presenter();
    // The recogniser sits on the label, not on the row, because showDealDescription reads the deal
    // text from the recogniser's view. The binding data below must therefore go on the same label.
    label->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak](platform::GestureRecognizer& tap) {
        if (auto target = weak.lock()) target->showDealDescription(tap);
    }));
    row->setPadding(LabelWithImageView::Padding::left);
    label->setUserInteractionEnabled(true);
    label->setBindingData(description);
    return row;
}

std::shared_ptr<platform::View> PricingOptionsViewManager::getShowDetailsButton(
    const std::shared_ptr<platform::StackView>& detailsStack, const std::string& optionName) {
    auto cell = std::dynamic_pointer_cast<CenteredTextButtonTableViewCell>(
        Utils::getViewFromNib(CenteredTextButtonTableViewCell::kNibName));
    if (!cell) return nullptr;
    // The spacing is read, changed and set back, so only the bottom edge changes and the cell's
    // other margins stay.
    auto spacing = cell->spacing();
    spacing.bottom = 0;
    cell->setSpacing(spacing);
    // Clear, not white, as every row of a card (see textCell()).
    cell->contentView()->setBackgroundColor(platform::Color::clear());
    auto button = cell->actionButton();
    const auto& texts = newDeviceContent();
    // Set before nameDetailsButton is called, because the accessible name is built from the
    // button's current title followed by the option's name.
    button->setTitle(texts ? std::optional<std::string>(texts->paymentOptionsViewOfferLink) : std::nullopt);
    button->setTitleFont(veltroui::FontStyles::GetFont(FontStyle::CellTitle, false, FontWeight::medium));
    button->setTitleColor(Colors::appBlueColor());
    // Every option has this link: a screen reader names the option too.
    PricingOptionsPresenter::nameDetailsButton(*button, optionName, false);
    cell->accessoryImage()->setHidden(true);
    std::weak_ptr<PricingOptionsPresenter> weak = presenter();
    // Held weakly for the same reason as the segmented control: the action lives in the button it
    // refers to.
    std::weak_ptr<platform::Button> weakButton = button;
    button->addAction(platform::ControlEvent::touchUpInside, [weak, weakButton] {
        auto target = weak.lock();
        auto sender = weakButton.lock();
        if (target && sender) target->showAllPromosTapped(*sender);
    });
    // Ties this link to its own card's details, so one presenter method can open and close the
    // block of whichever option was tapped.
    button->setBindingData(detailsStack);
    return cell->contentView();
}

// Builds the text of a deal's alert. An empty result tells getPromoViews that the promotion has
// nothing to show.
platform::AttributedString PricingOptionsViewManager::getDescriptionText(const std::optional<std::string>& title,
                                                                         const std::optional<std::string>& description,
                                                                         const std::optional<std::string>& legalese) {
    platform::TextAttributes body;
    body.font = veltroui::FontStyles::GetFont(FontStyle::Body1);
    platform::AttributedString text("", body);
    if (title && !title->empty()) {
        text.append(StyledText::paragraphStyle(*title + "\n\n", FontStyle::Body1, false, FontWeight::medium));
    }
    // With both texts present they are set apart by a blank line, the legal part in its own style.
    // "Save", "Monthly credit" and "Terms apply" give three paragraphs in that order. The early
    // return keeps the description from being added a second time below.
    if (description && !description->empty() && legalese && !legalese->empty()) {
        text.append(StyledText::paragraphStyle(*description, FontStyle::Body1));
        text.append(StyledText::paragraphStyle("\n\n" + *legalese, FontStyle::Legal));
        return text;
    }
    if (description) {
        text.append(StyledText::paragraphStyle(*description, FontStyle::Body1));
    } else if (legalese) {
        text.append(StyledText::paragraphStyle(*legalese, FontStyle::Legal));
    }
    return text;
}

} // namespace veltro
