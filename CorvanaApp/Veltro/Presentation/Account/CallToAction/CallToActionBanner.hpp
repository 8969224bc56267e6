#pragma once

#include "CorvanaApp/Veltro/Domain/ABTesting/ABTestName.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/ButtonComponent.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/CTAComponent.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/SubscriberHeaderComponent.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace rizirara {
class ActionListItem;
class CTAInteractor;
} // namespace rizirara

namespace veltro {

class ABTestEntity;
class ErrorEntity;
class ListRowAlertViewItem;

// The call-to-action banner of the account area's landing pages: the two
// requests it is made from (the line's call to action for the Account tab and
// its A/B-tested look), the further A/B-tested components of the account
// landing, and the row a tap on the banner runs. The pages keep their own
// state, groups and analytics; this holds what they share.
class CallToActionBanner {
public:
    using Document = std::shared_ptr<ABTestEntity>;
    using ComponentSource = std::function<void(ABTestName, std::function<void(Document)>)>;

    // The Account tab's call to action: exactly one of the callbacks, once.
    static void requestCallToAction(rizirara::CTAInteractor& interactor,
                                    std::function<void(std::shared_ptr<rizirara::ActionListItem>)> success,
                                    std::function<void(std::shared_ptr<ErrorEntity>)> failure);
    // The run-long A/B document once `test` was asked for; `done` runs once, on
    // the main queue. A test whose content could not be loaded stays absent.
    static void requestComponents(ABTestName test, std::function<void(Document)> done);

    // The first component of the document with the id the page looks for
    // ("UPGRADE", "UPGRADE_BTN", "SUBSCRIBER_HEADER"); none without one.
    static std::optional<CTAComponent> upgradeCTAComponent(const Document& document);
    static std::optional<ButtonComponent> upgradeButtonComponent(const Document& document);
    static std::optional<SubscriberHeaderComponent> subscriberHeaderComponent(const Document& document);

    // Whether a failed call-to-action request is reported: every failure but
    // an answer that is no call to action.
    static bool reportsFailure(const std::shared_ptr<ErrorEntity>& error);

    // The row a tap on the banner runs: the call to action's own action,
    // roles, security and minimum version, drawn as an alert row.
    static std::shared_ptr<ListRowAlertViewItem> tapItem(const rizirara::ActionListItem& callToAction);

    // Where requestComponents() asks (none: the application's A/B manager).
    static void setComponentSource(ComponentSource source);
};

} // namespace veltro
