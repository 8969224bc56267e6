/*
 * Fills the financing offers screen from the data its presenter holds, and does so from scratch on
 * each build() call. The path runs from emptying the content stack, through the header texts and
 * one card per offer, to the continue row in the bottom area. Presenter and content stack are held
 * weakly and locked anew in each method, so a build after either is gone skips the work that needs
 * it. The selected offer's ID lives in the presenter, which is how a choice outlasts the cards
 * that showed it.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Financing/FinancingOffersViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectStackView.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/CollectionHelpers.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Financing/FinancingOffersPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Financing/FinancingOffersViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Financing/View/FinancingOfferView.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/NewDeviceContent.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

using OfferTexts = rizirara::NewDeviceContent::NewdeviceComponentProperty;

// Null while the presenter has no content. The pointer borrows from the presenter's content, so
// callers use it within one call and don't store it.
const OfferTexts* offerTextsOf(const FinancingOffersPresenter& presenter) {
    const auto& content = presenter.newDeviceContentEntity();
    return content ? &content->components().componentProperties : nullptr;
}

// The member pointer lets one null check serve each header text. Missing content gives nullopt,
// which stays distinct from a text that is present but empty.
std::optional<std::string> offerText(const OfferTexts* texts, std::string OfferTexts::*member) {
    if (!texts) return std::nullopt;
    return texts->*member;
}

} // namespace

// The content stack is looked up once, here, so the screen must already have its stack when the
// builder is made; a stack set on the screen later is not picked up.
FinancingOffersViewManager::FinancingOffersViewManager(const std::shared_ptr<FinancingOffersPresenter>& presenter)
    : presenter_(presenter) {
    auto screen = presenter ? presenter->viewController() : nullptr;
    if (screen) mainStackview_ = screen->stackView();
}

void FinancingOffersViewManager::build() {
    auto presenter = presenter_.lock();
    if (!presenter) return;
    auto main = mainStackview_.lock();
    // Emptied before the check for offers below, so that a rebuild that finds none does not leave
    // the cards of the previous build on screen.
    if (main) veltroui::StackViews::clearStack(*main);
    auto screen = presenter->viewController();
    const auto& offers = presenter->financingOffers();
    if (!screen || !offers) return;
    const OfferTexts* texts = offerTextsOf(*presenter);
    if (main) {
        StackViewRowBuilders::addSalesHeader(*main, offerText(texts, &OfferTexts::financingOptionsTitle),
                                             offerText(texts, &OfferTexts::financingOptionsDescription));
        StackViewRowBuilders::addSectionTitle(*main, offerText(texts, &OfferTexts::financingOptionsSelectionsTitle));
    }
    // Comes before the continue row and manageContinueButton(), because building the cards may
    // also pick the default offer.
    createFinancingOffersViews(offers->cartOfferDetails.offers);
    if (main) veltroui::StackViews::addSpacerView(*main);
    if (auto bottom = screen->bottomStackView()) {
        screen->buildBottomStackView(*bottom);
        setContinueButton(StackViewRowBuilders::addButtonView(*bottom, 2));
    }
    // Last, because setContinueButton() leaves the new button disabled; by now the presenter has
    // both that button and any default selection to work with.
    presenter->manageContinueButton();
}

void FinancingOffersViewManager::createFinancingOffersViews(
    const std::vector<rizirara::FinancingOffersEntity::CartOfferDetails::Offer>& offers) {
    auto presenter = presenter_.lock();
    if (!presenter) return;
    auto cards = std::make_shared<SingleSelectStackView>();
    cards->setSpacing(12);
    cards->setDelegate(presenter);
    const OfferTexts* texts = offerTextsOf(*presenter);
    // The tap closures live in the views, so they capture the presenter weakly; a tap after it is
    // gone does nothing.
    std::weak_ptr<FinancingOffersPresenter> weak = presenter;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const auto& offer = offers[i];
        auto card = std::dynamic_pointer_cast<FinancingOfferView>(Utils::getViewFromNib(FinancingOfferView::kNibName));
        // Skipping an offer also skips the default selection below. Without content texts this
        // happens for every offer, and an empty card stack is added.
        if (!card || !texts) continue;
        // Counted from 1 and taken from the index, not from the cards made: the third offer (i =
        // 2) gets a title ending in " 3" and tag 3, even if an earlier one was skipped.
        const int position = static_cast<int>(i) + 1;
        card->setOfferID(offer.offerID);
        card->offerTitle()->setText(texts->financingOptionsOfferLabel + " " + std::to_string(position));
        card->dueTodayTitle()->setText(texts->financingOptionsDueToday);
        card->dueMonthlyTitle()->setText(texts->financingOptionsDueMonthly);
        card->dueTodayAmount()->setText(CollectionHelpers::toCurrency(offer.todaysTotalCharge));
        card->dueMonthlyAmount()->setText(CollectionHelpers::toCurrency(offer.subsequentMonthsInvoiceTotalCharge));
        // The first offer becomes the selection only when the presenter has none, so a rebuild
        // keeps the user's earlier choice. This must precede the setSelected() call below, which
        // compares against the presenter's ID and so draws the default card as selected in the
        // same pass.
        if (i == 0) {
            card->recommendedLabel()->setHidden(false);
            if (!presenter->selectedOfferID()) presenter->setSelectedOfferID(offer.offerID);
        }
        card->setTag(position);
        auto icon = card->checked();
        icon->setImageNamed(FinancingOfferView::kInfoIcon);
        icon->setHidden(false);
        // Reads the title back from the card, so it has to follow the title's setText(); the offer
        // number then tells one icon from the next for a screen reader.
        icon->setAccessibilityLabel(getLocalizedString("More.Info") + " " + card->offerTitle()->text());
        icon->setBindingData(offer.offerID);
        icon->setUserInteractionEnabled(true);
        icon->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak](auto& recognizer) {
            if (auto owner = weak.lock()) owner->showMoreInfo(recognizer);
        }));
        auto container = veltroui::StackViews::getCardView(card, true);
        if (!container) continue;
        container->setSelected(presenter->selectedOfferID() == offer.offerID);
        // The container is what goes into the selectable stack, so it repeats the card's tag and
        // carries the offer ID itself.
        container->setTag(position);
        container->setBindingData(offer.offerID);
        veltroui::StackViews::addOptionalArrangedSubview(*cards, container);
    }
    if (auto main = mainStackview_.lock()) main->addArrangedSubview(cards);
}

// A null row, or one without a button, still reaches the presenter as a null button; only the
// enabling, look and tap wiring are skipped.
void FinancingOffersViewManager::setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row) {
    continueButton_ = std::move(row);
    auto presenter = presenter_.lock();
    if (!presenter) return;
    auto button = continueButton_ ? continueButton_->button() : nullptr;
    if (button) {
        const OfferTexts* texts = offerTextsOf(*presenter);
        button->setTitle(texts ? texts->continueButtonText : getLocalizedString("Continue"));
    }
    presenter->setContinueButton(button);
    if (!button) return;
    button->setEnabled(false);
    button->setLook(true, false);
    std::weak_ptr<FinancingOffersPresenter> weak = presenter;
    button->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto owner = weak.lock()) owner->continueClicked();
    });
}

} // namespace veltro
