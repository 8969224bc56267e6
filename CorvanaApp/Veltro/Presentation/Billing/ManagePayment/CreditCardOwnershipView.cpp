/*
 * Maps the two-segment selector to an optional yes/no answer that a preset and a tap both write,
 * so a reader finds one value whatever its source.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardOwnershipView.hpp"

#include "Platform/UI/Label.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

CreditCardOwnershipView::CreditCardOwnershipView()
    : title_(std::make_shared<platform::Label>()),
      legalText_(std::make_shared<platform::Label>()),
      optionSelector_(std::make_shared<platform::SegmentedControl>(std::vector<std::string>{
          getLocalizedString("CreditCardOwnership.Yes"), getLocalizedString("CreditCardOwnership.No")})) {
    setAxis(Axis::vertical);
    setSpacing(8);
    setLayoutMargins({12, 16, 12, 16});
    title_->setNumberOfLines(0);
    legalText_->setNumberOfLines(0);
    optionSelector_->setSelectedSegmentIndex(-1);
    addArrangedSubview(title_);
    addArrangedSubview(legalText_);
    addArrangedSubview(optionSelector_);
}

std::shared_ptr<CreditCardOwnershipView> CreditCardOwnershipView::make() {
    auto view = std::make_shared<CreditCardOwnershipView>();
    std::weak_ptr<platform::View> weak = view;
    // The view owns the selector, so its action holds the view weakly to avoid a cycle. It is
    // connected here because the constructor has no shared pointer to the view yet.
    view->optionSelector_->addAction(platform::ControlEvent::valueChanged, [weak] {
        if (auto owner = std::dynamic_pointer_cast<CreditCardOwnershipView>(weak.lock())) {
            owner->optionSelectorValueChanged();
        }
    });
    return view;
}

void CreditCardOwnershipView::setInitialSelectorState(std::optional<bool> state) {
    initialSelectorState_ = state;
    optionSelector_->setSelectedSegmentIndex(!state ? -1 : (*state ? 0 : 1));
    isAccountOwner_ = state;
}

void CreditCardOwnershipView::optionSelectorValueChanged() {
    // The answer is stored before the delegate hears of it, because
    // ManagePaymentPresenter::optionSelected() reads it back from the view. Index 0 gives true; a
    // tap on the second segment gives false, not none.
    isAccountOwner_ = optionSelector_->selectedSegmentIndex() == 0;
    if (auto listener = delegate()) listener->optionSelected(*this);
}

} // namespace veltro
