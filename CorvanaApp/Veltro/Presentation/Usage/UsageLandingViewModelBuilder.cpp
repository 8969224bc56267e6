/*
 * Turns one load's usage answer, subscriber list and action list into the table sections of the
 * Usage page. build first flattens the current line's usage items into rows, pooled or individual,
 * then groups those rows by category into cards, and ends with the billing period bar and the
 * action rows. Levels, figures and messages are settled while the rows are made; the card code
 * reads them from there. Sections gather in usageSection_, which build appends to without
 * clearing, so each page needs a builder of its own.
 */
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLandingViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowProgressGraphItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/SharedUsageSubscriberViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLanding/UsageItemViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLanding/UsageLineItemViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageViewModel.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/Usage/UsageEntity.hpp"
#include "Rizirara/Domain/Usage/UsageLandingInteractor.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"
#include "Platform/Text/Unicode.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>

namespace veltro {

namespace {

constexpr const char* kSubscriberRowId = "SUBSCRIBER_MDN";
constexpr const char* kPreviousUsageId = "PREVIOUS_USAGE";
// Sets both which categories get a card and the order of the cards. Each key is used twice in
// buildDisplaySections, to look up the title and to pick the rows, so a row whose group matches
// none of these keys gets no card.
constexpr std::array<const char*, 5> kUsageCategoryOrder{"data", "talk", "text", "mobile hotspot", "push to talk"};

// Works byte by byte, which is enough for comparing the English words of the answer. The unsigned
// char parameter matters: std::tolower is undefined for the negative values a plain char can hold.
std::string usageLowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string usageUppercased(const std::string& text) { return platform::Unicode::uppercased(text); }

// Amounts come from the servers: they are read in the fixed notation, never
// the device's: the device's number format, in a language with a decimal
// comma, would read the server's "1.5" as 15 or not at all.
std::optional<double> usageServerAmount(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return toDouble(*text, NumberNotation::posix);
}

// The shortest text that reads back as the same number, a whole number with one decimal ("2.0").
std::string usageShortestDecimal(double value) {
    // std::to_chars ignores the locale, so the decimal sign is a point on every device. 1.5 stays
    // "1.5" and 2 becomes "2.0"; a text with an exponent, or one for infinity or not-a-number, is
    // caught by the letters in the search and gets no ".0".
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    std::string text(buffer.data(), end);
    if (text.find_first_of(".einfINF") == std::string::npos) text += ".0";
    return text;
}

std::string usageWholeNumber(double value) {
    std::array<char, 64> buffer{};
    // Rounds for display, while the levels are computed from the unrounded amounts. 299.6 of 300
    // therefore reads "300 / 300" and is still a warning, as its share is about 99.9 percent.
    std::snprintf(buffer.data(), buffer.size(), "%.0f", value);
    return buffer.data();
}

std::shared_ptr<veltroui::ListRowItem> usageSpacer(double height) { return veltroui::ListRowSpacerItem::create(height); }

std::shared_ptr<veltroui::ListRowItem> usageDivider() {
    return veltroui::ListRowDividerItem::create(veltroui::DividerStyle::thick, std::nullopt,
                                                veltroui::Colors::gray5());
}

} // namespace

UsageLandingViewModelBuilder::UsageLandingViewModelBuilder(std::shared_ptr<UsageLandingPresenter> presenter)
    : presenter_(std::move(presenter)) {}

// --- The page ------------------------------------------------------------------

std::vector<veltroui::ListRowSection> UsageLandingViewModelBuilder::build(
    const std::vector<rizirara::ActionListEntity::Tab::Section>& actionList, const rizirara::UsageEntity& usageEntity,
    const std::string& subscriberId, const std::vector<std::shared_ptr<rizirara::SubscriberEntity>>& subscribers) {
    // The line selector goes in before the current line is looked up, so it heads the page even
    // when the usage answer has no record for that line.
    usageSection_.emplace_back(
        "", std::vector<std::shared_ptr<veltroui::ListRowItem>>{veltroui::ListRowItem::make(
                {.id = kSubscriberRowId,
                 .action = rizirara::Action::NAV,
                 .actionURI = std::string("Subscribers"),
                 .template_ = "SubscriberSelectTableViewCell"})});

    UsageViewModel model;
    // When this is null the model stays empty: no cards and no period bar are built, but the
    // action rows and the analytics report still follow.
    const auto current = getCurrentSubscriber(subscriberId, usageEntity);
    if (current) {
        // Made once from all lines of the answer, not just the current one, because an item counts
        // as shared when any of them has it in its pool, and each such line later gets a row of
        // its own.
        const auto lines = getSharedUsageSubscribers(subscribers, usageEntity);
        for (const auto& bucket : current->individualBuckets) {
            if (!bucket) continue;
            for (const auto& item : bucket->usageLineItemList) {
                if (!item) continue;
                // The items come from the current line's individual buckets; whether one is shared
                // is found by asking each line for the same bucket key and item. One match is
                // enough to take the pooled path.
                const bool shared = std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
                    return line->getUsageCategory(bucket->key, *item) != nullptr;
                });
                auto rows = shared ? getSharedListRowItems(bucket->key, *item, lines)
                                   : getIndividualListRowItems(bucket->key, *item);
                model.usageRowList.insert(model.usageRowList.end(), rows.begin(), rows.end());
            }
        }
    }

    // Runs after the loops have filled the model, since a card collects the rows of its category
    // from every bucket.
    for (auto& section : buildDisplaySections(model)) usageSection_.push_back(std::move(section));

    // isExpired is set in getUsageRow when an item carries an expiration date; the date itself is
    // not compared with today. One such row is enough to keep the previous usage entry in the
    // action list.
    const bool displayPreviousUsage = std::any_of(model.usageRowList.begin(), model.usageRowList.end(),
                                                  [](const auto& row) { return row->isExpired; });

    if (current) {
        if (auto progress = getUsageProgressListRow(*current)) {
            usageSection_.emplace_back("", std::vector<std::shared_ptr<veltroui::ListRowItem>>{progress});
        }
    }

    for (auto& section : getActionList(actionList, displayPreviousUsage)) usageSection_.push_back(std::move(section));

    // The presenter is needed for reporting alone, so a builder without one still returns the full
    // page. With one, a build makes exactly one of the two reports.
    if (presenter_) {
        if (hasSharedRows(model.usageRowList)) {
            presenter_->reportAnalyticsForSharedUsage();
        } else {
            presenter_->reportAnalytics();
        }
    }
    return usageSection_;
}

