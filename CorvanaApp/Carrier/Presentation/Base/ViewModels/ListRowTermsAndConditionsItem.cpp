#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTermsAndConditionsItem.hpp"

namespace veltro {

ListRowTermsAndConditionsItem::ListRowTermsAndConditionsItem(Params params)
    : ListRowItem({.id = std::move(params.id),
                   .title = std::move(params.title),
                   .subTitle = std::move(params.subTitle),
                   .imageName = std::move(params.imageName),
                   .action = params.action,
                   .actionURI = std::move(params.actionURI),
                   .template_ = std::move(params.template_).value_or(""),
                   .style = params.style,
                   .extra = std::move(params.extra)}),
      ternsAndConditionsTapEventBlock(std::move(params.ternsAndConditionsTapEventBlock)) {}

} // namespace veltro
