#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowSubTitleItem.hpp"

namespace veltro {

ListRowSubTitleItem::ListRowSubTitleItem(Params params)
    : ListRowItem({.id = std::move(params.id),
                   .action = params.action,
                   .template_ = std::move(params.template_).value_or(""),
                   .style = params.style,
                   .attributedTitle = std::move(params.attributedTitle),
                   .attributedSubTitle = std::move(params.attributedSubTitle)}),
      rightTitle(std::move(params.rightTitle)) {}

} // namespace veltro