std::shared_ptr<rizirara::UsageSubscriber> UsageLandingViewModelBuilder::getCurrentSubscriber(
    const std::string& subscriberId, const rizirara::UsageEntity& usageEntity) const {
    for (const auto& line : usageEntity.subscriberList) {
        if (line && line->subscriberId == subscriberId) return line;
    }
    return nullptr;
}

std::optional<std::string> UsageLandingViewModelBuilder::getSubscriberMdn(
    const std::string& subscriberId, const std::vector<std::shared_ptr<rizirara::SubscriberEntity>>& subscribers) const {
    // Looks the line up in the account's subscriber list. A line that is in the usage answer but
    // not in that list gets a localized placeholder, so its share row still has a label.
    for (const auto& subscriber : subscribers) {
        if (subscriber && subscriber->id == subscriberId) return formatAsPhone(subscriber->mdn);
    }
    return getLocalizedString("UsageLanding.UnknownSubscriber");
}

std::vector<std::shared_ptr<SharedUsageSubscriberViewModel>> UsageLandingViewModelBuilder::getSharedUsageSubscribers(
    const std::vector<std::shared_ptr<rizirara::SubscriberEntity>>& subscribers,
    const rizirara::UsageEntity& usageEntity) const {
    std::vector<std::shared_ptr<SharedUsageSubscriberViewModel>> lines;
    for (const auto& line : usageEntity.subscriberList) {
        if (!line) continue;
        lines.push_back(std::make_shared<SharedUsageSubscriberViewModel>(
            line->subscriberId, getSubscriberMdn(line->subscriberId, subscribers).value_or(""), line->sharedBuckets,
            line->individualBuckets));
    }
    return lines;
}

std::shared_ptr<SharedUsageViewModel> UsageLandingViewModelBuilder::getSharedUsage(
    const std::string& bucketKey, const rizirara::UsageCategoryEntity& item,
    const std::vector<std::shared_ptr<SharedUsageSubscriberViewModel>>& lines) const {
    // The first line that has the item supplies the pool's figures, and later lines are not
    // consulted. The figures are not added up here: the total is read from that one record's
    // totalUsedUnits.
    for (const auto& line : lines) {
        if (auto shared = line->getUsageCategory(bucketKey, item)) return shared;
    }
    return nullptr;
}

