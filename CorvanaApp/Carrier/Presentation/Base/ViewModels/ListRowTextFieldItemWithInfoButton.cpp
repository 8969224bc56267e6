/*
 * Adds a button callback to the editable text-field row. The public constructor translates its own
 * arguments into those of the text-field item and delegates to the protected one, which derived
 * rows call directly with base arguments of their own.
 */
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTextFieldItemWithInfoButton.hpp"

namespace veltro {

// In the initializer list, the name inside std::move is the parameter, which hides the member of
// the same name.
ListRowTextFieldItemWithInfoButton::ListRowTextFieldItemWithInfoButton(ListRowTextFieldItem::Arguments base,
                                                                       std::function<void()> buttonTapEventBlock)
    : ListRowTextFieldItem(std::move(base)), buttonTapEventBlock(std::move(buttonTapEventBlock)) {}

// No cached text is passed on, so the base uses textFieldText for both values: "55" starts as "55"
// and "55". The suffix is a plain string here, so the base always receives a present one, even if
// empty. Designated initializers must follow the declaration order of the target struct, which
// puts style before template_.
ListRowTextFieldItemWithInfoButton::ListRowTextFieldItemWithInfoButton(Arguments a)
    : ListRowTextFieldItemWithInfoButton(
          ListRowTextFieldItem::Arguments{.id = a.id,
                                          .title = a.title,
                                          .subTitle = a.subTitle,
                                          .action = a.action,
                                          .style = a.style,
                                          .template_ = a.template_,
                                          .extra = a.extra,
                                          .titleLabel = a.titleLabel,
                                          .textFieldText = a.textFieldText,
                                          .placeholder = a.placeholder,
                                          .textFieldValidator = a.textFieldValidator,
                                          .keyboardType = a.keyboardType,
                                          .fieldSuffix = a.fieldSuffix,
                                          .textFieldChangedIsValid = a.textFieldChangedIsValid,
                                          .textFieldChanged = a.textFieldChanged},
          a.buttonTapEventBlock) {}

std::shared_ptr<ListRowTextFieldItemWithInfoButton> ListRowTextFieldItemWithInfoButton::make(Arguments arguments) {
    return std::make_shared<ListRowTextFieldItemWithInfoButton>(std::move(arguments));
}

} // namespace veltro
