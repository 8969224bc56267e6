#include "Authentication/OAuthInteractor.hpp"

#include <atomic>
#include <utility>

#include <nlohmann/json.hpp>

#include "Authentication/OAuthRequestFactory.hpp"
#include "Authentication/OAuthSessionStore.hpp"
#include "Authentication/OAuthTokenService.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Domain/Errors/BiometricsError.hpp"
#include "VeltroCommon/Domain/Keychain/KeychainInteractorImpl.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

namespace {

using Pipeline = OAuthTokenService::Pipeline;

// Hands `work` to the status block (or runs it); a block that runs it twice
// still sends one request.
void runWork(const OAuthInteractor::StatusBlock& statusBlock, std::function<void()> work) {
    auto started = std::make_shared<std::atomic<bool>>(false);
    auto once = [started, work = std::move(work)] {
        if (!started->exchange(true)) {
            work();
        }
    };
    if (statusBlock) {
        statusBlock(once);
    } else {
        once();
    }
}

void fail(const OAuthInteractor::Failure& failure, std::shared_ptr<ErrorEntity> error) {
    if (failure) {
        failure(std::move(error));
    }
}

void succeed(const OAuthInteractor::Success& success) {
    if (success) {
        success();
    }
}

std::shared_ptr<ErrorEntity> biometricsError(BiometricsError code) {
    return std::make_shared<ErrorEntity>(ErrorConstants::error_EXTERNAL, std::string(rawValue(code)));
}

// The status answer: {"active": true, ...} is a usable session.
std::shared_ptr<ErrorEntity> statusError(const std::shared_ptr<ConnectionResponse>& response) {
    const auto document = response ? BaseEntity::parseJSON(response->data) : std::nullopt;
    if (!document || !document->is_object()) {
        showDebugMessage("Could not create entity");
        return OAuthTokenService::parserError();
    }
    const auto active = document->find("active");
    if (active == document->end() || !active->is_boolean()) {
        showDebugMessage("Could not create entity");
        return OAuthTokenService::parserError();
    }
    if (!active->get<bool>()) {
        return std::make_shared<ErrorEntity>(ErrorConstants::error_AUTH_FAIL);
    }
    return nullptr;
}

} // namespace

void OAuthInteractor::authenticateMAG(Success success, Failure failure, StatusBlock showStatusBlock) {
    runWork(showStatusBlock, [success = std::move(success), failure = std::move(failure)] {
        OAuthTokenService::requestToken(
            OAuthRequestFactory::magRequest(), Pipeline::plain, false,
            [success](OAuthEntity session) {
                OAuthSessionStore::storeMAGSession(session, [success] { succeed(success); });
            },
            failure);
    });
}

void OAuthInteractor::authenticate(const std::string& username, const std::string& password, Success success,
                                   Failure failure, StatusBlock showStatusBlock) {
    SessionRepository::sharedInstance()->invalidateSession(std::string(AUTH_LOGIN));
    runWork(showStatusBlock, [username, password, success = std::move(success), failure = std::move(failure)] {
        OAuthTokenService::requestToken(
            OAuthRequestFactory::loginRequest(username, password), Pipeline::gateway, false,
            [username, success](OAuthEntity session) {
                OAuthSessionStore::storeLoginSession(session, username, [success] { succeed(success); });
            },
            failure);
    });
}

void OAuthInteractor::checkAuthStatus(Success success, Failure failure, StatusBlock statusBlock) {
    runWork(statusBlock, [success = std::move(success), failure = std::move(failure)] {
        OAuthTokenService::send(
            OAuthRequestFactory::authorizationRequest(), Pipeline::gateway,
            [success, failure](std::shared_ptr<ConnectionResponse> response) {
                if (auto error = statusError(response)) {
                    fail(failure, std::move(error));
                    return;
                }
                succeed(success);
            },
            failure);
    });
}

