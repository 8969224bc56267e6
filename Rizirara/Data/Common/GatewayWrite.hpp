#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Platform/Dispatch/Interest.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Common/SalesRepositoryErrors.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Payment/PaymentOutcomeRule.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"

namespace rizirara {

// The road of a gateway change or of an uncached read: the status block gets
// the network work every time (without a status block it starts at once); a
// 2xx answer goes to `success`, a failed request to `failure` with the error
// read by `errors` (gateway envelope or sales error body). A send that cannot
// make its request (a body that does not encode) reports `unsent` and nothing
// goes out: `failure` gets error_INTERNAL.
struct GatewayWrite {
    using Send = std::function<void(veltro::ConnectionManager::SuccessBlock, veltro::ConnectionManager::FailureBlock)>;

    // `whenUnknown`, when given, runs before `failure` on a failure whose
    // outcome is unknown (`PaymentOutcomeRule`).
    static void run(Send send, std::function<void(std::shared_ptr<veltro::ConnectionResponse>)> success,
                    FailureBlock failure, const ShowStatusBlock& showStatusBlock,
                    ErrorReader errors = ErrorReader::gateway, std::function<void()> whenUnknown = nullptr) {
        runThroughStatusBlock(showStatusBlock, [send = std::move(send), success, failure, errors, whenUnknown] {
            send([success](std::shared_ptr<veltro::ConnectionResponse> response) { if (success) success(response); },
                 [failure, errors, whenUnknown](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
                     auto entity = SalesRepositoryErrors::read(errors, error);
                     if (whenUnknown && PaymentOutcomeRule::ofFailure(entity) == PaymentOutcomeRule::Outcome::unknown) {
                         whenUnknown();
                     }
                     if (failure) failure(std::move(entity));
                 });
        });
    }

    // A change only the person signed in may make (their user name, password
    // and e-mail, the account's PIN, security question and addresses): without
    // a sign-in session (a device session alone does not do) `failure` gets
    // RepositoryErrors::signInRequired() at once, before the status block, and
    // nothing is sent. Otherwise as run().
    static void runSignedIn(Send send, std::function<void(std::shared_ptr<veltro::ConnectionResponse>)> success,
                            FailureBlock failure, const ShowStatusBlock& showStatusBlock) {
        if (refusedWithoutSignIn(failure)) return;
        run(std::move(send), std::move(success), std::move(failure), showStatusBlock);
    }

    // True, once `failure` has had RepositoryErrors::signInRequired(), when no
    // person is signed in; a read of what only they may see asks this first,
    // before its cache.
    static bool refusedWithoutSignIn(const FailureBlock& failure) {
        if (veltro::SessionRepository::sharedInstance()->isLoggedIn()) return false;
        if (failure) failure(RepositoryErrors::signInRequired());
        return true;
    }

    // What a change reads on its road to its request (another repository's
    // read, a cache-first read, the gateway's own history) is the change's,
    // and a change runs to its answer: `reads` runs at once with no interest
    // current, and the status block it is handed (the change's progress,
    // `showStatusBlock`, or none) runs its reads' network work with none
    // current either, whatever interest that progress makes current. A screen
    // that loads anew, or is left, while they are under way does not end them
    // and drop the change unsent. What the reads start from their answers is
    // nobody's already; a read that only feeds a screen does not come here
    // and stays the screen's.
    static void readFirst(const ShowStatusBlock& showStatusBlock,
                          const std::function<void(const ShowStatusBlock& forTheReads)>& reads) {
        platform::Interest::Scope nobodys(nullptr);
        if (reads) reads(forTheChange(showStatusBlock));
    }

    // `showStatusBlock` (none: the work runs at once), whose work runs with no
    // interest current: the status block of a change's own reads (readFirst).
    static ShowStatusBlock forTheChange(ShowStatusBlock showStatusBlock) {
        return [showStatusBlock = std::move(showStatusBlock)](std::function<void()> work) {
            auto nobodys = [work = std::move(work)] {
                platform::Interest::Scope scope(nullptr);
                if (work) work();
            };
            if (showStatusBlock) {
                showStatusBlock(std::move(nobodys));
            } else {
                nobodys();
            }
        };
    }

    // The request failure as the gateway's error.
    static veltro::ConnectionManager::FailureBlock failureFromGateway(FailureBlock failure) {
        return [failure = std::move(failure)](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
            if (failure) failure(RepositoryErrors::gateway(error));
        };
    }

    // The failure of a request that moves money, read as the screens read
    // it (`PaymentOutcomeRule`): when its outcome is unknown, `whenUnknown`
    // first drops what the request may have changed, so the reload the
    // screen then asks for reads the server.
    static veltro::ConnectionManager::FailureBlock moneyFailure(FailureBlock failure, std::function<void()> whenUnknown) {
        return [failure = std::move(failure), whenUnknown = std::move(whenUnknown)](
                   std::shared_ptr<veltro::ConnectionErrorResponse> error) {
            auto entity = RepositoryErrors::gateway(error);
            if (whenUnknown && PaymentOutcomeRule::ofFailure(entity) == PaymentOutcomeRule::Outcome::unknown) {
                whenUnknown();
            }
            if (failure) failure(std::move(entity));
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
