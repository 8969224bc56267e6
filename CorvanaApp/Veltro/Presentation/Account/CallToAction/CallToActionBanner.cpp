/*
 * Fetches what the account banner is made from, picks single components out of the A/B document
 * and turns a call to action into the row that a tap runs. All methods are static, and the one
 * piece of state behind them is a replaceable component source kept for the life of the process.
 * Requests answer through callbacks. The lookups accept a null document, so a page can pass on
 * whatever it received without testing it first.
 */
#include "CorvanaApp/Veltro/Presentation/Account/CallToAction/CallToActionBanner.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAlertViewItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringConversions.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/ABTestManager.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/ABTestEntity.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/CTA/CTAInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Constants/TabTypes.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltro {

namespace {
// The function-local static is built on first use, so the source can be set or read at any point
// of start-up. An empty function means that no replacement is set.
CallToActionBanner::ComponentSource& callToActionComponentSource() {
    static CallToActionBanner::ComponentSource source;
    return source;
}

// The first element of an A/B list whose id is the key's raw value.
template <typename Component, typename Key>
std::optional<Component> firstCallToActionComponent(const std::optional<std::vector<Component>>& list, Key key) {
    // A missing list and a list without the id both end in nullopt, so callers cannot tell them
    // apart. With duplicate ids the earliest element wins.
    if (!list) return std::nullopt;
    const std::string wanted(rawValue(key));
    for (const auto& component : *list) {
        if (component.id() == wanted) return component;
    }
    return std::nullopt;
}
} // namespace

void CallToActionBanner::requestCallToAction(rizirara::CTAInteractor& interactor,
                                             std::function<void(std::shared_ptr<rizirara::ActionListItem>)> success,
                                             std::function<void(std::shared_ptr<ErrorEntity>)> failure) {
    interactor.getCTA(TabTypes::Account, std::move(success), std::move(failure));
}

void CallToActionBanner::requestComponents(ABTestName test, std::function<void(Document)> done) {
    // A source that is set takes over the whole request and the manager is not asked; the early
    // return also keeps done from being used after it was moved.
    if (const auto& source = callToActionComponentSource()) {
        source(test, std::move(done));
        return;
    }
    ABTestManager::shared().getComponent({test}, std::move(done), [](std::shared_ptr<ErrorEntity>) {});
}

std::optional<CTAComponent> CallToActionBanner::upgradeCTAComponent(const Document& document) {
    if (!document) return std::nullopt;
    return firstCallToActionComponent(document->ctaComponent, CTAComponent::CTAComponentKeys::upgradeCtaId);
}

std::optional<ButtonComponent> CallToActionBanner::upgradeButtonComponent(const Document& document) {
    if (!document) return std::nullopt;
    return firstCallToActionComponent(document->buttonComponent, ButtonComponent::ButtonComponentKeys::upgradeButtonId);
}

std::optional<SubscriberHeaderComponent> CallToActionBanner::subscriberHeaderComponent(const Document& document) {
    if (!document) return std::nullopt;
    return firstCallToActionComponent(document->subscriberHeaderComponent,
                                      SubscriberHeaderComponent::SubscriberHeaderComponentKeys::subscriberHeaderId);
}

bool CallToActionBanner::reportsFailure(const std::shared_ptr<ErrorEntity>& error) {
    // A null error counts as a failure to report, and testing it first keeps the second half from
    // dereferencing null.
    return !error || error->errorConstant != ErrorConstants::error_PARSER;
}

std::shared_ptr<ListRowAlertViewItem> CallToActionBanner::tapItem(const rizirara::ActionListItem& callToAction) {
    ListRowAlertViewItem::AlertParams params;
    params.id = callToAction.id;
    params.title = callToAction.itemTitle;
    params.subTitle = callToAction.itemText;
    params.action = callToAction.itemAction;
    params.actionURI = callToAction.itemActionUri;
    params.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_ALERT_VIEW.identifier;
    // The colour is converted only when there is one; otherwise params.color keeps its default.
    if (callToAction.color) params.color = StringConversions::toHexString(*callToAction.color);
    params.analyticsId = callToAction.analyticsId;
    params.extra = callToAction.itemActionUriExtra;
    params.type = callToAction.itemType;
    params.rolesAllowed = callToAction.userRoles;
    params.icon = std::string("arrow-cta");
    params.minAppVersion = callToAction.minAppVersion;
    return ListRowAlertViewItem::make(std::move(params));
}

// The source stays in force for all later requests until it is set again; passing an empty
// function brings the manager back.
void CallToActionBanner::setComponentSource(ComponentSource source) { callToActionComponentSource() = std::move(source); }

} // namespace veltro
