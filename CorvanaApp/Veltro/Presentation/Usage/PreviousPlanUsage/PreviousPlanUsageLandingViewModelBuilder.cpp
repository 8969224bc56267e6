/*
 * Builds the page as one flat list of items by walking periods, subscribers, categories and rows
 * in nested loops. PreviousUsageViewModel first flattens the usage into rows and collects the
 * periods; the loops then pick the rows that match each combination. Headings are added only when
 * the first matching row turns up, so a combination without rows leaves nothing on the page.
 */
#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PreviousPlanUsageLandingViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PlanUsageSpan.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PreviousUsageRowViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PreviousUsageViewModel.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/Usage/UsageLandingInteractor.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <array>
#include <string_view>

namespace veltro {

namespace {

using veltroui::ListRowItem;
using veltroui::ListRowStyle;

// The order here is the order of the categories on the page. Group names are compared exactly, so
// a row whose group is not listed is not shown.
constexpr std::array<std::string_view, 5> kCategoryOrder{"data", "talk", "text", "mobile hotspot", "push to talk"};
constexpr double kSpacerHeight = 5.0;

std::shared_ptr<ListRowItem> spacer() { return veltroui::ListRowSpacerItem::create(kSpacerHeight); }

std::shared_ptr<ListRowItem> divider() {
    return veltroui::ListRowDividerItem::create(veltroui::DividerStyle::sectionBreak, std::nullopt,
                                                veltroui::Colors::dividerGray());
}

// A missing text stays missing instead of becoming an empty styled text, so a row without a name
// or amount simply has that part unset.
std::optional<platform::AttributedString> styled(const std::optional<std::string>& text,
                                                 ornamentable::FontStyle style) {
    if (!text) return std::nullopt;
    return StyledText::getAttributedText(*text, style);
}

std::shared_ptr<ListRowItem> headingItem(std::string id, const std::string& text) {
    return ListRowItem::make({.id = std::move(id),
                              .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier,
                              .style = ListRowStyle::style1,
                              .attributedTitle = styled(text, ornamentable::FontStyle::H3)});
}

// The start date fills the first place of the localized pattern and the end date the second. A
// period from 2023-03-05 to 2023-04-04 supplies 03/05 and 04/04; the year is not passed on.
std::string spanTitle(const PlanUsageSpan& span) {
    return StringFormatting::format(getLocalizedString("PreviousUsage.PlanDateSpan"),
                                    {toFormattedString(span.startDate, "MM/dd"),
                                     toFormattedString(span.endDate, "MM/dd")});
}

} // namespace

std::vector<veltroui::ListRowSection> PreviousPlanUsageLandingViewModelBuilder::build(
    const std::shared_ptr<rizirara::UsageEntity>& usage,
    const std::vector<std::shared_ptr<rizirara::SubscriberEntity>>& subscribers) const {
    const rizirara::UsageLandingInteractor interactor;
    // A null usage gives a model without periods, so the loops do not run and the section stays
    // empty.
    const PreviousUsageViewModel model(usage);
    std::vector<std::shared_ptr<ListRowItem>> items;
    for (const auto& span : model.planUsageSpan().getOrdered()) {
        const std::string title = spanTitle(*span);
        for (const auto& line : subscribers) {
            if (!line) continue;
            // Reset for each subscriber within each period, so the dates and the phone number
            // appear once per block and again when the same line has rows in the next period.
            bool lineHeader = false;
            for (const std::string_view category : kCategoryOrder) {
                bool categoryHeader = false;
                bool hasRows = false;
                for (const auto& row : model.previousUsageRowList) {
                    // Matches on the date texts, not the parsed dates, because periods are kept
                    // apart by their texts. A row whose dates did not parse has no period and is
                    // therefore never reached.
                    if (row->effectiveDate != span->startDateString || row->expirationDate != span->endDateString ||
                        row->subscriberId != line->id || row->usageGroupName != category) {
                        continue;
                    }
                    if (!lineHeader) {
                        // Only blocks after the first get this spacer and divider, which part them
                        // from the block above.
                        if (!items.empty()) {
                            items.push_back(spacer());
                            items.push_back(divider());
                        }
                        items.push_back(spacer());
                        items.push_back(headingItem("PlanUsageSpan", title));
                        items.push_back(ListRowItem::make(
                            {.id = "SubscriberHeader",
                             .title = formatAsPhone(line->mdn),
                             .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier,
                             .style = ListRowStyle::style1}));
                        items.push_back(spacer());
                        items.push_back(divider());
                        lineHeader = true;
                    }
                    // Opens the category at its first row. For a first block with two data rows
                    // and one talk row, the list gets 5 items for the block header, 3 for the data
                    // heading, 2 rows and a closing spacer, then 3, 1 and 1 for talk: 16 items in
                    // all.
                    if (!categoryHeader) {
                        items.push_back(spacer());
                        items.push_back(headingItem("UsageGroup", interactor.titleForCategory(std::string(category))));
                        items.push_back(spacer());
                        categoryHeader = true;
                    }
                    items.push_back(ListRowItem::make(
                        {.id = "UsageRow",
                         .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_09.identifier,
                         .style = ListRowStyle::style1,
                         .attributedTitle = styled(row->labelString, ornamentable::FontStyle::CellTitle),
                         .attributedSubTitle = styled(row->dataString, ornamentable::FontStyle::CellTitle)}));
                    hasRows = true;
                }
                // Closes a category that had rows. The next category opens with a spacer of its
                // own, so two stand between them.
                if (hasRows) items.push_back(spacer());
            }
        }
    }
    return {veltroui::ListRowSection("", std::move(items))};
}

} // namespace veltro