// --- Rows ----------------------------------------------------------------------

std::vector<std::shared_ptr<UsageRowViewModel>> UsageLandingViewModelBuilder::getUsageRow(
    const std::string& usageGroupName, UsageType usageType, const rizirara::UsageCategoryEntity& item) const {
    // An item lacking any of these fields, or whose used amount can't be read as a number, yields
    // no rows at all. getSharedListRowItems relies on that empty result to leave out the lines'
    // shares too.
    const auto used = usageServerAmount(item.usedUnits);
    if (!item.usedUnits || !used || !item.includedUnits || !item.unitOfMeasure || !item.subsectionName) return {};
    const std::string& included = *item.includedUnits;
    const rizirara::UsageLandingInteractor interactor;

    bool critical = false;
    bool warning = false;
    std::string data;
    std::string unit;
    if (isNumeric(included)) {
        if (const auto allowance = usageServerAmount(included)) {
            double u = *used;
            double i = *allowance;
            // Once the base allowance is used up, the figures switch to the current tier. With 12
            // used of 10 and a tier at 2 of 5, the row shows "2.0 / 5.0" and is green at 40
            // percent, not critical at 120. Both tier amounts must be readable, so a tier figure
            // is not paired with a base one.
            if (u > i && item.currentTierInfo) {
                const auto tierIncluded = usageServerAmount(item.currentTierInfo->includedVolume);
                const auto tierUsed = usageServerAmount(item.currentTierInfo->usedVolume);
                if (tierIncluded && tierUsed) {
                    u = *tierUsed;
                    i = *tierIncluded;
                }
            }
            // Level and text use the same pair u and i, so the colour agrees with the numbers
            // shown, whether they are the base allowance's or the tier's.
            critical = criticalCheck(u, i);
            warning = warningCheck(u, i);
            const std::string subsection = usageLowercased(*item.subsectionName);
            if (subsection == "minutes" || subsection == "messaging") {
                data = usageWholeNumber(u) + " / " + usageWholeNumber(i);
            } else {
                data = usageShortestDecimal(u) + " / " + usageShortestDecimal(i);
            }
            unit = interactor.whatUnitOfMeasure(*item.unitOfMeasure);
        }
    } else if (const std::string word = usageLowercased(included); word == "unlimited" || word == "see terms") {
        // The unit goes inside the text, between the amount and the word, and the separate unit
        // field stays empty. Code that appends the unit to dataString thus doesn't show it twice.
        // Any other non-numeric allowance leaves the text empty and the row green.
        const std::string localizedUnit = interactor.whatUnitOfMeasure(*item.unitOfMeasure);
        data = *item.usedUnits + (localizedUnit.empty() ? "" : " " + localizedUnit) + " / " +
               getLocalizedString(word == "unlimited" ? "UsageLanding.Unlimited" : "UsageLanding.Seeterms");
    }

    const UsageStatus status = critical ? UsageStatus::critical : warning ? UsageStatus::warning : UsageStatus::green;
    std::vector<std::shared_ptr<UsageRowViewModel>> rows;
    rows.push_back(std::make_shared<UsageRowViewModel>(UsageRowViewModel::Params{
        .usageGroupName = usageGroupName,
        .usageType = usageType,
        .usageStatus = status,
        .isExpired = item.expirationDate.has_value(),
        .expirationDate = item.expirationDate,
        .labelString = item.name,
        .dataString = data,
        .unitOfMeasureString = unit}));
    // The message follows its row directly, as a footer with the same group, type, level and
    // expiration date. createWarningCell can still decline, for example for an allowance of 0, and
    // the row then stands without a message.
    if (status != UsageStatus::green) {
        if (auto message = createWarningCell(item, usageGroupName, warning, critical)) {
            rows.push_back(std::make_shared<UsageRowViewModel>(UsageRowViewModel::Params{
                .usageGroupName = usageGroupName,
                .usageType = usageType,
                .usageStatus = status,
                .isFooter = true,
                .isExpired = item.expirationDate.has_value(),
                .expirationDate = item.expirationDate,
                .labelString = message}));
        }
    }
    return rows;
}

