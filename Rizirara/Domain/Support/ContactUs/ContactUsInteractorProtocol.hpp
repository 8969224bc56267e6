/*
 * Defines the abstract interface for the call-back requests, with results delivered through
 * callbacks. It borrows its block types from the repository interface, so a change to those
 * aliases changes this interface too.
 */
#pragma once

#include <optional>
#include <string>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Support/ContactUs/ContactUsRepository.hpp"

namespace rizirara {

// What the support screen's call-back feature calls.
class ContactUsInteractorProtocol {
public:
    virtual ~ContactUsInteractorProtocol() = default;
    virtual void isEarlyLifeUser(ContactUsRepository::BoolBlock success, FailureBlock failure,
                                 ShowStatusBlock showStatusBlock) = 0;
    virtual void getPTN(ContactUsRepository::TextBlock success, FailureBlock failure,
                        ShowStatusBlock showStatusBlock) = 0;
    // The call-back number is optional while the other two texts are required, so an absent number
    // has to stay distinguishable from an empty one.
    virtual void submitCallback(const std::string& ptn, const std::string& intent,
                                std::optional<std::string> callbackNumber, ContactUsRepository::BoolBlock success,
                                FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getReasons(ContactUsRepository::ReasonsBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
