#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowDisclaimerItem.hpp"

namespace veltro {

ListRowDisclaimerItem::ListRowDisclaimerItem(Params params)
    : ListRowItem({.id = std::move(params.id)}),
      fullDisclaimerText(std::move(params.fullDisclaimerText)),
      textInLinkForm(std::move(params.textInLinkForm)),
      actionOnLinkClick(std::move(params.actionOnLinkClick)) {
    template_ = std::move(params.template_);
    style = params.style;
    attributedTitle = std::move(params.attributedText);
}

} // namespace veltro
