#include "Rizirara/Data/UserPreferences/UserPreferenceRepositoryImpl.hpp"

#include <mutex>
#include <utility>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/UserPreferences/UserPreferenceDataStoreNetwork.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"

namespace rizirara {

namespace {

const std::string kPending(veltro::UserDefaultsConstants::pendingLocationSDKPreference);

// Guards the pending copy against saves answered on other queues.
std::mutex& pendingMutex() {
    static std::mutex* mutex = new std::mutex();
    return *mutex;
}

// Removes the pending copy when it is still `archive`.
void removePendingIf(const std::string& archive) {
    std::lock_guard lock(pendingMutex());
    auto defaults = platform::UserDefaults::standard();
    if (defaults->dataForKey(kPending) == archive) {
        defaults->removeObject(kPending);
    }
}

} // namespace

UserPreferenceRepositoryImpl::UserPreferenceRepositoryImpl()
    : UserPreferenceRepositoryImpl(std::make_shared<UserPreferenceDataStoreNetwork>()) {}

UserPreferenceRepositoryImpl::UserPreferenceRepositoryImpl(std::shared_ptr<UserPreferenceDataStore> dataStore)
    : dataStore_(std::move(dataStore)) {}

std::optional<std::string> UserPreferenceRepositoryImpl::enablePendingFlag(const UserPreference& pref) {
    auto archive = pref.archive();
    if (!archive) return std::nullopt;
    std::lock_guard lock(pendingMutex());
    platform::UserDefaults::standard()->setData(kPending, *archive);
    return archive;
}

void UserPreferenceRepositoryImpl::disablePendingFlag() {
    std::lock_guard lock(pendingMutex());
    platform::UserDefaults::standard()->removeObject(kPending);
}

std::shared_ptr<UserPreference> UserPreferenceRepositoryImpl::pendingPreference() {
    std::lock_guard lock(pendingMutex());
    const auto archive = platform::UserDefaults::standard()->dataForKey(kPending);
    return archive ? UserPreference::unarchive(*archive) : nullptr;
}

void UserPreferenceRepositoryImpl::saveUserLocationPreference(std::shared_ptr<UserPreference> pref,
                                                              VoidBlock success, FailureBlock failure) {
    const std::string currentAccount = AccountsInteractor().getCurrentAccountId();
    if (!pref || currentAccount.empty()) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    std::string accountId = currentAccount;
    std::string subscriberId;
    if (pref->accountId) {
        // A choice made before: only for its own account, and for its own line,
        // so that a pending choice left by one person (a failed request, then a
        // sign-out or a switch of line) is never delivered as another's.
        if (*pref->accountId != currentAccount) {
            if (failure) failure(RepositoryErrors::internal());
            return;
        }
        subscriberId = pref->subscriberId.value_or("");
    } else {
        subscriberId = SubscribersInteractorImpl().getCurrentSubscriberId();
    }
    if (subscriberId.empty()) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    pref->accountId = accountId;
    pref->subscriberId = subscriberId;
    if (!pref->timeStamp) {
        // Western digits and the Gregorian year on a device of any region: in
        // the device's own calendar and digits (a Thai desktop's Buddhist
        // year, Arabic-Indic digits) the gateway could not read the choice's time.
        pref->timeStamp = veltro::iso8601(platform::Clock::current()->now());
    }
    const auto archive = enablePendingFlag(*pref);
    const std::string timeStamp = *pref->timeStamp;
    GatewayWrite::run(
        [store = dataStore_, pref, accountId, subscriberId, timeStamp](veltro::ConnectionManager::SuccessBlock sent,
                                                                       veltro::ConnectionManager::FailureBlock failed) {
            store->saveUserLocationPreference(pref, accountId, subscriberId, timeStamp, std::move(sent),
                                              std::move(failed));
        },
        [archive, success](std::shared_ptr<veltro::ConnectionResponse>) {
            if (archive) removePendingIf(*archive);
            if (success) success();
        },
        std::move(failure), nullptr);
}

} // namespace rizirara
