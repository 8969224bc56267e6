/*
 * Turns the account's lines into a single unnamed section of rows.
 */
#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscribersViewEntityBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscriberListItem.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltro {

std::vector<veltroui::ListRowSection> SubscribersViewEntityBuilder::buildSections(
    const std::string& currentSubscriberId) const {
    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows;
    for (const auto& line : subscribers_) {
        // Null entries are skipped, so there can be fewer rows than entries.
        if (!line) continue;
        veltroui::ListRowItem::Params params;
        params.id = line->id;
        // The nickname wins, then the name, then the number: an empty nickname with the name "Ann"
        // gives Ann, and a line with neither shows its formatted number as both title and
        // subtitle.
        params.title = line->nickName.empty() ? (line->name.empty() ? formatAsPhone(line->mdn) : line->name)
                                              : line->nickName;
        params.subTitle = formatAsPhone(line->mdn);
        params.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_02.identifier;
        rows.push_back(std::make_shared<SubscriberListItem>(std::move(params), line->id, line->mdn, line->itemID,
                                                            line->id == currentSubscriberId));
    }
    // With no lines the result is still one section, without rows.
    return {veltroui::ListRowSection("", std::move(rows))};
}

} // namespace veltro
