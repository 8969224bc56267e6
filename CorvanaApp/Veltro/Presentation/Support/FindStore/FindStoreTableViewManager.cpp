/*
 * Builds the heading view for a table section from the name its data manager holds, caching one
 * view per section index and replacing it when the name at that index differs.
 */
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreTableViewManager.hpp"

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroUICommon/Views/SectionHeaderView.hpp"

namespace veltro {

std::shared_ptr<platform::View> FindStoreTableViewManager::viewForHeaderInSection(platform::TableView& table,
                                                                                 int section) {
    const auto& data = dataManager();
    if (!data || section < 0 || section >= data->numberOfSections()) return nullptr;
    const auto& name = data->sections()[static_cast<std::size_t>(section)].name;
    if (name.empty()) return nullptr;
    const auto index = static_cast<std::size_t>(section);
    // Grows the cache and doesn't shrink it here; a new slot is null, so the test below fills it.
    if (headers_.size() <= index) headers_.resize(index + 1);
    auto& header = headers_[index];
    if (!header || header->titleLabel()->text() != name) header = veltroui::SectionHeaderView::make(name);
    const platform::Point origin = table.contentOffset();
    // The frame is set on every call, so a cached header also follows the table's current width
    // and scroll offset.
    header->setFrame({origin.x, origin.y, table.frame().width, heightForHeaderInSection(table, section).value_or(0.0)});
    header->setBackgroundColor(platform::Color::clear());
    return header;
}

} // namespace veltro