std::vector<std::shared_ptr<UsageRowViewModel>> UsageLandingViewModelBuilder::getSharedListRowItems(
    const std::string& bucketKey, const rizirara::UsageCategoryEntity& item,
    const std::vector<std::shared_ptr<SharedUsageSubscriberViewModel>>& lines) const {
    // The pool's figures go into a copy: the answer's record keeps the line's
    // own use, so every later build pairs the lines with their own figures.
    auto pooled = std::make_shared<rizirara::UsageCategoryEntity>(item);
    if (auto shared = getSharedUsage(bucketKey, item, lines)) {
        pooled->includedUnits = shared->includedUnits;
        pooled->usedUnits = shared->totalUsedUnits;
        pooled->currentTierInfo = shared->currentTierInfo;
    }
    // The order of the result is the pool's row, its message if there is one, then one sub-row for
    // each line that shares the item. buildDisplaySections takes the first row of a category as
    // the card's headline, so the pool's row has to lead.
    auto rows = getUsageRow(bucketKey, UsageType::shared, *pooled);
    if (rows.empty()) return rows;
    const auto& first = rows.front();
    // The shares take level and expiration date from the pool's row, since the level is reckoned
    // for the pool as a whole. buildLineItems doesn't mark sub-rows as warning or critical for
    // that reason alone.
    const UsageStatus status = first->usageStatus;
    const bool expired = first->isExpired;
    const auto expiration = first->expirationDate;
    for (const auto& line : lines) {
        // Asks with the original item, not the pooled copy, so the match is made on the same
        // record that build used to decide the item is shared.
        auto share = line->getUsageCategory(bucketKey, item);
        if (!share) continue;
        rows.push_back(std::make_shared<UsageRowViewModel>(UsageRowViewModel::Params{
            .usageGroupName = bucketKey,
            .usageType = UsageType::shared,
            .usageStatus = status,
            .isSubItem = true,
            .isExpired = expired,
            .expirationDate = expiration,
            .labelString = line->subscriberMdn,
            .dataString = share->individualUsedUnits}));
    }
    return rows;
}

std::vector<std::shared_ptr<UsageRowViewModel>> UsageLandingViewModelBuilder::getIndividualListRowItems(
    const std::string& bucketKey, const rizirara::UsageCategoryEntity& item) const {
    return getUsageRow(bucketKey, UsageType::individual, item);
}

bool UsageLandingViewModelBuilder::hasSharedRows(const std::vector<std::shared_ptr<UsageRowViewModel>>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row->usageType == UsageType::shared; });
}

// --- Cards ---------------------------------------------------------------------

std::vector<veltroui::ListRowSection> UsageLandingViewModelBuilder::buildDisplaySections(
    const UsageViewModel& model) const {
    const rizirara::UsageLandingInteractor interactor;
    std::vector<veltroui::ListRowSection> sections;
    for (const char* key : kUsageCategoryOrder) {
        const std::string title = interactor.titleForCategory(key);
        // The two calls differ in the last flag: false brings the rows, true the messages. A
        // category without rows is skipped, and just the first of several messages reaches the
        // card.
        const auto rows = model.getUsageGroupLineItems(key, false, false);
        if (rows.empty()) continue;
        const auto footers = model.getUsageGroupLineItems(key, false, true);
        const auto& headline = rows.front();
        const auto footer = footers.empty() ? nullptr : footers.front();

        std::vector<std::shared_ptr<veltroui::ListRowItem>> inner;
        bool expanded = false;
        // The first row is shown on the card itself, so the inner list starts with the second. A
        // category with one row gets no inner section, and usageLineItemArray stays unset.
        if (rows.size() > 1) {
            inner.push_back(usageDivider());
            inner.push_back(usageSpacer(15));
            auto lineItems = buildLineItems(rows, footer);
            expanded = isLineItemCriticalOrWarning(lineItems);
            inner.insert(inner.end(), lineItems.begin(), lineItems.end());
        }
        // A card opens by itself when its headline or any inner line is at warning or critical
        // level. An individual item near its limit therefore can't stay hidden under a green pool.
        expanded = expanded || headline->usageStatus == UsageStatus::critical ||
                   headline->usageStatus == UsageStatus::warning;
        std::optional<std::vector<veltroui::ListRowSection>> innerSections;
        if (!inner.empty()) innerSections = std::vector<veltroui::ListRowSection>{veltroui::ListRowSection("", inner)};

        auto card = UsageItemViewModel::make({.category = title,
                                              .isAWarning = headline->usageStatus == UsageStatus::warning,
                                              .isCritical = headline->usageStatus == UsageStatus::critical,
                                              .isShared = hasSharedRows(rows),
                                              .lineItemLabel = headline->labelString,
                                              .lineItemStatistics = headline->dataString,
                                              .lineItemUnitOfMeasure = headline->unitOfMeasureString,
                                              .isExpanded = expanded,
                                              .usageLineItemArray = std::move(innerSections)});
        sections.emplace_back("", std::vector<std::shared_ptr<veltroui::ListRowItem>>{card});
    }
    return sections;
}

