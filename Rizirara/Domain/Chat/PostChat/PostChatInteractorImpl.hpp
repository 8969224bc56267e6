#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Rizirara/Domain/Chat/PostChat/PostChatInteractor.hpp"
#include "Rizirara/Domain/Chat/PostChat/PostChatRepository.hpp"

namespace rizirara {

// Asks the chat service to e-mail the chat's transcript: each call makes a
// repository of its own and keeps it alive until its callbacks have run.
class PostChatInteractorImpl : public PostChatInteractor {
public:
    using RepositoryKind = std::function<std::shared_ptr<PostChatRepository>()>;

    // Every call makes a new repository (PostChatRepositoryImpl) through
    // this factory, the one field: a test hands
    // the interactor stub repositories through it.
    PostChatInteractorImpl();
    explicit PostChatInteractorImpl(RepositoryKind repository);

    void emailTranscript(const std::string& emailAddress, VoidBlock success, FailureBlock failure) override;

private:
    RepositoryKind repository_;
};

} // namespace rizirara
