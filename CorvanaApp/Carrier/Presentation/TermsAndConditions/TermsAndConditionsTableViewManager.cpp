/*
 * Makes the heading label of a terms section from the section's name.
 */
#include "CorvanaApp/Carrier/Presentation/TermsAndConditions/TermsAndConditionsTableViewManager.hpp"

#include "Platform/UI/Label.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

std::shared_ptr<platform::View> TermsAndConditionsTableViewManager::viewForHeaderInSection(platform::TableView&,
                                                                                          int section) {
    // Kept in a local so that the reference to the name below stays valid until the label has its
    // text.
    const auto sections = data();
    // With two sections, indexes 0 and 1 pass and 2 gives no heading; the sign is checked before
    // the cast to an unsigned index.
    if (section < 0 || section >= static_cast<int>(sections.size())) return nullptr;
    const auto& name = sections[static_cast<std::size_t>(section)].sectionName;
    if (name.empty()) return nullptr;
    auto heading = std::make_shared<platform::Label>();
    heading->setText(name);
    heading->setNumberOfLines(0);
    heading->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::SectionTitle));
    heading->setLayoutMargins({16, 16, 8, 16});
    return heading;
}

} // namespace veltro