std::vector<std::shared_ptr<veltroui::ListRowItem>> UsageLandingViewModelBuilder::buildLineItems(
    const std::vector<std::shared_ptr<UsageRowViewModel>>& rows,
    const std::shared_ptr<UsageRowViewModel>& footer) const {
    std::vector<std::shared_ptr<veltroui::ListRowItem>> items;
    if (rows.empty()) return items;
    // Reads through footer without a check, so it may be called only where footer is known to be
    // set, as both uses below make sure.
    const auto footerItem = [&footer] {
        return UsageLineItemViewModel::make({.itemName = footer->labelString,
                                             .isAWarning = false,
                                             .isCritical = false,
                                             .isDisplayedBold = false,
                                             .isSeparator = false,
                                             .usageStyle = UsageCellStyle::LIGHT});
    };
    // For rows pool, share A, share B, X, Y with a message, the items run: A, B, space, message,
    // space, divider, space, bold header, space, X, Y, space. If no row is shared, the header
    // comes first without a divider and the message ends the list. The three flags keep message
    // and header to one appearance each.
    bool inSharedBlock = rows.front()->usageType == UsageType::shared;
    std::optional<std::string> poolUnit;
    // An empty unit counts as none. That is the case for an unlimited pool, whose unit is already
    // part of its text, and the shares are then shown as bare amounts.
    if (inSharedBlock && rows.front()->unitOfMeasureString && !rows.front()->unitOfMeasureString->empty()) {
        poolUnit = rows.front()->unitOfMeasureString;
    }
    bool otherHeaderDone = false;
    bool footerDone = false;
    bool sawShared = false;
    for (std::size_t index = 1; index < rows.size(); ++index) {
        const auto& row = *rows[index];
        if (row.usageType == UsageType::shared) sawShared = true;
        // Reached at the first individual row after a pool. The message belongs to the pool, so it
        // is placed here, before the individual rows begin, and footerDone keeps the end of the
        // method from adding it again.
        if (row.usageType == UsageType::individual && inSharedBlock) {
            if (!footerDone && footer) {
                items.push_back(usageSpacer(10));
                items.push_back(footerItem());
                footerDone = true;
            }
            items.push_back(usageSpacer(10));
            inSharedBlock = false;
        }
        if (!inSharedBlock && !otherHeaderDone) {
            // The divider separates the header from shares above it. If no shared row came after
            // the headline there is nothing to separate, as the card already put a divider at the
            // top of the inner list.
            if (sawShared) {
                items.push_back(usageDivider());
                items.push_back(usageSpacer(15));
            }
            items.push_back(UsageLineItemViewModel::make(
                {.itemName = StringFormatting::format(getLocalizedString("UsageLanding.OtherDataUsage"),
                                                      {row.usageGroupName}),
                 .itemValue = std::string(),
                 .isAWarning = false,
                 .isCritical = false,
                 .isDisplayedBold = true,
                 .isSeparator = false}));
            items.push_back(usageSpacer(10));
            otherHeaderDone = true;
        }
        std::optional<std::string> value = row.dataString;
        if (row.usageType == UsageType::individual && row.dataString && row.unitOfMeasureString) {
            // Amount and unit are joined without a space, so any gap between them has to come from
            // the unit text.
            value = *row.dataString + *row.unitOfMeasureString;
        }
        // A line's share of a pool is a bare amount in the answer: it is shown
        // in the pool's unit, as the line's own amounts are.
        if (row.usageType == UsageType::shared && row.isSubItem && row.dataString && !row.dataString->empty() &&
            poolUnit) {
            value = *row.dataString + *poolUnit;
        }
        const bool light = (row.usageStatus == UsageStatus::green && row.usageType == UsageType::individual) ||
                           (row.isSubItem && row.usageType == UsageType::shared);
        items.push_back(UsageLineItemViewModel::make(
            {.itemName = row.labelString,
             .itemValue = value,
             .isAWarning = row.usageStatus == UsageStatus::warning && !row.isSubItem,
             .isCritical = row.usageStatus == UsageStatus::critical && !row.isSubItem,
             .isDisplayedBold = row.usageType == UsageType::shared || row.usageStatus != UsageStatus::green,
             .isSeparator = false,
             .usageStyle = light ? UsageCellStyle::LIGHT : UsageCellStyle::DEFAULT}));
    }
    items.push_back(usageSpacer(10));
    // Covers the cases in which no individual row followed a pool: a card of shares alone, or one
    // without a pool. The message then closes the list.
    if (!footerDone && footer) {
        items.push_back(footerItem());
        items.push_back(usageSpacer(10));
    }
    return items;
}

