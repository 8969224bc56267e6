#pragma once

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Payment/Entities/OpenPaymentResolution.hpp"
#include "VeltroUICommon/Base/LoadGeneration.hpp"

#include <functional>
#include <memory>
#include <string>

namespace rizirara {
class OpenPaymentInteractor;
}

namespace veltro {

class AppBasePresenter;

// What every road to paying a bill does before it offers a payment: it asks
// the domain what became of the account's payments whose outcome was left
// open (`OpenPaymentInteractor`, which asks the account's payment history)
// and tells the person what is known, a device user as much as an owner:
// when each was sent, that it may still go through, where to look. Nothing
// is asked or shown when no payment is open.
// - A form that pays (make a payment, express pay, automatic payment): one
//   on its way is told and the form closes with the alert's OK; one still
//   open is told on a screen that says it may still be taken, where paying
//   again is the person's own choice ("Pay again", after which the form
//   loads, or "Not now", which closes it); one found made is told over the
//   form, which then loads.
// - A landing (the Dashboard, Billing, express pay's entry): one found made
//   is told, and one still open once in a run (and not again after a form
//   told it); the rest is left to the forms.
// `then` runs (with what was found) unless the form closes; a payment found
// made has made the account's balance and payments stale, so what `then`
// loads reads them afresh.
class OpenPaymentNotice {
public:
    enum class Road { form, landing };
    using Then = std::function<void(const rizirara::OpenPaymentResolution&)>;

    static void first(std::weak_ptr<AppBasePresenter> presenter,
                      std::shared_ptr<rizirara::OpenPaymentInteractor> interactor, Road road,
                      rizirara::ShowStatusBlock showStatusBlock, Then then);
    // The same before a screen's load pass: `load` runs while `pass` is still the presenter's current one.
    static void first(const std::weak_ptr<AppBasePresenter>& presenter, Road road, rizirara::ShowStatusBlock showStatusBlock,
                      veltroui::LoadGeneration::Pass pass, std::function<void()> load);

    // What a screen says right after a payment it sent ended with its outcome
    // unknown: that payment as the domain keeps it (its amount, when it left,
    // that it may still go through, where to look); `fallbackKey`'s text when
    // nothing is kept open. The landings do not tell it again in this run.
    static std::string outcomeUnknown(std::shared_ptr<rizirara::OpenPaymentInteractor> interactor = nullptr,
                                      const std::string& fallbackKey = "Billing.MakePayment.OutcomeUnknown");
};

} // namespace veltro
