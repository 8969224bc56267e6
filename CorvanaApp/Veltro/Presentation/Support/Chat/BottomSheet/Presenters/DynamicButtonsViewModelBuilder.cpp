#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/DynamicButtonsViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/DynamicButtonsPresenter.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Chat/Entities/DynamicMessageText.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell10.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

using DynamicButtonType = rizirara::DynamicMessageText::ButtonType;
using DynamicItem = rizirara::DynamicMessageText::DisplayableItem;

// The button's look by the item's type: filled, bordered.
std::pair<bool, bool> dynamicButtonLook(const std::optional<DynamicButtonType>& type) {
    if (type == DynamicButtonType::primary) return {true, false};
    if (type == DynamicButtonType::secondary) return {true, true};
    return {false, true};
}

// A link row for the item; false when the row cannot be made.
bool addDynamicLinkRow(platform::StackView& stack, const DynamicItem& item, const std::weak_ptr<DynamicButtonsPresenter>& weak) {
    auto cell = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell10>(Utils::getViewFromNib("ListRowTableViewCell10"));
    if (!cell) return false;
    cell->titleLabel()->setAttributedText(StyledText::getAttributedText(
        item.text.value_or(""), ornamentable::FontStyle::Body1, veltroui::Colors::appBlueColor()));
    auto content = cell->contentView();
    content->setBindingData(item.value);
    std::weak_ptr<platform::View> weakContent = content;
    content->addGestureRecognizer(
        std::make_shared<platform::TapGestureRecognizer>([weak, weakContent, shown = item.text](auto&) {
            auto panel = weak.lock();
            if (panel) panel->buttonSelected(weakContent.lock(), shown);
        }));
    content->setBackgroundColor(veltroui::Colors::appWhiteColor());
    veltroui::StackViews::addOptionalArrangedSubview(stack, content);
    return true;
}

// A button row for the item; false when the row cannot be made.
bool addDynamicButtonRow(platform::StackView& stack, const DynamicItem& item, const std::weak_ptr<DynamicButtonsPresenter>& weak) {
    auto cell = std::dynamic_pointer_cast<veltroui::ListRowButtonTableViewCell>(
        Utils::getViewFromNib("ListRowButtonTableViewCell"));
    if (!cell) return false;
    auto button = cell->button();
    button->setTitle(item.text);
    button->setTitleColor(veltroui::Colors::appBlackColor());
    button->setEnabled(true);
    const auto [filled, bordered] = dynamicButtonLook(item.type);
    button->setLook(filled, bordered);
    std::weak_ptr<platform::View> weakButton = button;
    button->addAction(platform::ControlEvent::touchUpInside, [weak, weakButton, shown = item.text] {
        if (auto panel = weak.lock()) panel->buttonSelected(weakButton.lock(), shown);
    });
    button->setBindingData(item.value);
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    veltroui::StackViews::addOptionalArrangedSubview(stack, cell->contentView());
    return true;
}

} // namespace

DynamicButtonsViewModelBuilder::DynamicButtonsViewModelBuilder(std::shared_ptr<DynamicButtonsPresenter> presenter)
    : presenter(std::move(presenter)) {}

void DynamicButtonsViewModelBuilder::build() {
    auto sheet = presenter->viewController();
    auto stack = sheet ? sheet->stackView() : nullptr;
    auto form = sheet ? sheet->dynamicMessage() : nullptr;
    if (!stack || !form) return;
    std::weak_ptr<DynamicButtonsPresenter> weak = presenter;
    for (const auto& item : form->data.datapass.items) {
        const bool made = item.type == DynamicButtonType::link ? addDynamicLinkRow(*stack, item, weak) : addDynamicButtonRow(*stack, item, weak);
        if (!made) return;
    }
}

} // namespace veltro
