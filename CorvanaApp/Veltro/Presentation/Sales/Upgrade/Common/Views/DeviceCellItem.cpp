/*
 * Turns the parameters of a device row into an unchanging list item. The fields that list rows
 * share go to the base through baseFields, and the rest are moved into the item's own constant
 * members.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/DeviceCellItem.hpp"

#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltro {

namespace {

// Takes the parameters by const reference and copies from them, since the constructor still needs
// them afterwards. The template set here is the identifier that marks the row as a device cell.
veltroui::ListRowItemFields baseFields(const DeviceCellItem::Params& params) {
    veltroui::ListRowItemFields fields;
    fields.id = params.id;
    fields.action = rizirara::Action::SELF;
    fields.template_ = veltroui::ListRowCellIdentifier::DEVICE_CELL.identifier;
    fields.attributedTitle = params.attributedTitle;
    fields.attributedSubTitle = params.attributedSubTitle;
    fields.isCardView = true;
    return fields;
}

} // namespace

std::shared_ptr<DeviceCellItem> DeviceCellItem::make(Params params) {
    return std::make_shared<DeviceCellItem>(std::move(params));
}

// The base is initialized before the members, so baseFields reads the parameters before any of
// them is moved from. The image path becomes a full address here, so callers pass the path alone.
DeviceCellItem::DeviceCellItem(Params params)
    : veltroui::ListRowItem(baseFields(params)),
      packageType(std::move(params.packageType)),
      deviceImagePath(AemEndPoint::image(std::move(params.deviceImagePath)).endpointString()),
      cancelButtonTitle(std::move(params.cancelButtonTitle)),
      rightButtontitle(std::move(params.rightButtonTitle)),
      leftButtonClickedBlock(std::move(params.leftButtonClickedBlock)),
      rightButtonClickedBlock(std::move(params.rightButtonClickedBlock)),
      packageTypeIcon(std::move(params.packageTypeIcon)),
      inlineButtonAction(std::move(params.inlineButtonAction)),
      inlineButtonText(std::move(params.inlineButtonText)),
      label3AttributedText(std::move(params.label3AttributedText)),
      label4AttributedText(std::move(params.label4AttributedText)) {}

} // namespace veltro
