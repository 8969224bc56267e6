#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/PaymentMethodOrAmountPresenter.hpp"

#include "Rizirara/Domain/Chat/Entities/ChatConstants.hpp"

namespace veltro {

// The titles are the same fixed texts in every language.
PaymentMethodOrAmountPresenter::PaymentMethodOrAmountPresenter(const std::shared_ptr<BottomSheetViewController>& vc,
                                                               int staticFormId)
    : TwoChoicePresenter(vc, staticFormId, rizirara::ChatConstants::FormKeys::PAYMENT_METHOD_OR_AMOUNT,
                         {{rizirara::ChatConstants::ids::PAYMENT_METHOD, "Payment method"},
                          {rizirara::ChatConstants::ids::PAYMENT_AMOUNT, "Payment amount"}}) {}

} // namespace veltro
