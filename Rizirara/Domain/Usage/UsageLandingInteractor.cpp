/*
 * Fetches the usage of the current line and turns unit codes and bucket keys into localised
 * labels. The account and line ids are looked up on each request, and the answer comes back
 * through the callbacks. The labels come from constant tables and need no request first.
 */
#include "Rizirara/Domain/Usage/UsageLandingInteractor.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Data/Usage/UsageRepositoryImpl.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace rizirara {

namespace {

using Labels = std::array<std::pair<std::string_view, std::string_view>, 5>;

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kUnitLabels{{
    {"G", "UsageLanding.GB"},
    {"H", "UsageLanding.MB"},
    {"K", "UsageLanding.KB"},
}};

// The hotspot key does not share the "UsageLanding." prefix of the others, so these keys cannot be
// built from the match text.
constexpr Labels kCategoryTitles{{
    {"talk", "UsageLanding.Talk"},
    {"text", "UsageLanding.Text"},
    {"data", "UsageLanding.Data"},
    {"push to talk", "UsageLanding.PushToTalk"},
    {"mobile hotspot", "Usage.Mobile.HotSpot"},
}};

// A template because an array's length is part of its type, and the two tables have 3 and 5 rows.
// Matching is exact: "G" finds "UsageLanding.GB", while "g" runs through the table and gives empty
// text.
template <typename Table>
std::string localisedLabel(const Table& table, const std::string& code) {
    for (const auto& [match, key] : table) {
        if (match == code) {
            return veltro::getLocalizedString(std::string(key));
        }
    }
    return "";
}

} // namespace

UsageLandingInteractor::UsageLandingInteractor()
    : UsageLandingInteractor(std::make_shared<UsageRepositoryImpl>()) {}

UsageLandingInteractor::UsageLandingInteractor(std::shared_ptr<UsageLandingRepository> usageRepository)
    : usageRepository(std::move(usageRepository)) {}

void UsageLandingInteractor::getUsage(UsageBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // Both ids are read at the time of the call, so a later change of line affects the next
    // request but not this one.
    const std::string accountId = AccountsInteractor().getCurrentAccountId();
    const std::string subscriberId = SubscriberRepositoryImpl().getCurrentSubscriberId();
    // Both callbacks hold this copy, so the repository outlives the interactor for as long as
    // either callback exists. A repository that stored them for good would keep itself alive.
    auto kept = usageRepository;
    kept->getUsage(
        accountId, subscriberId,
        [kept, success](std::shared_ptr<UsageEntity> usage) { if (success) success(std::move(usage)); },
        [kept, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); },
        std::move(showStatusBlock));
}

std::string UsageLandingInteractor::whatUnitOfMeasure(const std::string& unitCode) const {
    return localisedLabel(kUnitLabels, unitCode);
}

std::string UsageLandingInteractor::titleForCategory(const std::string& key) const {
    return localisedLabel(kCategoryTitles, key);
}

} // namespace rizirara