bool UsageLandingViewModelBuilder::isLineItemCriticalOrWarning(
    const std::vector<std::shared_ptr<veltroui::ListRowItem>>& lineItems) {
    return std::any_of(lineItems.begin(), lineItems.end(), [](const auto& item) {
        // The list also holds dividers and spacers. The cast gives null for those and they are
        // passed over; a line whose flags are unset counts as neither warning nor critical.
        auto line = std::dynamic_pointer_cast<UsageLineItemViewModel>(item);
        return line && (line->isCritical.value_or(false) || line->isAWarning.value_or(false));
    });
}

// --- Action rows ---------------------------------------------------------------

std::vector<veltroui::ListRowSection> UsageLandingViewModelBuilder::getActionList(
    const std::vector<rizirara::ActionListEntity::Tab::Section>& sections, bool displayPreviousUsage) const {
    std::vector<veltroui::ListRowSection> out;
    for (const auto& section : sections) {
        std::vector<std::shared_ptr<veltroui::ListRowItem>> items;
        for (const auto& item : section.items) {
            if (!item) continue;
            // The previous usage entry is dropped when no row on the page has an expiration date;
            // the other entries pass unchanged.
            if (item->id == kPreviousUsageId && !displayPreviousUsage) continue;
            items.push_back(veltroui::ListRowItem::make(
                {.id = item->id,
                 .title = item->itemTitle,
                 .imageName = item->itemImage.empty() ? std::nullopt : std::optional<std::string>(item->itemImage),
                 .action = item->itemAction,
                 .actionURI = item->itemActionUri,
                 .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_03.identifier,
                 .style = veltroui::ListRowStyle::style3,
                 .type = item->itemType,
                 .analyticsId = item->analyticsId,
                 .minAppVersion = item->minAppVersion}));
        }
        // Closes each section with a bulleted note, added outside the item loop, so a section
        // keeps its title and note even if all its entries were skipped.
        items.push_back(veltroui::ListRowItem::make(
            {.id = "0",
             .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier,
             .style = veltroui::ListRowStyle::style1,
             .attributedTitle = veltroui::Formatters::bulletFormat(getLocalizedString("Usagekey.msg"), 11,
                                                                   veltroui::Colors::appBlackColor())}));
        // Uses the Unicode conversion, not a byte-wise one, so accented letters in a title are
        // raised as well.
        out.emplace_back(usageUppercased(section.title), std::move(items));
    }
    return out;
}

// --- Levels, messages and the billing cycle -------------------------------------

bool UsageLandingViewModelBuilder::warningCheck(double usedUnits, double includedUnits) {
    // The range includes 75 and stops short of 100, where criticalCheck takes over, so the two are
    // not true together: 7.5 of 10 is a warning, 10 of 10 is critical.
    const double share = usedUnits / includedUnits * 100.0;
    return share >= 75.0 && share < 100.0;
}

bool UsageLandingViewModelBuilder::criticalCheck(double usedUnits, double includedUnits) {
    // The allowance may be 0. Floating-point division then gives infinity for 5 of 0, which is
    // critical, and not-a-number for 0 of 0, which fails both comparisons and leaves the row
    // green.
    const double share = usedUnits / includedUnits * 100.0;
    return share >= 100.0;
}

