/*
 * Extends the information row with a third subtitle for the e-mail and fills it from its row item.
 * The texts are written here; the base class then writes heading and notice and chooses the
 * presentation.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/PersonalInformationCell.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/ViewModels/PersonalInformationRowItem.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"

namespace veltro {

PersonalInformationCell::PersonalInformationCell()
    : CheckoutInformationCell(kCompleteBottom), subTitle3_(makeLabel(ornamentable::FontStyle::Body1)) {
    addLines({subTitle3_});
    // All three subtitles are details, so the incomplete notice replaces the whole contact.
    setDetailLabels({subTitle1(), subTitle2(), subTitle3_});
}

std::shared_ptr<PersonalInformationCell> PersonalInformationCell::make() {
    auto cell = std::make_shared<PersonalInformationCell>();
    // Called after construction because a virtual call inside a base constructor would not reach
    // this class's override.
    cell->awakeFromNib();
    return cell;
}

void PersonalInformationCell::registerNib() {
    platform::Nib::registerNib(kNibName, [] { return std::vector<std::shared_ptr<platform::View>>{make()}; });
}

void PersonalInformationCell::awakeFromNib() {
    CheckoutInformationCell::awakeFromNib();
    // finishConfiguration rounds the dot too, but a cell that is never configured depends on this
    // call.
    dotImage()->setCornerRadius(kDotCornerRadius);
}

void PersonalInformationCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto row = std::dynamic_pointer_cast<PersonalInformationRowItem>(item);
    if (!row) return;
    subTitle1()->setText(row->name);
    subTitle2()->setText(row->phone);
    // The address may break after its "@" and dots: one long word would run
    // past the card's edge.
    subTitle3_->setText(StringFormatting::breakableAddress(row->email));
    finishConfiguration(item, row->incompleteText, row->isComplete);
}

} // namespace veltro
