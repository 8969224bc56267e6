/*
 * Declares the concrete call-back interactor over a repository interface. The default constructor
 * delegates to the injecting one with the standard repository, so both paths set the same field
 * and a substitute implementation can be passed in without touching the request methods.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Support/ContactUs/ContactUsInteractorProtocol.hpp"
#include "Rizirara/Domain/Support/ContactUs/ContactUsRepository.hpp"

namespace rizirara {

// Adds the device's language to the reasons request.
class ContactUsInteractor : public ContactUsInteractorProtocol {
public:
    ContactUsInteractor();
    explicit ContactUsInteractor(std::shared_ptr<ContactUsRepository> contactUsRepository);

    void isEarlyLifeUser(ContactUsRepository::BoolBlock success, FailureBlock failure,
                         ShowStatusBlock showStatusBlock) override;
    void getPTN(ContactUsRepository::TextBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void submitCallback(const std::string& ptn, const std::string& intent, std::optional<std::string> callbackNumber,
                        ContactUsRepository::BoolBlock success, FailureBlock failure,
                        ShowStatusBlock showStatusBlock) override;
    void getReasons(ContactUsRepository::ReasonsBlock success, FailureBlock failure,
                    ShowStatusBlock showStatusBlock) override;

    // Fixed at construction. Requests copy this pointer into their success lambdas, so the
    // repository can outlive the interactor while an answer is pending.
    const std::shared_ptr<ContactUsRepository> contactUsRepository;
};

} // namespace rizirara
