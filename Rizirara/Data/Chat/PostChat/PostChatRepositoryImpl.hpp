#pragma once

#include <memory>
#include <string>

#include "Rizirara/Data/Chat/PostChat/PostChatDataStore.hpp"
#include "Rizirara/Domain/Chat/PostChat/PostChatRepository.hpp"

namespace rizirara {

// Sends the chat session's transcript request with the given address (the
// session's record takes the address too); without a record it sends nothing
// and calls neither closure.
class PostChatRepositoryImpl : public PostChatRepository {
public:
    PostChatRepositoryImpl();
    explicit PostChatRepositoryImpl(std::shared_ptr<PostChatDataStore> dataStore);

    void emailTranscript(const std::string& emailAddress, VoidBlock success, FailureBlock failure) override;

    const std::shared_ptr<PostChatDataStore> dataStore;
};

} // namespace rizirara
