#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Common/SalesRepositoryErrors.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The road of a gateway change or of an uncached read: the status block gets
// the network work every time (without a status block it starts at once); a
// 2xx answer goes to `success`, a failed request to `failure` with the error
// read by `errors` (gateway envelope or sales error body). A send that cannot
// make its request (a body that does not encode) reports `unsent` and nothing
// goes out: `failure` gets error_INTERNAL.
struct GatewayWrite {
    using Send = std::function<void(veltro::ConnectionManager::SuccessBlock, veltro::ConnectionManager::FailureBlock)>;

    static void run(Send send, std::function<void(std::shared_ptr<veltro::ConnectionResponse>)> success,
                    FailureBlock failure, const ShowStatusBlock& showStatusBlock,
                    ErrorReader errors = ErrorReader::gateway) {
        runThroughStatusBlock(showStatusBlock, [send = std::move(send), success, failure, errors] {
            send([success](std::shared_ptr<veltro::ConnectionResponse> response) { if (success) success(response); },
                 [failure, errors](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
                     if (failure) failure(SalesRepositoryErrors::read(errors, error));
                 });
        });
    }

    // The request failure as the gateway's error.
    static veltro::ConnectionManager::FailureBlock failureFromGateway(FailureBlock failure) {
        return [failure = std::move(failure)](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
            if (failure) failure(RepositoryErrors::gateway(error));
        };
    }

    // What a send calls instead of sending when it has no request to send.
    static void unsent(const veltro::ConnectionManager::FailureBlock& failed) {
        if (failed) {
            failed(std::make_shared<veltro::ConnectionErrorResponse>(nullptr, veltro::ErrorConstants::error_INTERNAL));
        }
    }
};

} // namespace rizirara
