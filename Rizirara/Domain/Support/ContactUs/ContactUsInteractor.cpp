/*
 * Runs the support call-back requests through a repository and hands the answers to the caller's
 * blocks. Each request wraps the success block in a lambda that also holds the repository, so the
 * repository lives at least as long as that lambda. The lambdas do not capture the interactor,
 * which may therefore be gone when an answer arrives. An empty success block is skipped, whereas
 * failure and status blocks are forwarded untested.
 */
#include "Rizirara/Domain/Support/ContactUs/ContactUsInteractor.hpp"

#include <utility>

#include "Rizirara/Data/Support/ContactUs/ContactUsRepositoryImpl.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace rizirara {

ContactUsInteractor::ContactUsInteractor() : ContactUsInteractor(std::make_shared<ContactUsRepositoryImpl>()) {}

// Inside the parentheses the name means the parameter, outside them the member, so the argument is
// moved into the field. A null pointer is not rejected here and would break the first request.
ContactUsInteractor::ContactUsInteractor(std::shared_ptr<ContactUsRepository> contactUsRepository)
    : contactUsRepository(std::move(contactUsRepository)) {}

void ContactUsInteractor::isEarlyLifeUser(ContactUsRepository::BoolBlock success, FailureBlock failure,
                                          ShowStatusBlock showStatusBlock) {
    auto kept = contactUsRepository;
    // The captured pointer looks unused but is what extends the repository's life; removing it
    // would tie the repository to its other owners.
    kept->isEarlyLifeUser([kept, success](bool value) { if (success) success(value); }, std::move(failure),
                          std::move(showStatusBlock));
}

void ContactUsInteractor::getPTN(ContactUsRepository::TextBlock success, FailureBlock failure,
                                 ShowStatusBlock showStatusBlock) {
    auto kept = contactUsRepository;
    kept->getPTN([kept, success](std::string ptn) { if (success) success(std::move(ptn)); }, std::move(failure),
                 std::move(showStatusBlock));
}

void ContactUsInteractor::submitCallback(const std::string& ptn, const std::string& intent,
                                         std::optional<std::string> callbackNumber,
                                         ContactUsRepository::BoolBlock success, FailureBlock failure,
                                         ShowStatusBlock showStatusBlock) {
    auto kept = contactUsRepository;
    kept->submitCallback(ptn, intent, std::move(callbackNumber),
                         [kept, success](bool value) { if (success) success(value); }, std::move(failure),
                         std::move(showStatusBlock));
}

void ContactUsInteractor::getReasons(ContactUsRepository::ReasonsBlock success, FailureBlock failure,
                                     ShowStatusBlock showStatusBlock) {
    auto kept = contactUsRepository;
    // The device locale is asked for on each call rather than stored, and callers have no way to
    // pass a language themselves.
    kept->getReasons(veltro::VeltroCommonUtils::getDeviceLocale(),
                     [kept, success](auto reasons) { if (success) success(reasons); }, std::move(failure),
                     std::move(showStatusBlock));
}

} // namespace rizirara
