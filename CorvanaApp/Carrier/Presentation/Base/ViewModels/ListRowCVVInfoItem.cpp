#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowCVVInfoItem.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/TextFieldValidationType.hpp"

namespace veltro {

ListRowCVVInfoItem::ListRowCVVInfoItem(Params params)
    : ListRowItem({.id = std::move(params.id),
                   .title = std::move(params.title),
                   .subTitle = std::move(params.subTitle),
                   .action = params.action,
                   .template_ = std::move(params.template_).value_or(""),
                   .style = params.style,
                   .extra = std::move(params.extra)}) {
    titleLabel = std::move(params.titleLabel);
    textFieldText = std::move(params.textFieldText);
    textFieldValidator = params.textFieldValidator
                             ? std::move(*params.textFieldValidator)
                             : TextFieldValidationType::make(TextFieldValidationType::Kind::None);
    keyboardType = params.keyboardType;
    infoBtnTapEventBlock = std::move(params.infoBtnTapEventBlock);
}

} // namespace veltro
