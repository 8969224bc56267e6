#include "Rizirara/Domain/Chat/PostChat/PostChatInteractorImpl.hpp"

#include <utility>

#include "Rizirara/Data/Chat/PostChat/PostChatRepositoryImpl.hpp"

namespace rizirara {

PostChatInteractorImpl::PostChatInteractorImpl()
    : PostChatInteractorImpl([] { return std::make_shared<PostChatRepositoryImpl>(); }) {}

PostChatInteractorImpl::PostChatInteractorImpl(RepositoryKind repository) : repository_(std::move(repository)) {}

void PostChatInteractorImpl::emailTranscript(const std::string& emailAddress, VoidBlock success,
                                             FailureBlock failure) {
    auto kept = repository_();
    kept->emailTranscript(
        emailAddress, [kept, success] { if (success) success(); },
        [kept, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); });
}

} // namespace rizirara
