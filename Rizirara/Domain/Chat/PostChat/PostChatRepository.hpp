#pragma once

#include <string>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"

namespace rizirara {

class PostChatRepository {
public:
    virtual ~PostChatRepository() = default;
    virtual void emailTranscript(const std::string& emailAddress, VoidBlock success, FailureBlock failure) = 0;
};

} // namespace rizirara
