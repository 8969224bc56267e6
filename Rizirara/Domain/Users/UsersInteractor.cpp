#include "Rizirara/Domain/Users/UsersInteractor.hpp"

#include <utility>

#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Users/UsersRepositoryImpl.hpp"

namespace rizirara {

namespace {

// The repository lives on in the closures until they have run.
std::shared_ptr<UsersRepositoryImpl> makeRepository() { return std::make_shared<UsersRepositoryImpl>(); }

template <typename Success>
Success keepAlive(std::shared_ptr<UsersRepositoryImpl> repository, Success success) {
    return [repository = std::move(repository), success = std::move(success)](auto&&... values) {
        if (success) success(std::forward<decltype(values)>(values)...);
    };
}

FailureBlock keepAlive(std::shared_ptr<UsersRepositoryImpl> repository, FailureBlock failure) {
    return [repository = std::move(repository), failure = std::move(failure)](std::shared_ptr<ErrorEntity> error) {
        if (failure) failure(std::move(error));
    };
}

// A change for the user's id; a user without one fails and nothing is sent.
using Change = void (UsersRepositoryImpl::*)(std::shared_ptr<UserEntity>, const std::string&, VoidBlock, FailureBlock,
                                              ShowStatusBlock);
void sendChange(Change change, std::shared_ptr<UserEntity> user, VoidBlock success, FailureBlock failure,
                ShowStatusBlock showStatusBlock) {
    if (!user || !user->id) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    auto repository = makeRepository();
    const std::string userId = *user->id;
    ((*repository).*change)(std::move(user), userId, keepAlive(repository, std::move(success)),
                            keepAlive(repository, std::move(failure)), std::move(showStatusBlock));
}

} // namespace

void UsersInteractor::getUsers(UsersSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto repository = makeRepository();
    repository->getUsers(keepAlive(repository, std::move(success)), keepAlive(repository, std::move(failure)),
                         std::move(showStatusBlock));
}

void UsersInteractor::checkIsAAAOProfileExists(BoolSuccess success, FailureBlock failure,
                                               ShowStatusBlock showStatusBlock) {
    auto repository = makeRepository();
    repository->getUserProfileRole(
        keepAlive(repository, UserSuccess([success](std::shared_ptr<UserEntity> user) {
            if (success) success(user && (user->isAAExists || user->isAOExists));
        })),
        keepAlive(repository, std::move(failure)), std::move(showStatusBlock));
}

void UsersInteractor::getPrimaryUser(UserSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto repository = makeRepository();
    repository->getPrimaryUser(keepAlive(repository, std::move(success)), keepAlive(repository, std::move(failure)),
                               std::move(showStatusBlock));
}

void UsersInteractor::getPrimaryAccount(AccountSuccess success, FailureBlock failure,
                                        ShowStatusBlock showStatusBlock) {
    auto repository = makeRepository();
    repository->getPrimaryAccount(keepAlive(repository, std::move(success)),
                                  keepAlive(repository, std::move(failure)), std::move(showStatusBlock));
}

void UsersInteractor::getUserRole(RoleSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto repository = makeRepository();
    repository->getPrimaryAccount(
        keepAlive(repository, AccountSuccess([success](std::shared_ptr<AccountSecurityContexts> context) {
            if (success) success(context->role);
        })),
        keepAlive(repository, std::move(failure)), std::move(showStatusBlock));
}

void UsersInteractor::updateEmailID(std::shared_ptr<UserEntity> user, VoidBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) {
    sendChange(&UsersRepositoryImpl::updateEmailID, std::move(user), std::move(success), std::move(failure),
               std::move(showStatusBlock));
}

void UsersInteractor::updateUsername(std::shared_ptr<UserEntity> user, VoidBlock success, FailureBlock failure,
                                     ShowStatusBlock showStatusBlock) {
    sendChange(&UsersRepositoryImpl::updateUsername, std::move(user), std::move(success), std::move(failure),
               std::move(showStatusBlock));
}

void UsersInteractor::updatePassword(std::shared_ptr<UserEntity> user, VoidBlock success, FailureBlock failure,
                                     ShowStatusBlock showStatusBlock) {
    sendChange(&UsersRepositoryImpl::updatePassword, std::move(user), std::move(success), std::move(failure),
               std::move(showStatusBlock));
}

void UsersInteractor::isDeviceUserWithSupportedATST(DeviceUserSuccess success, FailureBlock failure,
                                                    ShowStatusBlock showStatusBlock) {
    auto repository = makeRepository();
    repository->getPrimaryAccount(
        keepAlive(repository, AccountSuccess([success](std::shared_ptr<AccountSecurityContexts> context) {
            if (success) {
                success({context->role == veltro::AccountRoleType::device_user, context->isSupportedATST});
            }
        })),
        keepAlive(repository, std::move(failure)), std::move(showStatusBlock));
}

std::shared_ptr<UserEntity> UsersInteractor::getMAGUserData() { return makeRepository()->getMAGUserData(); }

} // namespace rizirara
