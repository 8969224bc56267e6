#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The road of a gateway change or of an uncached read: the status block gets
// the network work every time; a 2xx answer goes to `success`, a failed
// request to `failure` with the gateway's error.
struct GatewayWrite {
    using Send = std::function<void(veltro::ConnectionManager::SuccessBlock, veltro::ConnectionManager::FailureBlock)>;

    static void run(Send send, std::function<void(std::shared_ptr<veltro::ConnectionResponse>)> success,
                    FailureBlock failure, const ShowStatusBlock& showStatusBlock) {
        runThroughStatusBlock(showStatusBlock, [send = std::move(send), success, failure] {
            send([success](std::shared_ptr<veltro::ConnectionResponse> response) { if (success) success(response); },
                 [failure](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
                     if (failure) failure(RepositoryErrors::gateway(error));
                 });
        });
    }
};

} // namespace rizirara