void OAuthInteractor::authenticateBiometric(Success success, Failure failure, StatusBlock showStatusBlock) {
    SessionRepository::sharedInstance()->invalidateSession(std::string(AUTH_LOGIN));
    auto keychain = std::make_shared<KeychainInteractorImpl>();
    keychain->getToken(
        std::string(TouchIDManager::TouchIDRefreshToken),
        [keychain, success, failure, showStatusBlock](std::optional<std::string> refreshToken) {
            if (!refreshToken || refreshToken->empty()) {
                fail(failure, biometricsError(BiometricsError::ERROR_BIOMETRICS_TOKEN));
                return;
            }
            runWork(showStatusBlock, [token = *refreshToken, success, failure] {
                OAuthTokenService::requestToken(
                    OAuthRequestFactory::refreshRequest(token, AuthTokenType::Biometrics), Pipeline::gateway, true,
                    [success](OAuthEntity session) {
                        const std::string name = TouchIDManager::username();
                        std::optional<std::string> username = name.empty() ? std::nullopt : std::optional(name);
                        OAuthSessionStore::storeLoginSession(session, username, [session, success] {
                            // The refresh token just used is spent: keep the new one. Without
                            // it the next biometric sign-in fails, not this one.
                            OAuthSessionStore::storeBiometricRefreshToken(
                                *session.refreshToken(), session.expireDateTime(), [success] { succeed(success); },
                                [success](std::shared_ptr<ErrorEntity>) { succeed(success); });
                        });
                    },
                    failure);
            });
        },
        [keychain, failure](std::shared_ptr<ErrorEntity> error) { fail(failure, std::move(error)); });
}

void OAuthInteractor::enrollBiometric(Success success, Failure failure) {
    const auto session = SessionRepository::sharedInstance()->getLoginSession();
    if (!session || !session->refreshToken() || session->refreshToken()->empty()) {
        fail(failure, OAuthTokenService::internalError());
        return;
    }
    if (!TouchIDManager::isTouchIDSupported()) {
        fail(failure, biometricsError(BiometricsError::ERROR_BIOMETRICS_PERMISSION_DENIED));
        return;
    }
    OAuthTokenService::requestToken(
        OAuthRequestFactory::refreshRequest(*session->refreshToken(), AuthTokenType::Biometrics), Pipeline::gateway,
        true,
        [success = std::move(success), failure](OAuthEntity answer) {
            OAuthSessionStore::storeBiometricRefreshToken(*answer.refreshToken(), answer.expireDateTime(), success,
                                                          failure);
        },
        failure);
}

void OAuthInteractor::signOut() {
    auto repository = SessionRepository::sharedInstance();
    const auto session = repository->getLoginSession();
    repository->invalidateSession(std::string(AUTH_LOGIN));
    if (!session || session->accessToken().empty()) {
        return;
    }
    // Nobody waits for the answer: the session has already ended here.
    OAuthTokenService::send(OAuthRequestFactory::logoutRequest(session->accessToken()), Pipeline::gateway, nullptr,
                            nullptr);
}

bool OAuthInteractor::isSignedIn() const { return SessionRepository::sharedInstance()->isLoggedIn(); }

bool OAuthInteractor::hasValidSession() const {
    const auto session = SessionRepository::sharedInstance()->currentSession();
    return session && !session->accessToken().empty() &&
           platform::Clock::current()->now() < session->expireDateTime();
}

void OAuthInteractor::getAccessToken(TokenCompletion completion) const {
    auto deliver = std::make_shared<TokenCompletion>(std::move(completion));
    SessionRepository::sharedInstance()->getAuthToken(
        [deliver](std::optional<std::string> token) {
            if (!*deliver) return;
            (*deliver)(token && !token->empty() ? token : std::nullopt);
        },
        [deliver](std::shared_ptr<ErrorEntity>) {
            if (*deliver) (*deliver)(std::nullopt);
        });
}

} // namespace veltro
