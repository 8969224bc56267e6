#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"

#include <algorithm>
#include <utility>

#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Data/Users/UsersRepositoryImpl.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "Rizirara/Domain/ReportAnIssue/SubmitQueue.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "Rizirara/Domain/Notification/XRK/XRKInteractorImpl.hpp"
#include "Rizirara/Domain/Users/UsersInteractor.hpp"
#include "VeltroCommon/Domain/Errors/GenericError.hpp"
#include "VeltroCommon/Domain/Session/MDNRepository.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"

namespace rizirara {

using veltro::SessionRepository;

namespace {

void invalidate(std::string_view kind) { SessionRepository::sharedInstance()->invalidateSession(std::string(kind)); }

// The outcomes of the account-data step's two branches, read once both have left.
struct AccountInfoWork {
    std::shared_ptr<AccountEntity> account;
    std::shared_ptr<ErrorEntity> accountFailure;
    std::shared_ptr<ErrorEntity> linesFailure;
    long long lineCount = -1;
    std::optional<std::string> primaryLineId;
    // The line to make current and its item id, stored once every check passed.
    std::string chosenLineId;
    std::string chosenItemId;
};

} // namespace

AuthenticationInteractorImpl::AuthenticationInteractorImpl()
    : oAuthInteractor_(std::make_shared<veltro::OAuthInteractor>()) {}

void AuthenticationInteractorImpl::setOAuthInteractor(std::shared_ptr<veltro::OAuthInteractor> client) {
    oAuthInteractor_ = client ? std::move(client) : std::make_shared<veltro::OAuthInteractor>();
}

void AuthenticationInteractorImpl::magLogin(VoidBlock success, FailureBlock failure,
                                            ShowStatusBlock showStatusBlock) {
    auto client = std::make_shared<veltro::OAuthInteractor>();
    client->authenticateMAG(
        [client, success, failure, showStatusBlock] { handleMAGSession(success, failure, showStatusBlock); },
        [failure](std::shared_ptr<ErrorEntity> error) {
            if (failure) failure(std::move(error));
        },
        showStatusBlock);
}

void AuthenticationInteractorImpl::biometricLogin(UserSuccess success, FailureBlock failure,
                                                  ShowStatusBlock showStatusBlock) {
    ShoppingCartEntity::shared()->clear();
    const std::string current = SubscriberRepositoryImpl().getCurrentSubscriberId();
    auto client = oAuthInteractor_;
    client->authenticateBiometric(
        [client, current, success, failure, showStatusBlock] {
            auto users = std::make_shared<UsersInteractor>();
            finishSignIn(
                current,
                [users](UserSuccess s, FailureBlock f, ShowStatusBlock b) {
                    users->getPrimaryUser(std::move(s), std::move(f), std::move(b));
                },
                success, failure, showStatusBlock);
        },
        [failure](std::shared_ptr<ErrorEntity> error) {
            if (failure) failure(std::move(error));
        },
        showStatusBlock);
}

void AuthenticationInteractorImpl::login(const std::string& username, const std::string& password,
                                         UserSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    ShoppingCartEntity::shared()->clear();
    auto users = std::make_shared<UsersRepositoryImpl>();
    const std::string current = SubscriberRepositoryImpl().getCurrentSubscriberId();
    auto client = oAuthInteractor_;
    client->authenticate(
        username, password,
        [client, users, current, success, failure, showStatusBlock] {
            finishSignIn(
                current,
                [users](UserSuccess s, FailureBlock f, ShowStatusBlock b) {
                    users->getPrimaryUser(std::move(s), std::move(f), std::move(b));
                },
                success, failure, showStatusBlock);
        },
        [failure](std::shared_ptr<ErrorEntity> error) {
            if (failure) failure(std::move(error));
        },
        showStatusBlock);
}

void AuthenticationInteractorImpl::finishSignIn(std::optional<std::string> currentSubscriberId,
                                                PrimaryUserRead readPrimaryUser, UserSuccess success,
                                                FailureBlock failure, ShowStatusBlock showStatusBlock) {
    loadPrimaryAccountData(
        std::move(currentSubscriberId),
        [readPrimaryUser, success, failure, showStatusBlock] {
            readPrimaryUser(
                [success](std::shared_ptr<UserEntity> user) {
                    if (success) success(std::move(user));
                },
                [failure](std::shared_ptr<ErrorEntity> error) {
                    // Nobody stays signed in behind an error.
                    invalidate(veltro::AUTH_LOGIN);
                    if (failure) failure(std::move(error));
                },
                showStatusBlock);
        },
        [failure](std::shared_ptr<ErrorEntity> error) {
            invalidate(veltro::AUTH_LOGIN);
            if (failure) failure(std::move(error));
        },
        showStatusBlock);
}

void AuthenticationInteractorImpl::getAuthStatus(VoidBlock success, FailureBlock failure,
                                                 ShowStatusBlock statusBlock) {
    auto client = oAuthInteractor_;
    client->checkAuthStatus(
        [client, success, failure, statusBlock] {
            const std::string current = SubscribersInteractorImpl().getCurrentSubscriberId();
            loadPrimaryAccountData(current, success, failure, statusBlock);
        },
        [failure](std::shared_ptr<ErrorEntity> error) {
            if (failure) failure(std::move(error));
        },
        statusBlock);
}

void AuthenticationInteractorImpl::handleMAGSession(VoidBlock success, FailureBlock failure,
                                                    ShowStatusBlock showStatusBlock) {
    loadPrimaryAccountData(
        std::nullopt,
        [success] {
            if (success) success();
        },
        [failure](std::shared_ptr<ErrorEntity> error) {
            invalidate(veltro::AUTH_MAG);
            if (failure) failure(std::move(error));
        },
        showStatusBlock);
}

void AuthenticationInteractorImpl::loadPrimaryAccountData(std::optional<std::string> currentSubscriberId,
                                                          VoidBlock success, FailureBlock failure,
                                                          ShowStatusBlock showStatusBlock) {
    auto users = std::make_shared<UsersInteractor>();
    users->getPrimaryUser(
        [users, currentSubscriberId, success, failure, showStatusBlock](std::shared_ptr<UserEntity> user) {
            if (!user) {
                if (failure) failure(std::make_shared<ErrorEntity>(veltro::ErrorConstants::error_INTERNAL));
                return;
            }
            if (!SessionRepository::sharedInstance()->isLoggedIn() && user->deviceMDN) {
                veltro::MDNRepository::sharedInstance()->persistMDNSelection(*user->deviceMDN);
            }
            users->getPrimaryAccount(
                [user, currentSubscriberId, success, failure,
                 showStatusBlock](std::shared_ptr<AccountSecurityContexts> context) {
                    if (!context) {
                        if (failure) failure(std::make_shared<ErrorEntity>(veltro::ErrorConstants::error_INTERNAL));
                        return;
                    }
                    getAccountInfo(user, currentSubscriberId, context, success, failure, showStatusBlock);
                },
                failure, showStatusBlock);
        },
        failure, showStatusBlock);
}

void AuthenticationInteractorImpl::getAccountInfo(std::shared_ptr<UserEntity> userEntity,
                                                  std::optional<std::string> currentSubscriberId,
                                                  std::shared_ptr<AccountSecurityContexts> account, VoidBlock success,
                                                  FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto group = std::make_shared<platform::DispatchGroup>();
    auto work = std::make_shared<AccountInfoWork>();
    auto accounts = std::make_shared<AccountsInteractor>();
    auto lines = std::make_shared<SubscriberRepositoryImpl>();
    const std::string accountId = account->accountId;

    group->enter();
    accounts->getAccount(
        accountId,
        [group, work](std::shared_ptr<AccountEntity> record) {
            work->account = std::move(record);
            group->leave();
        },
        [group, work](std::shared_ptr<ErrorEntity> error) {
            work->accountFailure = std::move(error);
            group->leave();
        },
        showStatusBlock);

    group->enter();
    lines->getSubscribers(
        accountId,
        [group, work, lines, accountId, account, currentSubscriberId,
         showStatusBlock](SubscriberEntityList subscribers) {
            lines->getPrimarySubscriber(
                accountId,
                [group, work, subscribers, accountId, account,
                 currentSubscriberId](std::shared_ptr<SubscriberEntity> primary) {
                    if (!primary) {
                        work->linesFailure = std::make_shared<ErrorEntity>(veltro::ErrorConstants::error_INTERNAL);
                        group->leave();
                        return;
                    }
                    work->lineCount = static_cast<long long>(subscribers.size());
                    work->primaryLineId = primary->id;
                    work->chosenLineId = primary->id;
                    work->chosenItemId = primary->itemID;
                    // A signed-in user of the device session's own account keeps
                    // the line that was current before, while it is on the account.
                    auto sessions = SessionRepository::sharedInstance();
                    const auto magData = sessions->getMagAccountData();
                    if (account->role != veltro::AccountRoleType::device_user && sessions->isLoggedIn() && magData &&
                        magData->accountId() == accountId && currentSubscriberId && !currentSubscriberId->empty()) {
                        auto kept = std::find_if(subscribers.begin(), subscribers.end(), [&](const auto& line) {
                            return line && line->id == *currentSubscriberId;
                        });
                        if (kept != subscribers.end()) {
                            work->chosenLineId = (*kept)->id;
                            work->chosenItemId = (*kept)->itemID;
                        }
                    }
                    group->leave();
                },
                [group, work](std::shared_ptr<ErrorEntity> error) {
                    work->linesFailure = std::move(error);
                    group->leave();
                },
                showStatusBlock);
        },
        [group, work](std::shared_ptr<ErrorEntity> error) {
            work->linesFailure = std::move(error);
            group->leave();
        },
        showStatusBlock);

    group->notify(platform::DispatchQueue::main(), [work, accounts, lines, userEntity, account, success,
                                                     failure] {
        if (work->accountFailure) {
            if (failure) failure(work->accountFailure);
            return;
        }
        if (!work->account || work->account->accountStatus != AccountEntity::AccountStatus::open) {
            if (failure) {
                failure(std::make_shared<ErrorEntity>(veltro::ErrorConstants::error_EXTERNAL,
                                                      std::string(rawValue(veltro::GenericError::ACCOUNT_NOT_OPEN))));
            }
            return;
        }
        if (work->linesFailure) {
            if (failure) failure(work->linesFailure);
            return;
        }
        // The current line changes only once every check has passed: a load
        // that fails (an account not open, lines that did not load) leaves the
        // line that was current before, not a line of the refused account.
        lines->setCurrentSubscriberId(work->chosenLineId);
        lines->setCurrentSubscriberItemId(work->chosenItemId);

        veltro::AccountData data(account->accountId, work->primaryLineId, work->account->type,
                                 work->account->subType, work->lineCount, account->role, account->actualRole,
                                 userEntity->deviceMDN, userEntity->deviceMEID, account->isGovernmentAccount,
                                 work->account->creditClass);
        // A live chat started for another account is not this person's to see.
        ChatInteractorImpl chat;
        if (auto chatAccount = chat.chatAccountId(); chatAccount && *chatAccount != account->accountId) {
            chat.endChatSession();
        }
        auto sessions = SessionRepository::sharedInstance();
        if (sessions->isLoggedIn()) {
            sessions->setLoginAccountData(std::move(data));
        } else {
            sessions->setMagAccountData(std::move(data));
            XRKInteractorImpl().registerWithXRK();
        }
        if (success) success();
        SubmitQueue::sharedInstance()->startSubmitting();
    });
}

void AuthenticationInteractorImpl::logout() {
    auto signedOut = SessionRepository::sharedInstance()->getLoginAccountData();
    auto client = std::make_shared<veltro::OAuthInteractor>();
    client->signOut();
    // Reports saved under this user's sign-in leave with the user.
    if (signedOut) SubmitQueue::sharedInstance()->dropReportsSignedInFor(signedOut->accountId());
    resetSubscriberAndChat();
}

void AuthenticationInteractorImpl::resetSubscriberAndChat() {
    SubscribersInteractorImpl().resetToPrimarySubscriberId();
    ChatInteractorImpl chat;
    chat.dataPass([] {}, [](std::shared_ptr<ErrorEntity>) {});
    // The signed-out person's chat ends with the session: the next person
    // starts their own.
    chat.endChatSession();
}

} // namespace rizirara