std::optional<std::string> UsageLandingViewModelBuilder::createWarningCell(const rizirara::UsageCategoryEntity& item,
                                                                           const std::string& usageGroupName,
                                                                           bool isAWarning, bool isCritical) {
    if (!item.includedUnits || !isNumeric(*item.includedUnits)) return std::nullopt;
    const std::string& text = *item.includedUnits;
    long long whole = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
    // The whole text must be a positive integer that fits a long long. "10" passes; "10.5" stops
    // at the point and gives no message, and neither does "0". The test reads the item's own
    // allowance, even when the level came from a tier.
    if (error != std::errc() || end != text.data() + text.size() || whole <= 0) return std::nullopt;
    // The category as its card names it, within the sentence; a key without a
    // title as it came. The key is the server's English word ("data"), which
    // would stand alone in the Spanish sentence.
    const std::string title = rizirara::UsageLandingInteractor().titleForCategory(usageGroupName);
    const std::string category = title.empty() ? usageGroupName : usageLowercased(title);
    if (isCritical) {
        return getLocalizedString("UsageLanding.criticalAlertPrefix") + category +
               getLocalizedString("UsageLanding.criticalAlertSuffix");
    }
    if (isAWarning) return getLocalizedString("UsageLanding.warningAlertPrefix") + category + ".";
    return std::nullopt;
}

std::shared_ptr<veltroui::ListRowItem> UsageLandingViewModelBuilder::getUsageProgressListRow(
    const rizirara::UsageSubscriber& subscriber) {
    const std::string suffix = getLocalizedString("UsageLanding.DaysLeft.Suffix");
    if (!subscriber.billPeriod || !subscriber.billPeriod->end || !subscriber.billPeriod->start) return nullptr;
    const std::string& start = *subscriber.billPeriod->start;
    const std::string& end = *subscriber.billPeriod->end;
    // Without both days there is nothing to measure the period by.
    const auto passed = calculatePeriodPercentageLeft(start, end);
    // Leaving here when either day is unreadable also keeps the title below whole:
    // calculateDaysLeft returns an empty text for a bad end date, and the suffix would stand
    // alone. build adds no section for a null result.
    if (!passed) return nullptr;
    return ListRowProgressGraphItem::make({.id = "",
                                           .mainTitle = calculateDaysLeft(end) + suffix,
                                           .leftTitle = formatDateForProgressGraphCell(start),
                                           .rightTitle = formatDateForProgressGraphCell(end),
                                           .graphValue = *passed,
                                           .action = rizirara::Action::NONE,
                                           .style = veltroui::ListRowStyle::style0});
}

std::string UsageLandingViewModelBuilder::calculateDaysLeft(const std::string& endDate) {
    const auto end = toDate(endDate);
    if (!end) return "";
    // Takes today from platform::Clock, as the bar's share does, so replacing the current clock
    // moves both figures together.
    return std::to_string(daysBetweenDates(platform::Clock::current()->now(), *end));
}

// Returns the part of the period that has passed, from 0 to 1, despite the words in its name. With
// 30 days in total and 15 behind, the result is 0.5, and getUsageProgressListRow hands it on as
// the graph value.
std::optional<double> UsageLandingViewModelBuilder::calculatePeriodPercentageLeft(const std::string& startDate,
                                                                                  const std::string& endDate) {
    const auto start = toDate(startDate);
    const auto end = toDate(endDate);
    if (!start || !end) return std::nullopt;
    const int total = daysBetweenDates(*start, *end);
    const int passed = daysBetweenDates(*start, platform::Clock::current()->now());
    // A period of a single day (or one that ends before it starts) is all
    // passed from its day on.
    if (total <= 0) return passed >= 0 ? 1.0 : 0.0;
    // The bar runs from empty to full: before the period starts it shows empty
    // and after its last day full, never a bar drawn beyond its own ends.
    return std::clamp(static_cast<double>(passed) / static_cast<double>(total), 0.0, 1.0);
}

std::string UsageLandingViewModelBuilder::formatDateForProgressGraphCell(const std::string& date) {
    const auto day = toDate(date);
    // A date that can't be read is shown as it came, so the label doesn't turn out blank.
    return day ? toFormattedString(*day, "MMM dd") : date;
}

} // namespace veltro
