#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/PaymentMethodOrAmountPresenter.hpp"

#include "Rizirara/Domain/Chat/Entities/ChatConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

// The rows read in the desktop's language; the agent receives the ids. Fixed
// English titles would sit in a Spanish chat, and so would the reply they give.
PaymentMethodOrAmountPresenter::PaymentMethodOrAmountPresenter(const std::shared_ptr<BottomSheetViewController>& vc,
                                                               int staticFormId)
    : TwoChoicePresenter(vc, staticFormId, rizirara::ChatConstants::FormKeys::PAYMENT_METHOD_OR_AMOUNT,
                         {{rizirara::ChatConstants::ids::PAYMENT_METHOD, getLocalizedString("ChatForms.PaymentMethod"),
                           getLocalizedString("ChatForms.PaymentMethod")},
                          {rizirara::ChatConstants::ids::PAYMENT_AMOUNT, getLocalizedString("ChatVirtualAgent.StaticFormsTitles.Amount"),
                           getLocalizedString("ChatForms.Amount")}}) {}

} // namespace veltro
