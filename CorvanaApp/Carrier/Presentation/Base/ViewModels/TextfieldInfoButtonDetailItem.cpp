/*
 * Builds the text-field row with an info button from a smaller set of arguments. It adds no state:
 * everything is handed to the protected constructor of its base, and from there to the text-field
 * item, which sets up the starting and edited values.
 */
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TextfieldInfoButtonDetailItem.hpp"

namespace veltro {

// The protected constructor is used because the base's public arguments have no
// showHeadPlaceholder. Title label, suffix and cached text are not named, so they keep the
// defaults of the text-field arguments: no label, an empty suffix, and an edited value equal to
// the starting one.
TextfieldInfoButtonDetailItem::TextfieldInfoButtonDetailItem(Arguments a)
    : ListRowTextFieldItemWithInfoButton(
          ListRowTextFieldItem::Arguments{.id = a.id,
                                          .title = a.title,
                                          .subTitle = a.subTitle,
                                          .action = a.action,
                                          .style = a.style,
                                          .template_ = a.template_,
                                          .extra = a.extra,
                                          .textFieldText = a.textFieldText,
                                          .placeholder = a.placeholder,
                                          .textFieldValidator = a.textFieldValidator,
                                          .keyboardType = a.keyboardType,
                                          .textFieldChangedIsValid = a.textFieldChangedIsValid,
                                          .textFieldChanged = a.textFieldChanged,
                                          .showHeadPlaceholder = a.showHeadPlaceholder},
          a.buttonTapEventBlock) {}

std::shared_ptr<TextfieldInfoButtonDetailItem> TextfieldInfoButtonDetailItem::make(Arguments arguments) {
    return std::make_shared<TextfieldInfoButtonDetailItem>(std::move(arguments));
}

} // namespace veltro
