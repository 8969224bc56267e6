#include "Rizirara/Domain/ActionList/ActionListEntity.hpp"

#include <vector>

#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace rizirara {

ActionListEntity::Tab::Section::Section(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    title = container.decodeIfPresent<std::string>("title").value_or("");
    items = container.decode<std::vector<std::shared_ptr<ActionListItem>>>("items");
    // A row without an action link has nothing to open: it is left out, with a log.
    std::erase_if(items, [](const std::shared_ptr<ActionListItem>& item) {
        if (!item || !veltro::trimWhitespaceAndNewlines(item->itemActionUri).empty()) {
            return false;
        }
        veltro::showDebugMessage("Action list row " + item->id + " has no action link: skipped");
        return true;
    });
}

ActionListEntity::Tab::Tab(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    id = container.decode<std::string>("id");
    title = container.decode<std::string>("title");
    sections = container.decode<std::vector<Section>>("sections");
    contents = container.decodeIfPresent<std::vector<Section>>("contents");
}

ActionListEntity::ActionListEntity(const veltro::Decoder& decoder) {
    tabs = decoder.container().decode<std::vector<Tab>>("tabs");
}

} // namespace rizirara
