/*
 * An abstract store for the transcript request, which lets PostChatRepositoryImpl take any
 * implementation through its constructor and use PostChatDataStoreNetwork when it is given none.
 */
#pragma once

#include <memory>

#include "Rizirara/Domain/Chat/Entities/EmailTranscriptEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

class PostChatDataStore {
public:
    virtual ~PostChatDataStore() = default;
    virtual void emailTranscript(const EmailTranscriptEntity& emailTranscriptEntity,
                                 veltro::ConnectionManager::SuccessBlock success,
                                 veltro::ConnectionManager::FailureBlock failure) = 0;
};

} // namespace rizirara
