/*
 * Decodes the action-list document from the top down: the tabs, then their sections, then the
 * rows.
 */
#include "Rizirara/Domain/ActionList/ActionListEntity.hpp"

#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

ActionListEntity::Tab::Section::Section(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    // A section may go untitled, unlike a tab, whose title is read as required.
    title = container.decodeIfPresent<std::string>("title").value_or("");
    items = container.decode<std::vector<std::shared_ptr<ActionListItem>>>("items");
}

ActionListEntity::Tab::Tab(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    id = container.decode<std::string>("id");
    title = container.decode<std::string>("title");
    sections = container.decode<std::vector<Section>>("sections");
    // Left as an optional, with no empty list put in for a missing key.
    contents = container.decodeIfPresent<std::vector<Section>>("contents");
}

ActionListEntity::ActionListEntity(const veltro::Decoder& decoder) {
    tabs = decoder.container().decode<std::vector<Tab>>("tabs");
}

} // namespace rizirara
