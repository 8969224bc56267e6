#pragma once

#include <string>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"

namespace rizirara {

class PostChatInteractor {
public:
    virtual ~PostChatInteractor() = default;
    virtual void emailTranscript(const std::string& emailAddress, VoidBlock success, FailureBlock failure) = 0;
};

} // namespace rizirara
