/*
 * Rebuilds a stack from a plan and its services on each call: the stack is cleared, then the
 * selector, the plan section and the services section are added from top to bottom. The selector
 * is the one view kept between layouts; headers and rows are made anew. Missing optional values
 * leave a detail out or show an empty title.
 */
#include "VeltroUICommon/Managers/PlansAndServicesViewManager.hpp"

#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Accounts/Services/ServicesEntity.hpp"
#include "Rizirara/Domain/PlansAndServices/PlanEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Base/PlansAndServices.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell09.hpp"
#include "VeltroUICommon/Cells/SubscriberSelectTableViewCell.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <string>

namespace veltroui {

namespace {

// A row of a title over a detail.
void addPlansAndServicesRow(platform::StackView& stack, const std::string& title,
                            const std::optional<std::string>& detail) {
    // The cell is built directly and not dequeued, because it goes into a stack and not a table. A
    // detail of nullopt leaves the row without a subtitle.
    ListRowItem::Params params;
    params.title = title;
    params.subTitle = detail;
    auto cell = std::make_shared<ListRowTableViewCell09>();
    cell->configure(ListRowItem::make(std::move(params)));
    stack.addArrangedSubview(cell);
}

} // namespace

void PlansAndServicesViewManager::layOut(const rizirara::PlanEntity& plan, const rizirara::ServicesEntity& services,
                                         platform::StackView& stack, PlansAndServices& owner) {
    // The selector_ member holds its own reference, so the selector outlives its removal from the
    // stack and can be added again below.
    StackViews::clearStack(stack);
    if (!selector_) {
        selector_ = SubscriberSelectTableViewCell::make();
        // The owner receives the selector before setupCell runs, and only on the layout that
        // creates it.
        owner.didCreateSelector(selector_);
        selector_->setupCell();
    } else {
        // The line may have changed since the last layout.
        selector_->resetCell();
    }
    stack.addArrangedSubview(selector_);

    StackViews::addHeader(stack, veltro::getLocalizedString("PAS.Plan"));
    std::optional<std::string> price;
    // A charge of 0 is still a present value and is shown as a price; only a missing one leaves
    // the detail out. No space is added between the amount and the suffix here, so it has to come
    // from the texts themselves.
    if (plan.recurringCharge) {
        price = Formatters::formatForCurrencyDisplay(static_cast<double>(*plan.recurringCharge)) +
                veltro::getLocalizedString("PAS.PerMonth");
    }
    addPlansAndServicesRow(stack, plan.name.value_or(""), price);
    // A missing feature list and an empty one look the same: no rows under the plan.
    if (plan.features) {
        for (const auto& feature : *plan.features) addPlansAndServicesRow(stack, feature.name, std::nullopt);
    }

    StackViews::addHeader(stack, veltro::getLocalizedString("PAS.Services"));
    // With no services the message takes their place, and the loop below adds nothing.
    if (services.subscriptionLevelServices.empty()) {
        addPlansAndServicesRow(stack, veltro::getLocalizedString("PAS.NoServices"), std::nullopt);
    }
    for (const auto& service : services.subscriptionLevelServices) {
        std::optional<std::string> charge;
        // Unlike the plan's price, a service's charge gets no per-month suffix.
        if (service.charge) charge = Formatters::formatForCurrencyDisplay(*service.charge);
        addPlansAndServicesRow(stack, service.name.value_or(""), charge);
    }
}

} // namespace veltroui
