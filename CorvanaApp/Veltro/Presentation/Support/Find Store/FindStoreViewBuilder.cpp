/*
 * Turns stores into the sections of a table: an optional favourite section and a results section.
 * Both buildUI overloads go through storeRows, which walks the stores by pointer and adds a row
 * from storeRow and a divider for each, or falls back to a spacer and a message when there are
 * none. With no store the favourite overload gives no section, while the results overload still
 * gives one, so that the message keeps its heading. The divider item is shared between all lists.
 */
#include "CorvanaApp/Veltro/Presentation/Support/Find Store/FindStoreViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowFourTextItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

// A null presenter is accepted: FindStorePresenter passes one when it shows the empty list for a
// missing location. Rows are built from the stores alone.
FindStoreViewBuilder::FindStoreViewBuilder(std::shared_ptr<FindStorePresenter> presenter)
    : presenter(std::move(presenter)) {}

std::string FindStoreViewBuilder::cityStateZip(const Store& store) {
    const auto& address = store.address;
    std::string line;
    // The 3 counts the comma, the space after it and the space before the zip: "Austin, TX 78701"
    // takes 6 + 2 + 5 + 3 = 16 characters.
    line.reserve(address.city.size() + address.state.size() + address.zip.size() + 3);
    line.append(address.city).append(", ").append(address.state).append(1, ' ').append(address.zip);
    return line;
}

std::string FindStoreViewBuilder::hoursHTML(const std::string& hours) {
    std::string html;
    // Only a starting size, since each semicolon becomes five characters: "Mon;Tue" grows from 7
    // to 11.
    html.reserve(hours.size());
    for (char c : hours) {
        if (c == ';') {
            html += "<br/>";
        } else {
            html += c;
        }
    }
    return html;
}

std::shared_ptr<veltroui::ListRowItem> FindStoreViewBuilder::storeRow(const Store& store, bool showInventory,
                                                                      const std::optional<std::string>& inventoryTitle) {
    ListRowFourTextItem::Params params;
    params.id = store.storeId;
    params.title = store.name;
    params.address = store.address.address1;
    params.cityStateZip = cityStateZip(store);
    params.phoneNumber = formatAsPhone(store.phone);
    params.action = rizirara::Action::SELF;
    params.template_ = veltroui::ListRowCellIdentifier::FIND_STORE.identifier;
    // An inventory row leaves the four filter fields at the defaults of Params; the fields below
    // are set either way.
    if (!showInventory) {
        params.salesFilter = store.salesFilter;
        params.repairFilter = store.repairFilter;
        params.spanishFilter = store.spanishFilter;
        params.paymentFilter = store.paymentFilter;
    }
    params.distance = store.distance;
    params.latitude = store.latitude;
    params.longitude = store.longitude;
    params.showInventory = showInventory;
    params.inventoryTitle = inventoryTitle;
    return ListRowFourTextItem::make(std::move(params));
}

std::vector<std::shared_ptr<veltroui::ListRowItem>> FindStoreViewBuilder::createEmptyResultCell() {
    veltroui::ListRowItem::Params message;
    message.action = rizirara::Action::SELF;
    message.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_10.identifier;
    message.style = veltroui::ListRowStyle::style5;
    message.attributedTitle = StyledText::getAttributedText(getLocalizedString("FindStore.Search.NoResults"),
                                                            ornamentable::FontStyle::CellTitle,
                                                            veltroui::Colors::grey3());
    return {veltroui::ListRowSpacerItem::create(50.0, platform::Color::clear(), false),
            veltroui::ListRowItem::make(std::move(message))};
}

const std::shared_ptr<veltroui::ListRowItem>& FindStoreViewBuilder::rowDivider() {
    // A divider shows nothing of its store and is never changed once listed:
    // one serves every row of every list (an item of the kit is about a kilobyte).
    static const std::shared_ptr<veltroui::ListRowItem> divider =
        veltroui::ListRowDividerItem::create(veltroui::DividerStyle::fullWidth);
    return divider;
}

// The pointers lead into the caller's vector, so they hold only while it lives and is not resized.
// A missing list stays nullopt here, distinct from an empty one.
std::optional<std::vector<const FindStoreViewBuilder::Store*>> FindStoreViewBuilder::inPlace(
    const std::optional<std::vector<Store>>& stores) {
    if (!stores) return std::nullopt;
    std::vector<const Store*> pointers;
    pointers.reserve(stores->size());
    for (const auto& store : *stores) pointers.push_back(&store);
    return pointers;
}

std::vector<std::shared_ptr<veltroui::ListRowItem>> FindStoreViewBuilder::storeRows(
    const std::optional<std::vector<Store>>& stores, bool showInventory,
    const std::optional<std::string>& inventoryTitle) {
    // From here a missing list counts as an empty one, so both end in the no-results cell. The
    // pointers are used only within this call, while `stores` is still alive.
    return storeRows(inPlace(stores).value_or(std::vector<const Store*>{}), showInventory, inventoryTitle);
}

std::vector<std::shared_ptr<veltroui::ListRowItem>> FindStoreViewBuilder::storeRows(
    const std::vector<const Store*>& stores, bool showInventory, const std::optional<std::string>& inventoryTitle) {
    if (stores.empty()) return createEmptyResultCell();
    std::vector<std::shared_ptr<veltroui::ListRowItem>> items;
    // Each row is followed by a divider, the last one too: 3 stores give 6 items.
    items.reserve(stores.size() * 2);
    const auto& divider = rowDivider();
    for (const auto* store : stores) {
        items.push_back(storeRow(*store, showInventory, inventoryTitle));
        items.push_back(divider);
    }
    return items;
}

std::vector<veltroui::ListRowSection> FindStoreViewBuilder::buildUI(
    const std::optional<std::vector<Store>>& favoriteStore) const {
    // Without this check storeRows would put the no-results message under the favourite heading
    // for a user who has no favourite.
    if (!favoriteStore || favoriteStore->empty()) return {};
    return {veltroui::ListRowSection(getLocalizedString("FindStore.FavoriteStore.SectionHeader"),
                                     storeRows(favoriteStore))};
}

std::vector<veltroui::ListRowSection> FindStoreViewBuilder::buildUI(const std::optional<std::vector<Store>>& stores,
                                                                   const std::string& sectionHeader) const {
    // Gives exactly one section, even for nullopt; the presenter relies on this to show the
    // heading and the no-results message when it has no location.
    return {veltroui::ListRowSection(sectionHeader, storeRows(stores))};
}

} // namespace veltro
