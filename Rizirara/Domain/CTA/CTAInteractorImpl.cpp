/*
 * Adds the real-time indicator to a tab's banner request and forwards it to the repository,
 * wrapping both blocks so that the repository stays alive until an answer.
 */
#include "Rizirara/Domain/CTA/CTAInteractorImpl.hpp"

#include <utility>

#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Data/CTA/CTARepositoryImpl.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"

namespace rizirara {

CTAInteractorImpl::CTAInteractorImpl() : CTAInteractorImpl(std::make_shared<CTARepositoryImpl>()) {}

CTAInteractorImpl::CTAInteractorImpl(std::shared_ptr<CTARepository> ctaRepository)
    : ctaRepository(std::move(ctaRepository)) {}

void CTAInteractorImpl::getCTA(veltro::TabTypes tab, CTABlock success, FailureBlock failure) {
    // Held as text because the repository takes the indicator as a string, not as a Boolean.
    std::string realTimeInd = "false";
    const auto stored =
        platform::UserDefaults::standard()->object(std::string(veltro::UserDefaultsConstants::realTimeInd));
    // The order of the tests matters: the stored value may be missing, and asBool() may yield
    // nothing to dereference. Either case leaves "false".
    if (tab == veltro::TabTypes::Billing && stored && stored->asBool() && *stored->asBool()) {
        realTimeInd = "true";
    }
    // The closures capture this copy and not this, so the interactor may be destroyed while the
    // request is under way.
    auto repository = ctaRepository;
    repository->getCTA(
        tab, realTimeInd,
        [repository, success](std::shared_ptr<ActionListItem> item) { if (success) success(std::move(item)); },
        [repository, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); });
}

} // namespace rizirara
