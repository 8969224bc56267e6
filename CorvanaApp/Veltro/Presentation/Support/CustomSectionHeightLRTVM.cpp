/*
 * Gives named sections of a list a header of fixed height and leaves unnamed ones flat. Height and
 * view both start from the same name lookup, so they agree on which sections have a header.
 */
#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"

#include "Platform/UI/Label.hpp"
#include "VeltroUICommon/Views/SectionHeaderView.hpp"

namespace veltro {

namespace {
constexpr double kNamedSectionHeaderHeight = 50.0;
}

std::optional<std::string> CustomSectionHeightLRTVM::headerText(int section) const {
    const auto& data = dataManager();
    // With three sections, 0 to 2 pass; -1, 3 or missing data give no text.
    if (!data || section < 0 || section >= data->numberOfSections()) return std::nullopt;
    return data->sections()[static_cast<std::size_t>(section)].name;
}

std::optional<double> CustomSectionHeightLRTVM::heightForHeaderInSection(platform::TableView&, int section) {
    const auto text = headerText(section);
    // "Billing" gives 50, while "" or no text gives 0.
    return text && !text->empty() ? kNamedSectionHeaderHeight : 0.0;
}

std::shared_ptr<platform::View> CustomSectionHeightLRTVM::viewForHeaderInSection(platform::TableView& table,
                                                                                 int section) {
    const auto text = headerText(section);
    if (!text) return nullptr;
    auto header = veltroui::SectionHeaderView::make(*text);
    // Asks the height method, so the frame cannot differ from the height reported to the table.
    header->setFrame({0, 0, table.frame().width, heightForHeaderInSection(table, section).value_or(0.0)});
    if (auto title = header->titleLabel()) {
        title->setTextColor(platform::Color::black());
        // Adds the header trait to those already set, so screen readers announce a heading.
        title->setAccessibilityTraits(title->accessibilityTraits() | platform::AccessibilityTraits::header);
    }
    return header;
}

} // namespace veltro
