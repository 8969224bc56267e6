/*
 * Takes the transcript record held by the chat session, puts the address into it and passes it to
 * the store, turning the transport's answers into calls of the caller's closures.
 */
#include "Rizirara/Data/Chat/PostChat/PostChatRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Chat/PostChat/PostChatDataStoreNetwork.hpp"
#include "Rizirara/Data/Chat/Repository/ChatRepositoryImpl.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"

namespace rizirara {

PostChatRepositoryImpl::PostChatRepositoryImpl() : PostChatRepositoryImpl(std::make_shared<PostChatDataStoreNetwork>()) {}

// Inside the parentheses dataStore is the parameter, which hides the member of the same name.
PostChatRepositoryImpl::PostChatRepositoryImpl(std::shared_ptr<PostChatDataStore> dataStore)
    : dataStore(std::move(dataStore)) {}

void PostChatRepositoryImpl::emailTranscript(const std::string& emailAddress, VoidBlock success,
                                             FailureBlock failure) {
    auto record = ChatRepositoryImpl::sharedInstance()->emailTranscriptEntity();
    if (!record) {
        return;
    }
    // Written before the store is called, since the store builds the query from the record during
    // that call.
    record->setEmailAddress(emailAddress);
    dataStore->emailTranscript(
        *record, [success](std::shared_ptr<veltro::ConnectionResponse>) { if (success) success(); },
        [failure](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
            if (failure) failure(RepositoryErrors::gateway(error));
        });
}

} // namespace rizirara
