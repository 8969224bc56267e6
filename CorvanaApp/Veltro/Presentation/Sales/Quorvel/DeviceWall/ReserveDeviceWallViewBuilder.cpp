/*
 * Turns the presenter's loaded data into the wall's table rows in a single synchronous pass.
 * build() takes the page texts, the catalogue content and the reservable-device list from the
 * presenter, indexes the content by item id, and joins each listed device to its catalogue entry
 * through the device's default item id. Prices come from the list; names and pictures come from
 * the content. The finished rows go as one section to the screen's table manager, and nothing is
 * kept here afterwards.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/ReserveDeviceWallViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/CollectionHelpers.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/ReserveDeviceWallPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/ReserveDeviceWallViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/Views/ReserveDeviceItem.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableView.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/DeviceListEntity.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentEntity.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <unordered_map>
#include <utility>
#include <vector>

namespace veltro {

namespace {

using ContentDevice = rizirara::DevicesContentEntity::Device;
using ContentItem = ContentDevice::Product::Item;

// The content's first device and colour entry of each item id, as the
// content's own look-ups find them, made once per build so that a wall of
// many devices is laid out in one pass over the content.
struct ReservableContentIndex {
    explicit ReservableContentIndex(const rizirara::DevicesContentEntity& content) {
        // The walk goes device, product, item in content order, and try_emplace keeps the entry
        // already there. If two devices both carry an item "A1", the first device's name and
        // picture are the ones shown for it.
        for (const auto& device : content.devices()) {
            for (const auto& product : device.product) {
                for (const auto& item : product.items) byItem.try_emplace(item.ensembleID, &device, &item);
            }
        }
    }
    // The values are raw pointers into the content, not copies, so an index must not outlive the
    // content it was made from. build() keeps it local for that reason.
    std::unordered_map<std::string, std::pair<const ContentDevice*, const ContentItem*>> byItem;
};

// The title is carried by the styled text, so the plain title is left empty.
std::shared_ptr<veltroui::ListRowItem> wallHeaderRow(const std::string& title) {
    veltroui::ListRowItem::Params row;
    row.id = ReserveDeviceWallViewBuilder::kHeaderRow;
    row.title = "";
    row.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
    row.attributedTitle = StyledText::getAttributedText(title, ornamentable::FontStyle::H4);
    return veltroui::ListRowItem::make(std::move(row));
}

} // namespace

ReserveDeviceWallViewBuilder::ReserveDeviceWallViewBuilder(std::weak_ptr<ReserveDeviceWallPresenter> presenter)
    : presenter_(std::move(presenter)) {}

void ReserveDeviceWallViewBuilder::build() {
    // The locked pointer keeps the presenter, and with it the entities that the references below
    // point into, alive until the build ends.
    auto presenter = presenter_.lock();
    auto screen = presenter ? presenter->viewController() : nullptr;
    if (!screen || !presenter->aemContentEntity) return;
    const auto& texts = presenter->aemContentEntity->components.componentProperties;
    auto manager = screen->tableViewManager();
    // The background is set before the content check, so a wall without devices still gets the
    // page colour although no rows are handed over.
    if (auto table = manager ? manager->tableView() : nullptr) {
        table->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    }
    const auto& content = presenter->deviceDetailsContentEntity;
    if (!content || content->devices().empty()) return;

    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows;
    rows.push_back(veltroui::ListRowSpacerItem::create(kSpacerHeight, platform::Color::clear(), true));
    rows.push_back(wallHeaderRow(texts.deviceWallTitle));
    // Without a device list the wall still shows its spacer and title, as the rows are displayed
    // either way.
    const auto& list = presenter->deviceListEntity;
    if (list && list->devices) {
        const ReservableContentIndex index(*content);
        rows.reserve(rows.size() + list->devices->size());
        for (const auto& device : *list->devices) {
            const std::string& itemID = device.product.defaultItemID;
            // A listed device that the content doesn't know leaves both pointers null. It still
            // gets its row, with the price from the list but no name.
            const auto found = index.byItem.find(itemID);
            const ContentDevice* group = found == index.byItem.end() ? nullptr : found->second.first;
            const ContentItem* item = found == index.byItem.end() ? nullptr : found->second.second;
            // The first contract pricing stands for the device: with totals of 30 and 50 in that
            // order, the row shows 30 as currency.
            const auto& pricings = device.product.item.contractPricings;
            // A device without contract pricing shows no price rather than none at all.
            const std::string price =
                pricings.empty() ? std::string() : CollectionHelpers::toCurrency(pricings.front().todaysTotal);
            rows.push_back(std::make_shared<ReserveDeviceItem>(
                itemID, group ? group->groupName : std::string(), price,
                AemEndPoint::image(item ? item->skuImagePath.value_or("") : std::string()).endpointString(),
                veltroui::ListRowCellIdentifier::RESERVE_DEVICE_CELL.identifier, texts.deviceWallPriceLabel,
                rizirara::Action::SELF));
        }
    }
    if (manager) manager->displayActionListRow({veltroui::ListRowSection("", std::move(rows), true)}, screen);
}

} // namespace veltro
