#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/DynamicButtonsPresenter.hpp"

#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/DynamicButtonsViewModelBuilder.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/View.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatConstants.hpp"
#include "Rizirara/Domain/Chat/Entities/DynamicMessageText.hpp"

#include <algorithm>
#include <string>

namespace veltro {

DynamicButtonsPresenter::DynamicButtonsPresenter(const std::shared_ptr<BottomSheetViewController>& vc)
    : ChatBottomSheetBasePresenter(vc) {}

void DynamicButtonsPresenter::presentScene() {
    DynamicButtonsViewModelBuilder(std::static_pointer_cast<DynamicButtonsPresenter>(shared_from_this())).build();
}

void DynamicButtonsPresenter::buttonSelected(const std::shared_ptr<platform::View>& sender) {
    if (!sender) return;
    const auto* value = std::any_cast<std::string>(&sender->bindingData());
    if (!value) return;
    auto sheet = viewController();
    auto form = sheet ? sheet->dynamicMessage() : nullptr;
    if (!form) return;
    // The agent gets the item's value; the conversation shows the words the
    // person tapped, or the value of an item without words. A value is the
    // assistant's code for the answer ("pay"), not words the person chose, and
    // as their own line it would read as something they never said.
    std::string label = *value;
    for (const auto& item : form->data.datapass.items) {
        if (item.value != *value) continue;
        if (item.text && !item.text->empty()) label = *item.text;
        break;
    }
    submitAnswer(static_cast<int>(form->data.datapass.formID),
                 {{rizirara::ChatConstants::FormKeys::SUBMIT_BUTTON, *value}}, label,
                 std::dynamic_pointer_cast<platform::Control>(sender));
}

} // namespace veltro
