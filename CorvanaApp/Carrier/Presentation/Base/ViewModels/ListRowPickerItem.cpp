#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowPickerItem.hpp"

namespace veltro {

ListRowPickerItem::ListRowPickerItem(Arguments a)
    : veltroui::ListRowItem({.id = a.id,
                             .title = a.title,
                             .subTitle = a.subTitle,
                             .action = a.action,
                             .template_ = a.template_,
                             .style = a.style,
                             .extra = a.extra,
                             .attributedTitle = a.attributedTitle,
                             .attributedSubTitle = a.attributedSubTitle}),
      pickerType(std::move(a.pickerType)),
      pickerFieldValidator(std::move(a.pickerFieldValidator)),
      cachedPickerText(a.cachedPickerText ? a.cachedPickerText : a.subTitle),
      pickerCompletionBlock(std::move(a.pickerCompletionBlock)) {
    action = rizirara::Action::ENABLED;
}

std::shared_ptr<ListRowPickerItem> ListRowPickerItem::make(Arguments arguments) {
    return std::make_shared<ListRowPickerItem>(std::move(arguments));
}

bool ListRowPickerItem::hasValueChanged() const { return cachedPickerText != subTitle; }

bool ListRowPickerItem::isValid() const {
    return !pickerFieldValidator || pickerFieldValidator->validateInput(cachedPickerText.value_or(""));
}

} // namespace veltro
