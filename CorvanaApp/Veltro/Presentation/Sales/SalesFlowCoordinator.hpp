#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowNavigation.hpp"

#include <functional>
#include <memory>

namespace rizirara {
class SubscriberEntity;
}

namespace veltro {

class ErrorEntity;
class SalesBasePresenter;

// Every sales presenter asks the coordinator for the next screen with the
// step it stands at; no sales screen pushes another. The coordinator tests
// that the caller is the presenter the step belongs to (a subclass passes),
// runs the checks that decide whether an optional screen is needed, adds the
// chosen package to the cart when the device part of the flow is complete,
// and shows the next screen. It keeps no state: every decision is made from
// the step, the caller, the shopping session and the checks' answers.
//
// Adopted by sales presenters (SalesBasePresenter subclasses) beside their
// base; a conformer that is not one gets nothing routed. A step's work runs
// under the caller's tap guard until it has pushed, been refused or failed,
// so a step sent again before its checks answered routes once.
class SalesFlowCoordinator {
public:
    using BoolBlock = std::function<void(bool)>;
    using StatusBlock = std::function<void(std::function<void()>)>;

    virtual ~SalesFlowCoordinator() = default;

    // Routes from the step the caller stands at to the next screen;
    // `routed` runs once the routing has ended (pushed, refused or failed),
    // at once when the step is not routed.
    void next(SalesFlowNavigation currentlyAt, std::function<void()> routed = {});

    // Run by the device wall before it loads: true when the user may shop in
    // the session's flow; no answer when the review cart takes the wall's
    // place or an error closes it.
    void salesFlowBootstrap(BoolBlock success);
    // Run by the reservation walls before they load.
    void lumoraBootstrap(BoolBlock success);
    // The two checks the upgrade bootstrap makes, for a sales screen of its
    // own to ask; no screen calls them yet (the bootstraps run the same checks
    // directly).
    // True when the current line may be upgraded; stores the line's number in the session.
    void isAllowedToUpgrade(BoolBlock success);
    // Whether the current line has a package in the cart, with the line.
    void isSubscriberInCart(std::function<void(bool, std::shared_ptr<rizirara::SubscriberEntity>)> success);
    // True when the cart needs numbers set up by the user; sets them up
    // itself when no line needs a choice.
    void isPortInScreenNeeded(BoolBlock success, StatusBlock showStatusBlock);
    // True when the cart asks for a financing offer to be chosen.
    void isCustomerSubprime(BoolBlock success);

private:
    // The conformer as the sales presenter it must be; none otherwise.
    std::shared_ptr<SalesBasePresenter> salesPresenter();
};

} // namespace veltro
