/*
 * Turns store records into the rows and sections of a list. The buildUI overloads wrap storeRows,
 * which pairs each store's row with one shared divider, or falls back to the message of
 * createEmptyResultCell when there are no stores. A caller that shows a list repeatedly can pass
 * in the rows it kept, and rowShows then decides for each position whether the old row still
 * matches or makeStoreRow must build another. That works only while rowShows compares the same
 * fields, derived in the same way, as makeStoreRow sets. Apart from the presenter a builder holds,
 * the code keeps no state but the divider.
 */
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowFourTextItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <algorithm>

namespace veltro {

FindStoreViewBuilder::FindStoreViewBuilder(std::shared_ptr<FindStorePresenter> presenter)
    : presenter(std::move(presenter)) {}

std::string FindStoreViewBuilder::cityStateZip(const Store& store) {
    const auto& address = store.address;
    std::string line;
    // The 3 counts the separators: two characters for the comma and space, one for the space
    // before the ZIP code. Austin, TX and 78701 give 6 + 2 + 5 + 3 = 16, the length of "Austin, TX
    // 78701".
    line.reserve(address.city.size() + address.state.size() + address.zip.size() + 3);
    line.append(address.city).append(", ").append(address.state).append(1, ' ').append(address.zip);
    return line;
}

bool FindStoreViewBuilder::isCityStateZip(std::string_view line, const Store& store) {
    const auto& address = store.address;
    // The total length must agree before anything is compared. This also bounds the reads below:
    // the five parts add up to exactly the size of the line, so the cursor can't pass its end.
    if (line.size() != address.city.size() + address.state.size() + address.zip.size() + 3) return false;
    const char* at = line.data();
    // Compares one part at the cursor and moves the cursor past it on a match. The && chain below
    // stops at the first mismatch, and its order must be the order in which cityStateZip appends
    // the parts.
    const auto take = [&at](std::string_view part) {
        if (!std::equal(part.begin(), part.end(), at)) return false;
        at += part.size();
        return true;
    };
    return take(address.city) && take(", ") && take(address.state) && take(" ") && take(address.zip);
}

std::string FindStoreViewBuilder::hoursHTML(const std::string& hours) {
    std::string html;
    // A lower bound only: each semicolon becomes five characters, so the string can still grow.
    // "9-5;10-4" has 8 characters and comes out as "9-5<br/>10-4" with 12.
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

namespace {

// Both storeRow overloads get their rows here. A field added to this function must also be
// compared in rowShows, or a kept row would go on showing the old value after the store changes.
std::shared_ptr<ListRowFourTextItem> makeStoreRow(const FindStoreViewBuilder::Store& store, bool showInventory,
                                                  const std::optional<std::string>& inventoryTitle) {
    // The row's fields are copied from the store straight into the row (a
    // new store's row is made on every display that shows it).
    auto row = std::make_shared<ListRowFourTextItem>(veltroui::ListRowCellIdentifier::FIND_STORE.identifier);
    row->id = store.storeId;
    row->title = store.name;
    row->address = store.address.address1;
    row->cityStateZip = FindStoreViewBuilder::cityStateZip(store);
    row->phoneNumber = formatAsPhone(store.phone);
    row->action = rizirara::Action::SELF;
    // With the stock line shown, the four service flags are left as the new row has them, and
    // rowShows then expects them to be false.
    if (!showInventory) {
        row->salesFilter = store.salesFilter;
        row->repairFilter = store.repairFilter;
        row->spanishFilter = store.spanishFilter;
        row->paymentFilter = store.paymentFilter;
    }
    row->distance = store.distance;
    row->latitude = store.latitude;
    row->longitude = store.longitude;
    row->showInventory = showInventory;
    row->inventoryTitle = inventoryTitle;
    return row;
}

} // namespace

std::shared_ptr<veltroui::ListRowItem> FindStoreViewBuilder::storeRow(const Store& store, bool showInventory,
                                                                      const std::optional<std::string>& inventoryTitle) {
    return makeStoreRow(store, showInventory, inventoryTitle);
}

std::shared_ptr<veltroui::ListRowItem> FindStoreViewBuilder::storeRow(const Store& store, bool showInventory,
                                                                      const std::optional<std::string>& inventoryTitle,
                                                                      std::shared_ptr<ListRowFourTextItem>& kept) {
    // A mismatch puts a new row in the slot and doesn't edit the old one, so a list that still
    // holds the old row sees no change. A match returns the very same object.
    if (!kept || !rowShows(*kept, store, showInventory, inventoryTitle)) {
        kept = makeStoreRow(store, showInventory, inventoryTitle);
    }
    return kept;
}

bool FindStoreViewBuilder::rowShows(const ListRowFourTextItem& row, const Store& store, bool showInventory,
                                    const std::optional<std::string>& inventoryTitle) {
    // Every field storeRow sets, from the store's own fields where it makes one.
    const bool filters = !showInventory;
    // The city line and phone number are tested for presence before they are dereferenced, so a
    // row lacking either counts as different and is rebuilt. The phone check takes the store's raw
    // number, since the row holds the formatted text.
    return row.id == store.storeId && row.title == store.name && row.address == store.address.address1 &&
           row.cityStateZip && isCityStateZip(*row.cityStateZip, store) && row.phoneNumber &&
           formatsAsSamePhone(*row.phoneNumber, store.phone) && row.action == rizirara::Action::SELF &&
           row.template_ == veltroui::ListRowCellIdentifier::FIND_STORE.identifier &&
           row.salesFilter == (filters && store.salesFilter) && row.repairFilter == (filters && store.repairFilter) &&
           row.spanishFilter == (filters && store.spanishFilter) &&
           row.paymentFilter == (filters && store.paymentFilter) && row.distance == store.distance &&
           row.latitude == store.latitude && row.longitude == store.longitude &&
           row.showInventory == showInventory && row.inventoryTitle == inventoryTitle;
}

std::vector<std::shared_ptr<veltroui::ListRowItem>> FindStoreViewBuilder::createEmptyResultCell() {
    // A message, not a store: it leads nowhere, so it takes no action (an
    // action would give it a chevron and a tap that opens nothing). Its text
    // keeps the row's black rather than the kit's lightest grey (grey3,
    // #BFC2C6): on the white list that grey stands at under 2:1 against its
    // background, too faint to read, and it is the only thing the list says.
    veltroui::ListRowItem::Params message;
    message.action = rizirara::Action::NONE;
    message.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_10.identifier;
    message.style = veltroui::ListRowStyle::style5;
    message.attributedTitle = StyledText::getAttributedText(getLocalizedString("FindStore.Search.NoResults"),
                                                            ornamentable::FontStyle::CellTitle);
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

// The pointers refer to elements of the caller's vector, so they hold only while that vector lives
// and isn't reallocated. An absent list stays absent, distinct from an empty one.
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
    // An absent list becomes an empty one here, so both end in the no-results rows.
    return storeRows(inPlace(stores).value_or(std::vector<const Store*>{}), showInventory, inventoryTitle);
}

std::vector<std::shared_ptr<veltroui::ListRowItem>> FindStoreViewBuilder::storeRows(
    const std::vector<const Store*>& stores, bool showInventory, const std::optional<std::string>& inventoryTitle,
    KeptRows* kept) {
    // Done before the empty check so that an empty list also clears the kept rows. Slots are
    // matched by position, not by store: if A, B, C becomes B, C, the slots hold A and B, neither
    // matches, and both rows are made again. Added slots start null and are filled by storeRow.
    if (kept) kept->resize(stores.size());
    if (stores.empty()) return createEmptyResultCell();
    std::vector<std::shared_ptr<veltroui::ListRowItem>> items;
    // Two items per store: store i has its row at index 2i and its divider at 2i + 1, so three
    // stores give six items.
    items.reserve(stores.size() * 2);
    const auto& divider = rowDivider();
    for (std::size_t i = 0; i < stores.size(); ++i) {
        items.push_back(kept ? storeRow(*stores[i], showInventory, inventoryTitle, (*kept)[i])
                             : storeRow(*stores[i], showInventory, inventoryTitle));
        items.push_back(divider);
    }
    return items;
}

std::vector<veltroui::ListRowSection> FindStoreViewBuilder::buildUI(
    const std::optional<std::vector<Store>>& favoriteStore) const {
    // Returns before storeRows is reached, which would otherwise put the no-results message under
    // the favourite heading.
    if (!favoriteStore || favoriteStore->empty()) return {};
    return {veltroui::ListRowSection(getLocalizedString("FindStore.FavoriteStore.SectionHeader"),
                                     storeRows(favoriteStore))};
}

std::vector<veltroui::ListRowSection> FindStoreViewBuilder::buildUI(const std::optional<std::vector<Store>>& stores,
                                                                   const std::string& sectionHeader) const {
    return {veltroui::ListRowSection(sectionHeader, storeRows(stores))};
}

} // namespace veltro
