/*
 * Builds an editable text-field row and answers the two questions a form asks of it: has the value
 * changed, and is it acceptable. Both answers are worked out on each call from the current fields,
 * so an edit has to be written to cachedTextFieldText to count.
 */
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTextFieldItem.hpp"

namespace veltro {

// A cached text, even an empty one, wins over textFieldText and becomes the starting value too:
// text "A" with cached "B" gives "B" in both, so the row starts unchanged. The second initializer
// reads the member set just before it, which relies on textFieldText being declared first.
ListRowTextFieldItem::ListRowTextFieldItem(Arguments a)
    : veltroui::ListRowItem({.id = a.id,
                             .title = a.title,
                             .subTitle = a.subTitle,
                             .action = a.action,
                             .template_ = a.template_,
                             .style = a.style,
                             .extra = a.extra}),
      titleLabel(std::move(a.titleLabel)),
      textFieldText(a.cachedTextFieldText ? a.cachedTextFieldText : a.textFieldText),
      cachedTextFieldText(textFieldText),
      placeholder(std::move(a.placeholder)),
      textFieldValidator(std::move(a.textFieldValidator)),
      keyboardType(a.keyboardType),
      fieldSuffix(std::move(a.fieldSuffix)),
      textFieldChangedIsValid(std::move(a.textFieldChangedIsValid)),
      textFieldChanged(std::move(a.textFieldChanged)),
      showHeadPlaceholder(a.showHeadPlaceholder) {
    // Overrides whatever action the arguments carried.
    action = rizirara::Action::ENABLED;
}

std::shared_ptr<ListRowTextFieldItem> ListRowTextFieldItem::make(Arguments arguments) {
    return std::make_shared<ListRowTextFieldItem>(std::move(arguments));
}

bool ListRowTextFieldItem::hasValueChanged() const { return cachedTextFieldText != textFieldText; }

// An absent text is judged as an empty one, so the validator decides whether blank input passes.
bool ListRowTextFieldItem::isValid() const {
    return !textFieldValidator || textFieldValidator->validateInput(cachedTextFieldText.value_or(""));
}

} // namespace veltro
