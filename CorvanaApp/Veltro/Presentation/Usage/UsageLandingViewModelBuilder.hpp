#pragma once

#include "CorvanaApp/Veltro/Presentation/Usage/UsageRowViewModel.hpp"
#include "Rizirara/Domain/ActionList/ActionListEntity.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rizirara {
class SubscriberEntity;
class UsageCategoryEntity;
class UsageEntity;
class UsageSubscriber;
} // namespace rizirara

namespace veltro {

class SharedUsageSubscriberViewModel;
class SharedUsageViewModel;
class UsageLandingPresenter;
class UsageViewModel;

// Lays out the Usage tab from what its presenter loaded: the line selector,
// one card per usage category of the current line (data, talk, text, mobile
// hotspot, push to talk), the billing-cycle bar and the tab's action rows.
// Made anew for each page build; it reads the usage answer and never changes it.
class UsageLandingViewModelBuilder {
public:
    explicit UsageLandingViewModelBuilder(std::shared_ptr<UsageLandingPresenter> presenter);
    virtual ~UsageLandingViewModelBuilder() = default;

    // The page; reports the shared or the individual page view to the presenter once.
    std::vector<veltroui::ListRowSection> build(const std::vector<rizirara::ActionListEntity::Tab::Section>& actionList,
                                                const rizirara::UsageEntity& usageEntity,
                                                const std::string& subscriberId,
                                                const std::vector<std::shared_ptr<rizirara::SubscriberEntity>>& subscribers);

    // --- Levels, messages and the billing cycle ---
    // Declared here, public and static, for their tests: their edge cases
    // (exact thresholds, the last day of a period, dates that do not read) are
    // reached more plainly alone than through a whole page build. They read no
    // state of the builder.
    // 75 % up to, not including, 100 %.
    static bool warningCheck(double usedUnits, double includedUnits);
    // 100 % and more (any use of nothing included).
    static bool criticalCheck(double usedUnits, double includedUnits);
    // The message of an item at its level; none for an allowance that is not a whole number above 0.
    static std::optional<std::string> createWarningCell(const rizirara::UsageCategoryEntity& item,
                                                        const std::string& usageGroupName, bool isAWarning,
                                                        bool isCritical);
    // The days left and the share of the period passed; none without both
    // dates of the period, or when one does not read as a date.
    static std::shared_ptr<veltroui::ListRowItem> getUsageProgressListRow(const rizirara::UsageSubscriber& subscriber);
    // Whole days from today to the last day ("0" on it, negative after it).
    static std::string calculateDaysLeft(const std::string& endDate);
    // The share of the period passed, from 0 on the first day to 1 on the
    // last, held within 0 and 1; a period of one day is all passed on its day.
    // Nothing when a date does not read.
    static std::optional<double> calculatePeriodPercentageLeft(const std::string& startDate, const std::string& endDate);
    // "MMM dd" of a "yyyy-MM-dd" text; the text itself when it is no date.
    static std::string formatDateForProgressGraphCell(const std::string& date);

private:
    std::shared_ptr<rizirara::UsageSubscriber> getCurrentSubscriber(const std::string& subscriberId,
                                                                    const rizirara::UsageEntity& usageEntity) const;
    std::optional<std::string> getSubscriberMdn(
        const std::string& subscriberId, const std::vector<std::shared_ptr<rizirara::SubscriberEntity>>& subscribers) const;
    std::vector<std::shared_ptr<SharedUsageSubscriberViewModel>> getSharedUsageSubscribers(
        const std::vector<std::shared_ptr<rizirara::SubscriberEntity>>& subscribers,
        const rizirara::UsageEntity& usageEntity) const;
    std::vector<veltroui::ListRowSection> getActionList(
        const std::vector<rizirara::ActionListEntity::Tab::Section>& sections, bool displayPreviousUsage) const;
    std::shared_ptr<SharedUsageViewModel> getSharedUsage(
        const std::string& bucketKey, const rizirara::UsageCategoryEntity& item,
        const std::vector<std::shared_ptr<SharedUsageSubscriberViewModel>>& lines) const;
    std::vector<std::shared_ptr<UsageRowViewModel>> getUsageRow(const std::string& usageGroupName, UsageType usageType,
                                                                const rizirara::UsageCategoryEntity& item) const;
    std::vector<std::shared_ptr<UsageRowViewModel>> getSharedListRowItems(
        const std::string& bucketKey, const rizirara::UsageCategoryEntity& item,
        const std::vector<std::shared_ptr<SharedUsageSubscriberViewModel>>& lines) const;
    std::vector<std::shared_ptr<UsageRowViewModel>> getIndividualListRowItems(
        const std::string& bucketKey, const rizirara::UsageCategoryEntity& item) const;
    std::vector<std::shared_ptr<veltroui::ListRowItem>> buildLineItems(
        const std::vector<std::shared_ptr<UsageRowViewModel>>& rows,
        const std::shared_ptr<UsageRowViewModel>& footer) const;
    static bool hasSharedRows(const std::vector<std::shared_ptr<UsageRowViewModel>>& rows);
    std::vector<veltroui::ListRowSection> buildDisplaySections(const UsageViewModel& model) const;
    static bool isLineItemCriticalOrWarning(const std::vector<std::shared_ptr<veltroui::ListRowItem>>& lineItems);

    std::shared_ptr<UsageLandingPresenter> presenter_;
    // The sections built so far, which `build` appends to and returns (the
    // trailing underscore marks a private member).
    std::vector<veltroui::ListRowSection> usageSection_;
};

} // namespace veltro
