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
    // The chat shows the answer as the person read it: the item's text, else its value.
    const auto& items = form->data.datapass.items;
    const auto item = std::find_if(items.begin(), items.end(), [value](const auto& i) { return i.value == *value; });
    const std::string shown = item != items.end() && item->text && !item->text->empty() ? *item->text : *value;
    submitAnswer(static_cast<int>(form->data.datapass.formID),
                 {{rizirara::ChatConstants::FormKeys::SUBMIT_BUTTON, *value}}, shown,
                 std::dynamic_pointer_cast<platform::Control>(sender));
}

} // namespace veltro
