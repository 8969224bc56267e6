#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ChatTermsAndConditionsViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ChatTermsAndConditionsPresenter.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "Rizirara/Domain/Chat/Entities/DynamicMessageText.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/RoundedCheckbox.hpp"

namespace veltro {

ChatTermsAndConditionsViewModelBuilder::ChatTermsAndConditionsViewModelBuilder(
    std::shared_ptr<ChatTermsAndConditionsPresenter> presenter)
    : presenter_(std::move(presenter)) {}

void ChatTermsAndConditionsViewModelBuilder::build() {
    auto sheet = presenter_->viewController();
    auto stack = sheet ? sheet->stackView() : nullptr;
    auto form = sheet ? sheet->dynamicMessage() : nullptr;
    if (!stack || !form) return;
    std::weak_ptr<ChatTermsAndConditionsPresenter> weak = presenter_;
    for (const auto& item : form->data.datapass.items) {
        // A statement: its box, then its text (chat text, so its links are live),
        // laid out here rather than by a view class of its own loaded from a
        // layout file: the desktop builds its rows in code, and the row has no
        // state beyond its box and its text.
        auto row = std::make_shared<platform::StackView>();
        row->setAxis(platform::StackView::Axis::horizontal);
        row->setSpacing(12);
        row->setLayoutMargins({8, 16, 8, 16});
        row->setBackgroundColor(veltroui::Colors::appWhiteColor());
        auto box = std::make_shared<veltroui::RoundedCheckbox>();
        std::weak_ptr<veltroui::RoundedCheckbox> weakBox = box;
        box->addAction(platform::ControlEvent::valueChanged, [weak, weakBox] {
            auto panel = weak.lock();
            auto touched = weakBox.lock();
            if (panel && touched) panel->checkboxTouched(*touched);
        });
        auto text = std::make_shared<platform::TextView>();
        text->setEditable(false);
        text->setScrollEnabled(false);
        text->setAttributedText(StyledText::getAttributedTextForChat(item.label1.value_or("")));
        box->setAccessibilityLabel(text->text());
        // The statement ticks its box like the box itself (its links open): the
        // words are what a person reads and taps, the box alone a small target.
        row->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weakBox](auto&) {
            if (auto touched = weakBox.lock()) touched->sendActions(platform::ControlEvent::touchUpInside);
        }));
        row->addArrangedSubview(box);
        row->addArrangedSubview(text);
        stack->addArrangedSubview(row);
    }

    const auto& datapass = form->data.datapass;
    // The button row keeps the height of its buttons, not a fixed 250 points:
    // that would leave a blank band under them at the foot of the sheet.
    // The row's Continue starts disabled (addButtonsTitled).
    auto buttons = presenter_->addButtonsTitled(
        *stack, datapass.cancelButtonTitle.value_or(getLocalizedString("ChatVirtualAgent.DynamicForms.CancelButton")),
        datapass.continueButtonTitle.value_or(getLocalizedString("ChatVirtualAgent.DynamicForms.ContinueButton")),
        &ChatTermsAndConditionsPresenter::submitClicked);
    if (buttons) presenter_->setRightButton(buttons->rightButton());
}

} // namespace veltro
