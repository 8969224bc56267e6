/*
 * Passes settings requests to the repository and filters the loaded table by account before the
 * caller sees it. Saving applies no such filter.
 */
#include "CorvanaApp/Carrier/Domain/Settings/SettingsInteractor.hpp"

#include "CorvanaApp/Carrier/Data/Settings/Repository/SettingsRepositoryImpl.hpp"
#include "CorvanaApp/Carrier/Domain/Settings/SettingsEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"

#include <algorithm>

namespace veltro {

SettingsInteractorImpl::SettingsInteractorImpl() : repository_(std::make_shared<SettingsRepositoryImpl>()) {}

SettingsInteractorImpl::SettingsInteractorImpl(std::shared_ptr<SettingsRepository> repository)
    : repository_(std::move(repository)) {}

SettingsTable SettingsInteractorImpl::applyLocationRule(SettingsTable settings) {
    const auto account = SessionRepository::sharedInstance()->getMagAccountData();
    // Only a definite "not a government account" keeps the table whole; a missing account or an
    // unknown answer leads to the removal below.
    if (account && account->isGovernmentAccount() == std::optional<bool>(false)) return settings;
    // Looks at the first row only. Null sections, empty sections and sections with a null first
    // row stay in the table.
    std::erase_if(settings, [](const std::shared_ptr<SettingsEntity>& section) {
        return section && !section->contents.empty() && section->contents.front() &&
               section->contents.front()->identifier == std::string(SETTINGS_LOCATION_SDK_ID);
    });
    return settings;
}

void SettingsInteractorImpl::getSettings(SettingsBlock success, SettingsFailureBlock failure) {
    // The lambda captures only the caller's block, not this object, since applyLocationRule is
    // static; an answer would still be handled after the interactor is gone.
    repository_->getSettings(
        [success = std::move(success)](SettingsTable settings) {
            if (success) success(applyLocationRule(std::move(settings)));
        },
        std::move(failure));
}

void SettingsInteractorImpl::saveSettings(const SettingsTable& settings, SettingsSavedBlock success,
                                          SettingsFailureBlock failure) {
    repository_->saveSettings(settings, std::move(success), std::move(failure));
}

} // namespace veltro
