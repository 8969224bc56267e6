/*
 * Declares the abstract source of call-back data together with the callback types that the
 * interactor layer reuses. Unlike the interactor interface, the reasons request here takes the
 * language as an argument, which leaves an implementation free of looking it up.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Support/ContactUs/CallbackReasonsEntity.hpp"

namespace rizirara {

// Blocks are std::function objects, so they can be empty; calling an empty one throws, which is
// why the interactor tests the success block first.
class ContactUsRepository {
public:
    using BoolBlock = std::function<void(bool)>;
    using TextBlock = std::function<void(std::string)>;
    using ReasonsBlock = std::function<void(std::shared_ptr<CallbackReasonsEntity>)>;

    virtual ~ContactUsRepository() = default;
    virtual void isEarlyLifeUser(BoolBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getPTN(TextBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void submitCallback(const std::string& ptn, const std::string& intent,
                                std::optional<std::string> callbackNumber, BoolBlock success, FailureBlock failure,
                                ShowStatusBlock showStatusBlock) = 0;
    virtual void getReasons(const std::string& language, ReasonsBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
