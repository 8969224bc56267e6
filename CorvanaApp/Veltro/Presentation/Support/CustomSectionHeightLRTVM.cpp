#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroUICommon/Views/SectionHeaderView.hpp"

#include <string>

namespace veltro {

namespace {

// The name the shown list holds for the section; nothing before anything is
// shown or for a section outside it.
const std::string* headerText(const veltroui::BaseListRowTableViewManager& manager, int section) {
    const auto& data = manager.dataManager();
    if (!data || section < 0 || section >= data->numberOfSections()) return nullptr;
    return &data->sections()[static_cast<std::size_t>(section)].name;
}

} // namespace

std::optional<double> CustomSectionHeightLRTVM::heightForHeaderInSection(platform::TableView&, int section) {
    const std::string* text = headerText(*this, section);
    return text && !text->empty() ? kNamedSectionHeaderHeight : 0.0;
}

std::shared_ptr<platform::View> CustomSectionHeightLRTVM::viewForHeaderInSection(platform::TableView& table,
                                                                                int section) {
    const std::string* text = headerText(*this, section);
    if (!text) return nullptr;
    auto header = veltroui::SectionHeaderView::make(*text);
    // The table's bounds: its scrolled origin and its width. The height is asked
    // through the virtual call, so a subclass's height counts.
    const platform::Point origin = table.contentOffset();
    header->setFrame({origin.x, origin.y, table.frame().width, heightForHeaderInSection(table, section).value_or(0.0)});
    header->titleLabel()->setTextColor(platform::Color::black());
    header->bottomDivider()->setBackgroundColor(platform::Color::clear());
    header->titleLabel()->setAccessibilityTraits(platform::AccessibilityTraits::header);
    return header;
}

} // namespace veltro
