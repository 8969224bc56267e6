#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"

namespace rizirara {

// The chat service. Only the data pass exists so far, and no chat engagement
// can exist yet, so it sends nothing and calls neither closure.
class ChatInteractorImpl {
public:
    ChatInteractorImpl() = default;
    virtual ~ChatInteractorImpl() = default;

    // Tells a running chat engagement of the changed authentication state.
    virtual void dataPass(VoidBlock success, FailureBlock failure);

    // How often a data pass was asked for in this process.
    static int dataPassRequests();

private:
    static std::atomic<int> requests_;
};

} // namespace rizirara
