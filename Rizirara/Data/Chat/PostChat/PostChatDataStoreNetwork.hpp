#pragma once

#include <memory>

#include "Rizirara/Data/Chat/PostChat/PostChatDataStore.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

namespace rizirara {

// The transcript request: a POST to the chat service whose seven values
// travel in the query, with the record's token as the bearer value (which the
// chat service's manager replaces by the session's token when it holds one).
// An address that cannot be formed is sent empty, and the transport fails it
// (error_UNKNOWN).
class PostChatDataStoreNetwork : public PostChatDataStore {
public:
    PostChatDataStoreNetwork() = default;

    void emailTranscript(const EmailTranscriptEntity& emailTranscriptEntity,
                         veltro::ConnectionManager::SuccessBlock success,
                         veltro::ConnectionManager::FailureBlock failure) override;
    static std::shared_ptr<veltro::ConnectionRequest> createRequest(const EmailTranscriptEntity& emailTranscriptEntity);
};

} // namespace rizirara
