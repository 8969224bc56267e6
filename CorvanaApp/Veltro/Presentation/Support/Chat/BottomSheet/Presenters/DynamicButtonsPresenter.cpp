#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/DynamicButtonsPresenter.hpp"

#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/DynamicButtonsViewModelBuilder.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/View.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatConstants.hpp"
#include "Rizirara/Domain/Chat/Entities/DynamicMessageText.hpp"

#include <any>
#include <optional>
#include <string>

namespace veltro {

DynamicButtonsPresenter::DynamicButtonsPresenter(const std::shared_ptr<BottomSheetViewController>& vc)
    : ChatBottomSheetBasePresenter(vc) {}

void DynamicButtonsPresenter::presentScene() {
    DynamicButtonsViewModelBuilder(std::static_pointer_cast<DynamicButtonsPresenter>(shared_from_this())).build();
}

void DynamicButtonsPresenter::buttonSelected(const std::shared_ptr<platform::View>& sender,
                                             const std::optional<std::string>& shownText) {
    if (!sender) return;
    const auto* value = std::any_cast<std::string>(&sender->bindingData());
    if (!value) return;
    auto sheet = viewController();
    auto form = sheet ? sheet->dynamicMessage() : nullptr;
    if (!form) return;
    // The agent gets the item's value; the conversation shows the words of the
    // row the person tapped, or the value of a row without words. A value is
    // the assistant's code for the answer ("pay"), not words the person chose,
    // and as their own line it would read as something they never said. The
    // words come with the tap, not from the first item of that value: two
    // rows may share a value under different words.
    const std::string label = shownText && !shownText->empty() ? *shownText : *value;
    submitAnswer(static_cast<int>(form->data.datapass.formID),
                 {{rizirara::ChatConstants::FormKeys::SUBMIT_BUTTON, *value}}, label,
                 std::dynamic_pointer_cast<platform::Control>(sender));
}

} // namespace veltro
