/*
 * Turns the contracts that the presenter's router hands over into tappable sections and a footer.
 * build empties the stack, gets a header and tiles for each contract from createContractView, and
 * gives each tile a recogniser carrying the contract's number. A tap goes back to the presenter's
 * paymentOptionSelected, which reads the payment option from the tile's tag. addFooter comes last
 * and gives the presenter a new Next button, so each build ends with Next off until a tile is
 * tapped.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/AgreementSelector/ZuvaAgreementSelectorViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell02.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/AgreementSelector/ZuvaAgreementSelectorPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/AgreementSelector/ZuvaAgreementSelectorViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CustomViews/ContractPaymentOptionsView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/SubscriptionContract/ContractType.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

using ornamentable::FontStyle;
using veltroui::DividerStyle;
using veltroui::StackViews;


} // namespace

// The builder owns the presenter while it works. router uses it as a temporary, so this hold ends
// with the call; the handlers that outlive the builder capture the presenter weakly.
ZuvaAgreementSelectorViewBuilder::ZuvaAgreementSelectorViewBuilder(std::shared_ptr<ZuvaAgreementSelectorPresenter> presenter)
    : presenter_(std::move(presenter)) {}

// Without a screen or its stack nothing is changed, and the footer of an earlier build stays too.
void ZuvaAgreementSelectorViewBuilder::build(const std::vector<rizirara::SubscriptionContractEntity::Contract>& contracts) {
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    // A page can be built again after a later load; without this the new sections would be added
    // below the old ones.
    StackViews::clearStack(*stack);
    const bool single = contracts.size() == 1;
    for (const auto& contract : contracts) {
        StackViews::addSpacerView(*stack, veltroui::Colors::appBackgroundColor(), 21);
        StackViews::addDividerView(*stack, DividerStyle::sectionBreak);
        auto section = StackViewRowBuilders::addExpandableView(*stack);
        if (!section) continue;
        if (contract.sequenceNumber) section->setTag(*contract.sequenceNumber);
        auto [headerView, tiles] = createContractView(contract);
        section->addHeaderView(headerView);
        StackViews::addDividerView(*section->headerStackView(), DividerStyle::sectionBreak);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            // The number can be read without a test here: createContractView returns tiles only
            // for a contract that has one, and for the others the loop does not run.
            addTapRecognizer(tiles[i], *contract.sequenceNumber);
            section->addBodyView(tiles[i]);
            // The last tile closes the section, the others are merely separated. With two tiles
            // the first is followed by a full-width line and the second by a section break; a
            // single tile gets the section break at once.
            StackViews::addDividerView(*section->bodyStackView(),
                                       i + 1 == tiles.size() ? DividerStyle::sectionBreak : DividerStyle::fullWidth);
        }
        // Done after the body is filled. toggle flips the state, so this counts on a new section
        // starting closed.
        if (single) section->toggle();
    }
    addFooter();
}

void ZuvaAgreementSelectorViewBuilder::addFooter() {
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    auto container = screen ? screen->buttonContainer() : nullptr;
    if (!container) return;
    // The newest footer is the only one.
    StackViews::clearStack(*container);
    auto footer = std::make_shared<TwoButtonsTableViewCell>();
    footer->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    footer->leftButton()->setTitle(getLocalizedString("Cancel"));
    footer->rightButton()->setTitle(getLocalizedString("Next"));
    // The presenter keeps the Next button and the button keeps its action, so a strong capture
    // would close a cycle and keep both alive.
    std::weak_ptr<ZuvaAgreementSelectorPresenter> weak = presenter_;
    footer->leftButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto owner = weak.lock()) owner->cancelClicked();
    });
    footer->rightButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto owner = weak.lock()) owner->nextClicked();
    });
    // presenter_ needs no test of its own here, since without it there would be no container and
    // the method would have returned. The presenter gets the new button in place of that of an
    // earlier footer, so a tap on a tile enables the one on screen.
    presenter_->nextButton = footer->rightButton();
    presenter_->nextButton->setEnabled(false);
    container->addArrangedSubview(footer->contentView());
}

// The order of the list is the order on screen: full price first, then monthly installments. A
// numbered contract that can sign yields two tiles, one that cannot yields one, and one without a
// number yields none.
ZuvaAgreementSelectorViewBuilder::ContractViews ZuvaAgreementSelectorViewBuilder::createContractView(
    const rizirara::SubscriptionContractEntity::Contract& contract) {
    ContractViews views{.headerView = createHeaderContractView(contract), .paymentOptionsViews = {}};
    // Without a sequence number no next screen could find the contract.
    if (!contract.sequenceNumber) return views;
    // A tile that could not be made leaves the other one, even when the
    // full-price tile is missing: the monthly tile is still an option the
    // contract offers, and an empty section offers none.
    if (auto buyout = createBuyoutOptionsView(contract)) views.paymentOptionsViews.push_back(buyout);
    if (contract.canSignIBPPO) {
        if (auto financing = createFinancingOptionView(contract)) views.paymentOptionsViews.push_back(financing);
    }
    return views;
}

// Null when the nib does not give a cell of the expected type. The cells are registered first, as
// the row is then asked for by its nib name.
std::shared_ptr<platform::View> ZuvaAgreementSelectorViewBuilder::createHeaderContractView(const rizirara::SubscriptionContractEntity::Contract& contract) {
    ApplicationListRowCells::registerAll();
    // Loaded as the row's nib, so the cell wakes as a table's would: its
    // amount stays hidden, which a contract's header has none of.
    auto header = std::dynamic_pointer_cast<ListRowTableViewCell02>(Utils::getViewFromNib(ListRowTableViewCell02::kNibName));
    if (!header) return nullptr;
    if (contract.itemName) {
        header->titleLabel()->setAttributedText(StyledText::getAttributedText(*contract.itemName, FontStyle::H3));
    } else {
        // A contract without a name gets an explicitly empty title, so no text that the nib may
        // carry in that label shows through.
        header->titleLabel()->setAttributedText(std::nullopt);
    }
    header->subTitleLabel()->setAttributedText(
        StyledText::getAttributedText(rizirara::displayName(contract.contractType), FontStyle::Body1));
    return header->contentView();
}

std::shared_ptr<ContractPaymentOptionsView> ZuvaAgreementSelectorViewBuilder::createBuyoutOptionsView(
    const rizirara::SubscriptionContractEntity::Contract& contract) {
    auto tile = std::make_shared<ContractPaymentOptionsView>();
    tile->titleLabel()->setText(getLocalizedString("Purchase.Options.FullPrice.Title"));
    tile->subTitleLabel()->setText("");
    // The purchase amount comes first, the payoff amount stands in when the first gives no text,
    // and an empty string when neither does. The test is on whether there is a text, not on the
    // amount: a purchase amount of 0 that is formatted is shown and does not fall back.
    auto amount = Utils::doubleToCurrency(contract.amtFromCustToPurchase);
    if (!amount) amount = Utils::doubleToCurrency(contract.payOffAmount);
    tile->amountLabel()->setAttributedText(StyledText::getAttributedText(amount.value_or(""), FontStyle::Body1));
    tile->amountLabel()->setHidden(false);
    // paymentOptionSelected recognises the option by this tag alone, so it has to be a value of
    // PaymentOptions.
    tile->setTag(static_cast<int>(PaymentOptions::buyout));
    return tile;
}

std::shared_ptr<ContractPaymentOptionsView> ZuvaAgreementSelectorViewBuilder::createFinancingOptionView(
    const rizirara::SubscriptionContractEntity::Contract& contract) {
    auto tile = std::make_shared<ContractPaymentOptionsView>();
    if (const auto& details = contract.PPOContractDetails) {
        // The same term fills the placeholder of both texts: a term of 24 puts "24" into the title
        // and into the message below it.
        const auto term = std::to_string(details->term);
        tile->titleLabel()->setText(
            StringFormatting::format(getLocalizedString("Purchase.Options.Monthly.Installment.Title"), {term}));
        tile->subTitleLabel()->setAttributedText(StyledText::getAttributedText(
            StringFormatting::format(getLocalizedString("ZuvaLease.Purchase.Options.Months.Message"), {term}),
            FontStyle::Body1));
        // An installment amount that cannot be formatted leaves its place in the text empty; the
        // tile is still made and can be chosen.
        tile->amountLabel()->setAttributedText(StyledText::getAttributedText(
            StringFormatting::format(getLocalizedString("Purchase.Options.Monthly.Installment.amount.Title"),
                                     {Utils::doubleToCurrency(details->installmentAmount).value_or("")}),
            FontStyle::Body1));
    } else {
        // Without the purchase-option details there is no term or amount to
        // write, and the tile's own labels are empty: a tile that can be
        // chosen but says nothing would leave the person guessing what Next
        // opens. It is named by its kind of payment instead.
        tile->titleLabel()->setText(getLocalizedString("Dashboard.MonthlyInstallments"));
    }
    tile->amountLabel()->setHidden(false);
    tile->setTag(static_cast<int>(PaymentOptions::financing));
    return tile;
}

// The tile holds its recogniser and the recogniser its closure, so a strong capture of the tile
// would keep it alive after the stack has dropped it. The number is copied in, which ties the tap
// to this contract whatever is built later. When presenter or tile is gone, the tap does nothing.
void ZuvaAgreementSelectorViewBuilder::addTapRecognizer(const std::shared_ptr<ContractPaymentOptionsView>& tile,
                                                        int sequenceNumber) {
    tile->setUserInteractionEnabled(true);
    std::weak_ptr<ZuvaAgreementSelectorPresenter> weak = presenter_;
    std::weak_ptr<ContractPaymentOptionsView> weakTile = tile;
    tile->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak, weakTile, sequenceNumber](auto&) {
        auto owner = weak.lock();
        auto tapped = weakTile.lock();
        if (owner && tapped) owner->paymentOptionSelected(tapped, sequenceNumber);
    }));
}

} // namespace veltro
