#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/AddressInformationCell.hpp"

#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

AddressInformationCell::AddressInformationCell(double completeBottom)
    : CheckoutInformationCell(completeBottom), addressLabel_(makeLabel(ornamentable::FontStyle::Body1)),
      cityLabel_(makeLabel(ornamentable::FontStyle::Body1)), stateLabel_(makeLabel(ornamentable::FontStyle::Body1)),
      zipLabel_(makeLabel(ornamentable::FontStyle::Body1)) {
    auto place = std::make_shared<platform::StackView>();
    place->setAxis(platform::StackView::Axis::horizontal);
    place->setSpacing(4);
    place->addArrangedSubview(cityLabel_);
    place->addArrangedSubview(stateLabel_);
    place->addArrangedSubview(zipLabel_);
    // The city, state and ZIP code keep their own widths, side by side at the
    // left: the card's width would otherwise be shared out between them.
    auto line = std::make_shared<platform::StackView>();
    line->setAxis(platform::StackView::Axis::vertical);
    line->setAlignment(platform::StackView::Alignment::leading);
    line->addArrangedSubview(place);
    addLines({addressLabel_, line});
    setDetailLabels({subTitle1(), subTitle2(), addressLabel_, cityLabel_, zipLabel_, stateLabel_});
}

} // namespace veltro
