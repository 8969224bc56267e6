#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/MultipleDatePickerViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/MultipleDatePickerPresenter.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

void MultipleDatePickerViewModelBuilder::build(const std::shared_ptr<MultipleDatePickerPresenter>& presenter) {
    auto stack = presenter->sheetStack();
    if (!stack) return;
    const std::string today = MultipleDatePickerPresenter::shownDate(platform::Clock::current()->now());
    auto dateRow = [&](const char* labelKey) -> std::shared_ptr<ValidatingField> {
        auto row = StackViewRowBuilders::addTextFieldWithLabelView(*stack);
        if (!row) return nullptr;
        row->nameLabel()->setText(getLocalizedString(labelKey));
        auto field = row->valueTextField();
        field->setPlaceholder(today);
        // Named by its caption: both fields show the same date until one is picked.
        field->setAccessibilityLabel(getLocalizedString(labelKey));
        return field;
    };
    auto first = dateRow("ChatVirtualAgent.DynamicForms.FirstDate");
    if (!first) return;
    presenter->setDateOneTextField(first);
    veltroui::StackViews::addDividerView(*stack, veltroui::DividerStyle::fullWidth);
    auto second = dateRow("ChatVirtualAgent.DynamicForms.SecondDate");
    if (!second) return;
    presenter->setDateTwoTextField(second);
    first->setDelegate(presenter);
    second->setDelegate(presenter);
    auto buttons = presenter->addButtons(*stack, "ChatVirtualAgent.DynamicForms.CancelButton",
                                         "ChatVirtualAgent.DynamicForms.ContinueButton",
                                         &MultipleDatePickerPresenter::submitClicked);
    if (buttons) presenter->setRightButton(buttons->rightButton());
}

} // namespace veltro
