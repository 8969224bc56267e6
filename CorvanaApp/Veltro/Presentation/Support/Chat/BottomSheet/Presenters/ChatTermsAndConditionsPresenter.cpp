#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ChatTermsAndConditionsPresenter.hpp"

#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ChatTermsAndConditionsViewModelBuilder.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatConstants.hpp"
#include "Rizirara/Domain/Chat/Entities/DynamicMessageText.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Views/RoundedCheckbox.hpp"

namespace veltro {

ChatTermsAndConditionsPresenter::ChatTermsAndConditionsPresenter(const std::shared_ptr<BottomSheetViewController>& vc)
    : ChatBottomSheetBasePresenter(vc) {}

void ChatTermsAndConditionsPresenter::presentScene() {
    ChatTermsAndConditionsViewModelBuilder(std::static_pointer_cast<ChatTermsAndConditionsPresenter>(shared_from_this()))
        .build();
}

void ChatTermsAndConditionsPresenter::checkboxTouched(const veltroui::RoundedCheckbox& checkbox) {
    checkCount_ += checkbox.isChecked() ? 1 : -1;
    auto sheet = viewController();
    auto form = sheet ? sheet->dynamicMessage() : nullptr;
    if (form && static_cast<std::size_t>(checkCount_) == form->data.datapass.items.size()) {
        enableRightButton();
    } else {
        disableRightButton();
    }
}

void ChatTermsAndConditionsPresenter::enableRightButton() {
    if (rightButton_) rightButton_->setEnabled(true);
}

void ChatTermsAndConditionsPresenter::disableRightButton() {
    if (rightButton_) rightButton_->setEnabled(false);
}

void ChatTermsAndConditionsPresenter::submitClicked() {
    auto sheet = viewController();
    auto form = sheet ? sheet->dynamicMessage() : nullptr;
    if (!form) return;
    // The agent reads the values as one list: an empty text so far takes the
    // next value without a comma, so empty values at the start leave no
    // leading comma ("", "b" give "b"), while one further on leaves two in a
    // row ("a", "", "c" give "a,,c").
    std::string joined;
    for (const auto& item : form->data.datapass.items) {
        joined += joined.empty() ? item.value : "," + item.value;
    }
    submitAnswer(static_cast<int>(form->data.datapass.formID),
                 {{rizirara::ChatConstants::FormKeys::TERMS_CONDITIONS, joined}},
                 getLocalizedString("Chat.VirtualAgent.Agreed"), rightButton_);
}

} // namespace veltro
