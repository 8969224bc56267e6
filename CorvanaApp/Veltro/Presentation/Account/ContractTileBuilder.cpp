/*
 * Turns a line's contracts into tiles, vertical stacks of dark rows that serve as the carousel's
 * pages. contractTiles() is the way in: it picks a create method by contract type, and those for
 * leases, loans and subsidies format their required figures first and give up before building
 * anything if one is missing. Rows come from cells loaded by name, of which only the content view
 * goes into the tile. Taps travel back to the presenter through ContractTileActions, with a
 * lease's sequence number carried in the button's tag. Building the eligibility tile also changes
 * the screen, by setting the carousel's height.
 */
#include "CorvanaApp/Veltro/Presentation/Account/ContractTileBuilder.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell11.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ContractTileActions.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Accounts/UpgradeEligibility/UpgradeEligibilityEntity.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/Language.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell09.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell10.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <functional>
#include <optional>
#include <string>

namespace veltro {

namespace {

using ornamentable::FontStyle;
using ContractStatus = rizirara::SubscriptionContractEntity::ppoContractDetails::Status;

constexpr double kContractTileSpacerHeight = 20;
constexpr double kEligibilitySpacerHeight = 8;
constexpr double kEligibilityClosingSpacerHeight = 10;
constexpr const char* kPendingImageSpanish = "pending_icon-ES";
constexpr const char* kPendingImageEnglish = "pending_icon-EN";

// The tiles' rows sit closer than a table's: a tile shows all of its rows at once.
constexpr platform::EdgeInsets kContractTileRowMargins{2, 16, 2, 16};

template <typename Cell>
std::shared_ptr<Cell> contractTileCell(const std::string& nibName) {
    // Registering before the lookup means a tile can be built even if no other screen has
    // registered the cells yet. The result is null when the view does not load or is of another
    // type, so callers must test it.
    ApplicationListRowCells::registerAll();
    return std::dynamic_pointer_cast<Cell>(Utils::getViewFromNib(nibName));
}

platform::AttributedString contractTileText(const std::string& text, FontStyle style) {
    return StyledText::getAttributedText(text, style);
}

std::shared_ptr<platform::StackView> newContractTile() {
    auto tile = std::make_shared<platform::StackView>();
    tile->setAxis(platform::StackView::Axis::vertical);
    tile->setDistribution(platform::StackView::Distribution::equalSpacing);
    return tile;
}

// The spacer that ends each tile has a second use: ContractCarousel removes the last view of each
// page when there are several. Anything added after that spacer would be removed in its place.
void addContractTileSpacer(platform::StackView& stack, double height = kContractTileSpacerHeight) {
    veltroui::StackViews::addSpacerView(stack, veltroui::Colors::charcoalColor(), height);
}

// A dark row of one label; nothing when its cell does not load.
std::shared_ptr<platform::Label> addDarkLabelRow(platform::StackView& stack, const platform::AttributedString& text) {
    // Callers use the returned label as a sign that the row exists, and set the matching
    // accessibility text only then. Only the content view joins the stack, so whatever must
    // outlast this call has to belong to that view.
    auto cell = contractTileCell<veltroui::ListRowTableViewCell10>("ListRowTableViewCell10");
    if (!cell) return nullptr;
    cell->configure(nullptr);
    auto label = cell->titleLabel();
    label->setAttributedText(text);
    label->setTextColor(platform::Color::white());
    cell->contentView()->setBackgroundColor(veltroui::Colors::charcoalColor());
    cell->contentView()->setLayoutMargins(kContractTileRowMargins);
    stack.addArrangedSubview(cell->contentView());
    return label;
}

// A figure followed by the per-month suffix: "$35.00/mo".
platform::AttributedString contractTileMonthlyFigure(const std::string& figure) {
    auto text = contractTileText(figure, FontStyle::H1);
    text.append(contractTileText("/" + getLocalizedString("Account.Summary.Month"), FontStyle::H3));
    return text;
}

// The plain-text suffix for spoken values. contractTileMonthlyFigure() builds the drawn suffix
// from the same key on its own, so a change to one has to be made in the other to keep speech and
// picture alike.
std::string contractTileMonthSuffix() { return "/" + getLocalizedString("Account.Summary.Month"); }

// A dark caption with its value on the right.
void addCaptionRow(platform::StackView& stack, const std::string& caption, const std::string& value) {
    auto cell = contractTileCell<veltroui::ListRowTableViewCell09>("ListRowTableViewCell09");
    if (!cell) return;
    // The horizontal layout and the margins apply only if the content view is a stack view;
    // otherwise the row is still added, with the cell's own arrangement.
    if (auto row = std::dynamic_pointer_cast<platform::StackView>(cell->contentView())) {
        row->setAxis(platform::StackView::Axis::horizontal);
        row->setLayoutMargins(kContractTileRowMargins);
    }
    cell->subTitleLabel()->setTextAlignment(platform::TextAlignment::right);
    // Both labels go through the same steps, the caption in Body1 and the value in H4. The list
    // works only while both tuples have the same element types, so caption and value must stay the
    // same string type.
    for (const auto& [label, text, style] :
         {std::tuple{cell->titleLabel(), caption, FontStyle::Body1}, std::tuple{cell->subTitleLabel(), value, FontStyle::H4}}) {
        label->setAttributedText(contractTileText(text, style));
        label->setTextColor(platform::Color::white());
        // The kit's caption cell has no finishing call to make once both
        // labels are filled; what it must finish is showing the value label,
        // which the cell hides while it has no subtitle of its own.
        label->setHidden(false);
    }
    cell->contentView()->setBackgroundColor(veltroui::Colors::charcoalColor());
    stack.addArrangedSubview(cell->contentView());
}

// A button on charcoal, white in the regular font unless it keeps its cell's
// own look; nothing when its cell does not load.
std::shared_ptr<veltroui::CorvanaButton> addContractTileButton(platform::StackView& stack, const std::string& title,
                                                               bool cellLook = false) {
    auto cell = contractTileCell<veltroui::ListRowButtonTableViewCell>("ListRowButtonTableViewCell");
    if (!cell) return nullptr;
    auto button = cell->button();
    button->setTitle(title, platform::ControlState::normal);
    // With cellLook the title colour and font are left alone, which the eligibility tile relies on
    // before it applies an A/B style.
    if (!cellLook) {
        button->setTitleColor(platform::Color::white(), platform::ControlState::normal);
        button->setTitleFont(veltroui::Fonts::regularRegular());
    }
    cell->contentView()->setBackgroundColor(veltroui::Colors::charcoalColor());
    cell->contentView()->setLayoutMargins(kContractTileRowMargins);
    stack.addArrangedSubview(cell->contentView());
    return button;
}

// The presenter's action for a tap; the button reaches the presenter weakly
// and hands itself over for its tag.
void onContractTileTap(platform::Button& button, const std::shared_ptr<ContractTileActions>& actions,
                       ContractTileBuilder::TileAction action) {
    // The button stores the handler, so capturing the button strongly would keep it alive through
    // itself. The presenter can go away before the tile does; a tap then does nothing, and the
    // same holds when actions was null from the start.
    std::weak_ptr<ContractTileActions> weakActions = actions;
    // shared_from_this() throws unless a shared_ptr already owns the button, so a button on the
    // stack cannot be passed here.
    std::weak_ptr<platform::View> weakButton = button.shared_from_this();
    button.addAction(platform::ControlEvent::touchUpInside, [weakActions, weakButton, action = std::move(action)] {
        auto target = weakActions.lock();
        auto sender = std::dynamic_pointer_cast<platform::Button>(weakButton.lock());
        if (target && sender) action(*target, *sender);
    });
}

std::string contractTileMonthWord(const std::optional<int>& remaining) {
    // Comparing the optional with 1 is also defined when it is empty: 1 selects the singular key,
    // while 0, 5 or no value select the plural.
    return getLocalizedString(remaining == 1 ? "Account.Summary.Month" : "Account.Summary.Months");
}

std::string contractTileMonths(const std::string& count) {
    return count + " " + getLocalizedString("Account.Summary.Months");
}

} // namespace

// Either pointer may be null. Without a screen the rows get no fixed size and the carousel height
// is left alone; without actions the buttons are still drawn, but their taps do nothing.
ContractTileBuilder::ContractTileBuilder(std::shared_ptr<ContractTileActions> actions,
                                         std::shared_ptr<AccountLandingViewController> screen)
    : actions_(std::move(actions)), screen_(std::move(screen)) {}

// Tiles follow the order of the contracts, but their numbers can differ. A lease with a pending
// agreement followed by a loan gives three tiles, while a contract with a missing figure gives
// none, so the result can be empty.
std::vector<std::shared_ptr<platform::StackView>> ContractTileBuilder::contractTiles(
    const rizirara::SubscriptionContractEntity& contractEntity,
    const std::shared_ptr<rizirara::UpgradeEligibilityEntity>& upgradeEntity) const {
    using rizirara::ContractType;
    std::vector<std::shared_ptr<platform::StackView>> tiles;
    const auto addEligibility = [&] {
        // Without an eligibility answer there is no tile, and a line without contracts then ends
        // up with an empty list.
        if (!upgradeEntity) return;
        auto tile = createUpgradeEligibilityItems(*upgradeEntity);
        if (!tile->arrangedSubviews().empty()) tiles.push_back(tile);
    };
    // This covers a line with no contracts at all; the loop below then has nothing to do, so the
    // tile is not added twice.
    if (contractEntity.contracts.empty()) addEligibility();
    for (const auto& contract : contractEntity.contracts) {
        switch (contract.contractType) {
            case ContractType::zuvaLease:
            case ContractType::lease:
                // A lease yields no tile, one, or two when an agreement is pending, which is why
                // it returns a list while the others return a single pointer.
                for (auto& tile : createLeaseSummary(contract)) tiles.push_back(std::move(tile));
                break;
            case ContractType::loan:
                if (auto tile = createLoanSummary(contract)) tiles.push_back(tile);
                break;
            case ContractType::subsidy:
                if (auto tile = createSubsidySummary(contract)) tiles.push_back(tile);
                break;
            // A full-price contract has no tile of its own and shows the upgrade eligibility in
            // its place.
            case ContractType::fullPrice: addEligibility(); break;
        }
    }
    return tiles;
}

std::shared_ptr<platform::StackView> ContractTileBuilder::getAccessibleStackView() {
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    // Being one accessibility element, the stack is spoken as a whole and the labels inside are
    // not reached one by one. Callers therefore have to set its label and value, or the rows added
    // to it stay silent.
    stack->setIsAccessibilityElement(true);
    return stack;
}

void ContractTileBuilder::sizeRow(platform::View& row, double height) const {
    row.setLayoutMargins(kContractTileRowMargins);
    // Without a screen there is no width to take, so the row keeps its margins and gets no fixed
    // size.
    if (!screen_) return;
    // The contract area spans the screen's width (the screen's own view is
    // not given a frame of its own size on every platform).
    auto area = screen_->contractCarouselContainer();
    row.setFixedWidth(area ? area->frame().width : screen_->view()->frame().width);
    row.setFixedHeight(height);
}

std::vector<std::shared_ptr<platform::StackView>> ContractTileBuilder::createLeaseSummary(
    const Contract& contract) const {
    std::string title = getLocalizedString("Account.Summary.Lease");
    // The later test wins: a lease that is both isZuvaLease and month to month ends up with the
    // extended-lease title.
    if (contract.isZuvaLease) title = getLocalizedString("Account.Summary.ZuvaLease");
    if (contract.isMonthToMonth()) title = getLocalizedString("Account.Extended.Lease.Title");
    const auto monthly = Utils::doubleToCurrency(contract.monthlyPayment);
    const auto term = Utils::intToString(contract.contractTermInMonths);
    const auto remaining = Utils::intToString(contract.timeRemainingInMonths);
    const auto purchase = Utils::doubleToCurrency(contract.amtFromCustToPurchase);
    // One missing figure drops the whole lease. The pending agreement's tile goes with it, because
    // it is added only further down.
    if (!monthly || !term || !remaining || !purchase) return {};
    std::string shownMonthly = *monthly;
    if (contract.isMonthToMonth() && contract.extendedMonthly) {
        // The extended price replaces the normal one only for a month-to-month lease and only if
        // it can be formatted. With 35 a month and 40 extended, such a lease shows $40.00 and a
        // lease still in its term shows $35.00. The normal price is required either way by the
        // check above.
        shownMonthly = Utils::doubleToCurrency(contract.extendedMonthly).value_or(shownMonthly);
    }
    const std::string monthWord = contractTileMonthWord(contract.timeRemainingInMonths);

    auto tile = newContractTile();
    addContractTileSpacer(*tile);
    auto header = getAccessibleStackView();
    if (addDarkLabelRow(*header, contractTileText(title, FontStyle::H3))) header->setAccessibilityLabel(title);
    if (addDarkLabelRow(*header, contractTileMonthlyFigure(shownMonthly))) {
        header->setAccessibilityValue(shownMonthly + " " + contractTileMonthSuffix());
    }
    tile->addArrangedSubview(header);
    // Learning more is about one lease: without its number no page can be opened for it.
    if (contract.sequenceNumber) {
        // The tag is the only link from the tapped button back to this lease, so the button itself
        // is passed on to the presenter.
        addLearnMoreRow(*tile, contract.sequenceNumber, kLearnMoreRowHeight,
                        [](ContractTileActions& a, const platform::Button& b) { a.showLearnMoreInfo(b); });
    }
    addCaptionRow(*tile, getLocalizedString("Account.Summary.Duration"), contractTileMonths(*term));
    addCaptionRow(*tile, getLocalizedString("Account.Summary.Remaining"), *remaining + " " + monthWord);
    addCaptionRow(*tile, getLocalizedString("Accounts.Lease.Ownit"), *purchase);
    addUpgradeButtonRow(*tile);
    addContractTileSpacer(*tile);

    std::vector<std::shared_ptr<platform::StackView>> tiles{tile};
    // The agreement's tile comes directly after its lease's tile and so becomes the next page. An
    // agreement in any other status adds nothing.
    if (contract.PPOContractDetails && contract.PPOContractDetails->status == ContractStatus::pending) {
        tiles.push_back(createPendingAgreementSummary(contract));
    }
    return tiles;
}

void ContractTileBuilder::addLearnMoreRow(platform::StackView& tile, std::optional<int> tag, double height,
                                          const TileAction& action) const {
    auto cell = contractTileCell<ListRowTableViewCell11>(ListRowTableViewCell11::kNibName);
    if (!cell) return;
    auto label = cell->titleLabel();
    label->setText(getLocalizedString("Account.Summary.LearnMore"));
    label->setTextColor(platform::Color::white());
    label->setFont(veltroui::Fonts::regularRegular());
    auto button = cell->button();
    // If the picture is not available the button keeps the image it came with, and it is still
    // given its tap action.
    if (auto image = platform::Image::namedIfPresent(ListRowTableViewCell11::kTooltipImage)) {
        button->setImage(*image, platform::ControlState::normal);
    }
    button->setTintColor(veltroui::Colors::appYellowColor());
    // Without a tag the button keeps its default one, so the action passed along must not read it.
    // The eligibility tile, which passes none, uses an action that ignores the button.
    if (tag) button->setTag(*tag);
    onContractTileTap(*button, actions_, action);
    cell->setCustomAccessibility();
    tile.addArrangedSubview(cell->contentView());
    sizeRow(*cell->contentView(), height);
}

// The lease, loan and subsidy tiles end with this button, as does the pending agreement's when
// cancelling is not offered. If the cell does not load, the tile simply goes without it.
void ContractTileBuilder::addUpgradeButtonRow(platform::StackView& tile) const {
    auto button = addContractTileButton(tile, getLocalizedString("Account.Summary.UpgradeEligibility"));
    if (!button) return;
    onContractTileTap(*button, actions_,
                      [](ContractTileActions& a, const platform::Button&) { a.setUpUpgradeEligibilityViewController(); });
}

std::shared_ptr<platform::StackView> ContractTileBuilder::createPendingAgreementSummary(
    const Contract& contract) const {
    // The details are dereferenced without a test, so they must be present; createLeaseSummary()
    // checks that before it calls.
    const auto& agreement = *contract.PPOContractDetails;
    const std::string title = getLocalizedString("Account.Summary.InstallmentBilling");
    // In contrast to the lease's own figures, a missing amount does not cancel this tile: the
    // installment falls back to an empty text, and a missing payoff only leaves out its row.
    const std::string installment = Utils::doubleToCurrency(agreement.installmentAmount).value_or("");
    const auto payoff = Utils::doubleToCurrency(contract.purchaseOptionPrice);

    auto tile = newContractTile();
    addContractTileSpacer(*tile);
    auto header = getAccessibleStackView();
    if (auto cell = contractTileCell<ListRowTableViewCell11>(ListRowTableViewCell11::kNibName)) {
        auto label = cell->titleLabel();
        label->setAttributedText(contractTileText(title, FontStyle::H3));
        label->setTextColor(platform::Color::white());
        auto button = cell->button();
        std::optional<platform::Image> badge;
        // The Spanish badge is tried only when Spanish is the preferred language. The English one
        // stands in for any other language and also when the Spanish picture is absent; if neither
        // exists, the button gets no new image.
        if (Language().getPreferredLanguage() == rawValue(PossibleLanguages::Spanish)) {
            badge = platform::Image::namedIfPresent(kPendingImageSpanish);
        }
        if (!badge) badge = platform::Image::namedIfPresent(kPendingImageEnglish);
        if (badge) button->setImage(*badge, platform::ControlState::normal);
        // The cell's button serves only as a holder for the badge, so it must not react to
        // touches.
        button->setUserInteractionEnabled(false);
        // The badge says "pending" in a picture: spoken after the title as a
        // word of its own and in the device's language, not run on to it.
        header->setAccessibilityLabel(
            title + ", " + NSLocalizedAccessibilityString("Accessibility.PendingAgreement.Lbl", "pending badge"));
        header->addArrangedSubview(cell->contentView());
        sizeRow(*cell->contentView(), kPendingTitleRowHeight);
    }
    if (addDarkLabelRow(*header, contractTileMonthlyFigure(installment))) {
        header->setAccessibilityValue(installment + contractTileMonthSuffix());
    }
    tile->addArrangedSubview(header);
    addCaptionRow(*tile, getLocalizedString("Account.Summary.Duration"), contractTileMonths(std::to_string(agreement.term)));
    // The agreement's answer tells its length but not how much of it is left,
    // so the tile shows no remaining months rather than the length again.
    if (payoff) addCaptionRow(*tile, getLocalizedString("Account.Summary.PayOffAmount"), *payoff);
    // Cancelling acts on one lease's agreement: without the lease's number it is not offered.
    if (contract.canCancelIBPPO && contract.sequenceNumber) {
        // The tile offers either cancelling or the upgrade button, not both. The choice depends on
        // the contract alone, so if the cancel button's cell does not load, the upgrade button
        // does not take its place.
        if (auto button = addContractTileButton(*tile, getLocalizedString("Cancel"))) {
            // cancelPendingContract() learns which lease is meant from this tag alone.
            button->setTag(*contract.sequenceNumber);
            onContractTileTap(*button, actions_,
                              [](ContractTileActions& a, const platform::Button& b) { a.cancelPendingContract(b); });
        }
    } else {
        addUpgradeButtonRow(*tile);
    }
    addContractTileSpacer(*tile);
    return tile;
}

std::shared_ptr<platform::StackView> ContractTileBuilder::createLoanSummary(const Contract& contract) const {
    const auto amount = Utils::doubleToCurrency(contract.monthlyPayment);
    const auto term = Utils::intToString(contract.contractTermInMonths);
    const auto remaining = Utils::intToString(contract.timeRemainingInMonths);
    // The payoff here is payOffAmount, whereas the pending agreement's tile shows
    // purchaseOptionPrice under the same caption.
    const auto payoff = Utils::doubleToCurrency(contract.payOffAmount);
    // All four figures are required; the null result makes contractTiles() pass over this loan and
    // go on with the next contract.
    if (!amount || !term || !remaining || !payoff) return nullptr;
    const std::string title = getLocalizedString("Account.Summary.InstallmentBilling");

    auto tile = newContractTile();
    addContractTileSpacer(*tile);
    auto header = getAccessibleStackView();
    if (addDarkLabelRow(*header, contractTileText(title, FontStyle::H3))) header->setAccessibilityLabel(title);
    if (addDarkLabelRow(*header, contractTileMonthlyFigure(*amount))) {
        // The spoken value has a space before the suffix that the drawn figure lacks: $35.00/mo on
        // screen is given to the screen reader as "$35.00 /mo".
        header->setAccessibilityValue(*amount + " " + contractTileMonthSuffix());
    }
    tile->addArrangedSubview(header);
    addCaptionRow(*tile, getLocalizedString("Account.Summary.Duration"), contractTileMonths(*term));
    addCaptionRow(*tile, getLocalizedString("Account.Summary.Remaining"),
                  *remaining + " " + contractTileMonthWord(contract.timeRemainingInMonths));
    addCaptionRow(*tile, getLocalizedString("Account.Summary.PayOffAmount"), *payoff);
    addUpgradeButtonRow(*tile);
    addContractTileSpacer(*tile);
    return tile;
}

std::shared_ptr<platform::StackView> ContractTileBuilder::createSubsidySummary(const Contract& contract) const {
    // A start date that is missing and one that cannot be parsed both become nullopt, and the
    // check below then drops the tile.
    const auto startDate = contract.startDate ? toDate(*contract.startDate) : std::nullopt;
    const auto term = Utils::intToString(contract.contractTermInMonths);
    const auto remaining = Utils::intToString(contract.timeRemainingInMonths);
    if (!startDate || !contract.endDate || !term || !remaining) return nullptr;
    const std::string start = toPaymentDateFormat(*startDate);
    // The end date is shown as it was received, while the start date is parsed and rewritten in
    // the payment format. The reference stays valid because the contract outlives this call.
    const std::string& end = *contract.endDate;

    auto tile = newContractTile();
    addContractTileSpacer(*tile);
    addDarkLabelRow(*tile, contractTileText(getLocalizedString("Account.Summary.AgreementSummary"), FontStyle::H3));
    auto header = getAccessibleStackView();
    // The date stands above its caption on screen, but as value and label of one element it is
    // announced with the caption as its name. This is the reverse of the lease and loan headers,
    // where the title row comes first.
    if (addDarkLabelRow(*header, contractTileText(end, FontStyle::H1))) header->setAccessibilityValue(end);
    if (auto caption = addDarkLabelRow(
            *header, contractTileText(getLocalizedString("Account.Summary.AgreementEndDate"), FontStyle::Body1))) {
        header->setAccessibilityLabel(caption->text());
    }
    tile->addArrangedSubview(header);
    addCaptionRow(*tile, getLocalizedString("Account.Summary.StartDate"), start);
    addCaptionRow(*tile, getLocalizedString("Account.Summary.Duration"), contractTileMonths(*term));
    addCaptionRow(*tile, getLocalizedString("Account.Summary.TimeRemaining"),
                  *remaining + " " + contractTileMonthWord(contract.timeRemainingInMonths));
    addUpgradeButtonRow(*tile);
    addContractTileSpacer(*tile);
    return tile;
}

std::shared_ptr<platform::StackView> ContractTileBuilder::createUpgradeEligibilityItems(
    const rizirara::UpgradeEligibilityEntity& entity) const {
    // The height changes as soon as the tile is built, not when its page comes into view, so
    // building one without showing it would still resize the carousel.
    if (actions_ && screen_) screen_->setContractTileCarouselHeight(kUpgradeEligibilityCarouselHeight);
    auto tile = newContractTile();
    addContractTileSpacer(*tile);
    addDarkLabelRow(*tile, contractTileText(getLocalizedString("UpgradeEligibility.Title"), FontStyle::H3));

    // This explanation concerns the line and not one lease, so no tag is passed and the action
    // ignores the button.
    addLearnMoreRow(*tile, std::nullopt, kUpgradeLearnMoreRowHeight,
                    [](ContractTileActions& a, const platform::Button&) { a.showUpgradeEligibilyDescription(); });

    const std::string today = getLocalizedString("TODAY");
    if (const auto& date = entity.leaseEligibleDate) {
        std::string eligibility = *date;
        // There are three outcomes: the word TODAY is replaced by its localized form, a date that
        // parses is rewritten in the payment format, and any other text is shown unchanged.
        // Without a date, the row and the spacers around it are left out.
        if (*date == "TODAY") {
            eligibility = today;
        } else if (auto parsed = toDate(*date)) {
            eligibility = toPaymentDateFormat(*parsed);
        }
        addContractTileSpacer(*tile, kEligibilitySpacerHeight);
        addCaptionRow(*tile, getLocalizedString("UpgradeEligibility.FirstLeft.Label"), eligibility);
        addContractTileSpacer(*tile, kEligibilitySpacerHeight);
    }
    addCaptionRow(*tile, getLocalizedString("UpgradeEligibility.SecondLeft.Label"), today);

    auto item = actions_ ? actions_->getUpgradeEligibilityItem() : nullptr;
    // A row without a title counts as no row. The one flag decides both the button's caption and
    // its action, so the server's title cannot end up on a button that opens the eligibility
    // pop-up.
    const bool shops = item && item->title;
    if (auto button = addContractTileButton(
            *tile, shops ? *item->title : getLocalizedString("Account.Summary.UpgradeEligibility"), true)) {
        // The button keeps the look of its cell unless an A/B test styles it.
        if (shops) {
            onContractTileTap(*button, actions_, [](ContractTileActions& a, const platform::Button&) { a.shopDevicesButton(); });
        } else {
            // Without a titled row from the server, the button has the same caption and action as
            // the one from addUpgradeButtonRow().
            onContractTileTap(*button, actions_, [](ContractTileActions& a, const platform::Button&) {
                a.setUpUpgradeEligibilityViewController();
            });
        }
        const auto component = actions_ ? actions_->buttonComponent() : std::nullopt;
        if (component && component->style()) {
            const auto& style = *component->style();
            // The colours go in as border, background and title, first for the active state and
            // then for the inactive one; the order must be kept.
            button->setColorStyle(style.activeBorderColor(), style.activeBackgroundColor(), style.activeTitleColor(),
                                  style.inactiveBorderColor(), style.inactiveBackgroundColor(),
                                  style.inactiveTitleColor());
        }
    }
    // With a date the tile's spacers add up to 20 + 8 + 8 + 10 = 46, without one to 20 + 10 = 30.
    addContractTileSpacer(*tile, kEligibilityClosingSpacerHeight);
    return tile;
}

} // namespace veltro
