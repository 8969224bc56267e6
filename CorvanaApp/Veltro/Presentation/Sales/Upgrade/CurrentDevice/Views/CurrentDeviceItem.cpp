/*
 * Builds the immutable row for a line's device: the fields common to list rows go to the base, and
 * the device's own texts, picture and banner stay in const members.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceItem.hpp"

#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltro {

namespace {

veltroui::ListRowItemFields baseFields(const CurrentDeviceItem::Params& params) {
    veltroui::ListRowItemFields fields;
    fields.id = params.id;
    fields.action = params.action;
    // Set here and not taken from the params, so a caller cannot pair this item with another cell.
    fields.template_ = veltroui::ListRowCellIdentifier::CURRENT_DEVICE.identifier;
    fields.style = params.style;
    fields.isCardView = params.isCardView;
    return fields;
}

} // namespace

std::shared_ptr<CurrentDeviceItem> CurrentDeviceItem::make(Params params) {
    return std::make_shared<CurrentDeviceItem>(std::move(params));
}

// The base is initialised before the members, so `baseFields` copies id, action, style and card
// flag while `params` is still whole; the moves below take other fields.
CurrentDeviceItem::CurrentDeviceItem(Params params)
    : veltroui::ListRowItem(baseFields(params)),
      deviceName(std::move(params.deviceName)),
      deviceContractType(std::move(params.deviceContractType)),
      devicePhoneNumber(std::move(params.devicePhoneNumber)),
      deviceImageUrl(std::move(params.deviceImageUrl)),
      devicePriceString(std::move(params.devicePriceString)),
      placeholderImage(std::move(params.placeholderImage)),
      bannerIcon(std::move(params.bannerIcon)),
      bannerLabel(std::move(params.bannerLabel)) {}

} // namespace veltro
