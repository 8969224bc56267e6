#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"

namespace rizirara {

std::atomic<int> ChatInteractorImpl::requests_{0};

void ChatInteractorImpl::dataPass(VoidBlock, FailureBlock) { ++requests_; }

int ChatInteractorImpl::dataPassRequests() { return requests_.load(); }

} // namespace rizirara
