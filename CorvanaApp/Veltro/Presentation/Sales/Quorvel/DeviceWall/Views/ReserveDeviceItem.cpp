/*
 * Builds a device row in two parts: the generic row data that the list works with, and the texts
 * and picture link that the wall's cell reads.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/Views/ReserveDeviceItem.hpp"

namespace veltro {

namespace {

// The id is taken by reference and copied into the row, so the caller still has it for its own
// field.
veltroui::ListRowItem::Params reserveDeviceRow(const std::string& id, std::string cellTemplate, rizirara::Action action) {
    veltroui::ListRowItem::Params row;
    row.id = id;
    row.action = action;
    row.template_ = std::move(cellTemplate);
    row.style = veltroui::listRowStyleAtPosition(6);
    return row;
}

} // namespace

ReserveDeviceItem::ReserveDeviceItem(std::string id, std::string deviceName, std::string price,
                                     std::string deviceImagePath, std::string cellTemplate,
                                     std::string priceHeaderLabel, rizirara::Action action)
    : veltroui::ListRowItem(reserveDeviceRow(id, std::move(cellTemplate), action)),
      itemID(std::move(id)),
      deviceName(std::move(deviceName)),
      price(std::move(price)),
      deviceImagePath(std::move(deviceImagePath)),
      priceHeaderLabel(std::move(priceHeaderLabel)) {}

} // namespace veltro
