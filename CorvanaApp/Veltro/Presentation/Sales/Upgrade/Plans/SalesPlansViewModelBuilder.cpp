/*
 * Turns the loaded plans and texts into the views of the plan wall. A build empties the page,
 * sorts the cards into two groups while walking the plans, and only then adds the groups to the
 * stack, so the order on the page does not depend on the order of the answer. Taps go back to the
 * presenter through weak references, which also supplies the content read here. The presenter's
 * content therefore has to be in place before build() runs, since texts are read once and not
 * refreshed afterwards.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/SalesPlansViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/SalesPlansPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/SalesPlansViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanContinueButton.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanView.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/NewDeviceContent.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/ServiceContentEntity.hpp"
#include "Rizirara/Domain/Sales/Plans/SalesPlansContentEntity.hpp"
#include "Rizirara/Domain/Sales/Plans/SalesPlansEntity.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <vector>

namespace veltro {

namespace {

using Plan = rizirara::SalesPlansEntity::Plan;
using PlanType = rizirara::SalesPlansEntity::BasicPlan::PlanType;

// Both conditions count: a shared plan that is not yet on the account goes with the other plans.
bool isSharedOnAccount(const Plan& plan) {
    return plan.planDetails.existingInAccount && plan.planDetails.planType == PlanType::shared;
}

std::shared_ptr<PlanView> loadPlanCard() {
    return std::dynamic_pointer_cast<PlanView>(Utils::getViewFromNib(PlanView::kNibName));
}

} // namespace

// The presenter keeps this builder in a field, so a strong reference back would keep both alive
// for good.
SalesPlansViewModelBuilder::SalesPlansViewModelBuilder(std::weak_ptr<SalesPlansPresenter> presenter,
                                                       std::shared_ptr<rizirara::SalesPlansEntity> plansEntity)
    : presenter_(std::move(presenter)), plansEntity_(std::move(plansEntity)) {}

bool SalesPlansViewModelBuilder::hasExistingPlans() const {
    if (!plansEntity_) return false;
    for (const auto& plan : plansEntity_->plans) {
        if (isSharedOnAccount(plan)) return true;
    }
    return false;
}

// The flag, not the pointer, marks the first use. A row that failed to load leaves the pointer
// null, and later calls return that null without trying again.
std::shared_ptr<platform::View> SalesPlansViewModelBuilder::sharedPlansDescriptionView() {
    if (descriptionMade_) return sharedPlansDescriptionView_;
    descriptionMade_ = true;
    auto cell = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(Utils::getViewFromNib("ListRowTableViewCell01"));
    if (!cell) return nullptr;
    auto presenter = presenter_.lock();
    const auto& content = presenter ? presenter->aemContentEntity() : nullptr;
    // Without content the row is still made and kept, with its label left as the nib has it.
    // Content that arrives later does not change a note already made.
    if (content) {
        cell->titleLabel()->setAttributedText(StyledText::getAttributedText(
            content->components().componentProperties.plansExistingMessage, ornamentable::FontStyle::Body1));
    }
    sharedPlansDescriptionView_ = cell->contentView();
    return sharedPlansDescriptionView_;
}

void SalesPlansViewModelBuilder::build() {
    auto presenter = presenter_.lock();
    auto screen = presenter ? presenter->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    veltroui::StackViews::clearStack(*stack);
    if (auto bottom = screen->bottomStackView()) veltroui::StackViews::clearStack(*bottom);
    const auto& content = presenter->aemContentEntity();
    // Picks one text by pointer to member, so a missing content entity gives nullopt for every
    // title instead of being tested at each use.
    const auto text = [&content](std::string rizirara::NewDeviceContent::NewdeviceComponentProperty::*field) {
        return content ? std::optional<std::string>(content->components().componentProperties.*field) : std::nullopt;
    };
    using Texts = rizirara::NewDeviceContent::NewdeviceComponentProperty;

    StackViewRowBuilders::addSalesHeader(*stack, text(&Texts::plansHeader));
    std::vector<std::shared_ptr<PlanView>> onAccount;
    std::vector<std::shared_ptr<PlanView>> others;
    if (hasExistingPlans()) veltroui::StackViews::addOptionalArrangedSubview(*stack, sharedPlansDescriptionView());

    std::weak_ptr<SalesPlansPresenter> weak = presenter;
    // The conditional yields a temporary copy of the plans, which lives as long as the loop. A
    // null entity gives an empty list, and the page then has its header and Continue but no cards.
    for (const auto& plan : plansEntity_ ? plansEntity_->plans : std::vector<Plan>{}) {
        // Has to come before linesDetail.front() below, which is undefined on an empty list.
        if (!SalesPlansPresenter::isOffered(plan)) continue;
        auto& group = isSharedOnAccount(plan) ? onAccount : others;
        const std::string planSOCSKU = plan.planDetails.linesDetail.front().planSOCSKU;
        // One card per add-on offer: a plan with two add-ons gives two cards with the same
        // planSOCSKU and different serviceSOCSKU. An empty add-on list counts as none and falls
        // through to the single card below.
        if (plan.planWithAddOns && !plan.planWithAddOns->empty()) {
            for (const auto& offer : *plan.planWithAddOns) {
                auto card = loadPlanCard();
                if (!card) return;
                card->planSOCSKU = planSOCSKU;
                card->serviceSOCSKU = offer.service.serviceSOCSKU;
                const auto& services = presenter->serviceContentEntity();
                card->setDataWithAddons(offer, services ? services->getContent(offer.service.serviceSOCSKU) : std::nullopt,
                                        true);
                // Plan and offer are captured by value because the loop's copies are gone by the
                // time of a tap.
                card->detailsClickedBlock = [weak, plan, offer] {
                    auto owner = weak.lock();
                    if (!owner) return;
                    auto [record, service] = owner->createPlanViewModel(offer);
                    // The last argument keeps the wall under the details page, so going back
                    // returns to it.
                    owner->openPlanDetailsPage(plan, record, service, false);
                };
                group.push_back(card);
            }
            continue;
        }
        auto card = loadPlanCard();
        const auto& plans = presenter->plansContentEntity();
        const auto details = plans ? plans->getPlanDetails(planSOCSKU) : std::nullopt;
        // A plan offered alone takes its texts from the plans' content, so without an entry for
        // its SKU it is passed over and the remaining plans still get their cards.
        if (!card || !details) continue;
        card->planSOCSKU = planSOCSKU;
        card->setDatWithoutAddons(plan, *details, !details->productLevelData.values.planIconBullets.empty(), false);
        card->detailsClickedBlock = [weak, plan] {
            if (auto owner = weak.lock()) owner->openPlanDetailsPage(plan, owner->createPlanViewModel(plan), std::nullopt, false);
        };
        group.push_back(card);
    }

    const auto addCards = [&stack, weak](const std::vector<std::shared_ptr<PlanView>>& cards) {
        for (const auto& card : cards) {
            // The card owns the recognizer and the recognizer owns this closure, so a strong
            // capture would be a cycle and the card would never be freed.
            std::weak_ptr<PlanView> weakCard = card;
            card->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak, weakCard](auto&) {
                auto owner = weak.lock();
                if (owner) owner->planSelected(weakCard.lock());
            }));
            stack->addArrangedSubview(card);
        }
    };
    // Titles depend on which groups have cards. With a shared account plan of two add-ons and one
    // other plan, the page reads current title, two cards, spacer, additional title, one card.
    // With no account cards, the others follow without spacer or title.
    if (!onAccount.empty()) {
        StackViewRowBuilders::addSectionTitle(*stack, text(&Texts::plansCurrentSharedTitle));
        addCards(onAccount);
    }
    if (!others.empty()) {
        if (!onAccount.empty()) {
            veltroui::StackViews::addSpacerView(*stack);
            StackViewRowBuilders::addSectionTitle(*stack, text(&Texts::plansAdditionalTitle));
        }
        addCards(others);
    }
    addContinueButton();
}

// Replaces the button the presenter holds, so after a rebuild it enables the new one and not the
// button cleared from the bar. When no button could be made, the presenter holds null.
void SalesPlansViewModelBuilder::addContinueButton() {
    auto presenter = presenter_.lock();
    auto screen = presenter ? presenter->viewController() : nullptr;
    if (!screen) return;
    const auto& content = presenter->aemContentEntity();
    std::weak_ptr<SalesPlansPresenter> weak = presenter;
    // Disabled until a card is picked.
    presenter->setContinueButton(PlanContinueButton::add(
        *screen,
        content ? std::optional<std::string>(content->components().componentProperties.continueButtonText) : std::nullopt,
        false, [weak] {
            if (auto owner = weak.lock()) owner->continueClicked();
        }));
}

} // namespace veltro
