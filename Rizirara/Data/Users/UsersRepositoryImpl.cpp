#include "Rizirara/Data/Users/UsersRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Profile/ProfileCache.hpp"
#include "Rizirara/Data/Users/UsersDataStoreNetwork.hpp"

namespace rizirara {

using veltro::CacheNames;

UsersRepositoryImpl::UsersRepositoryImpl()
    : UsersRepositoryImpl([] { return std::make_shared<UsersDataStoreNetwork>(); }) {}

UsersRepositoryImpl::UsersRepositoryImpl(DataStoreKind dataStore) : dataStore(std::move(dataStore)) {}

void UsersRepositoryImpl::getPrimaryAccount(AccountSuccess success, FailureBlock failure,
                                            ShowStatusBlock showStatusBlock) {
    getUsers(
        [success, failure](std::shared_ptr<UserEntityList> list) {
            auto user = list ? list->primaryUser() : nullptr;
            if (!user || user->accountSecurityContextList.empty()) {
                if (failure) failure(RepositoryErrors::internal());
                return;
            }
            auto chosen = user->accountSecurityContextList.front();
            for (const auto& context : user->accountSecurityContextList) {
                if (context && context->primary) {
                    chosen = context;
                    break;
                }
            }
            if (success) success(chosen);
        },
        failure, std::move(showStatusBlock));
}

void UsersRepositoryImpl::getUserProfileRole(UserSuccess success, FailureBlock failure,
                                             ShowStatusBlock showStatusBlock) {
    CachedGatewayRead<std::shared_ptr<UserEntity>> read;
    read.name = CacheNames::userRole;
    read.function = "getUserProfileRole(_:failure:showStatusBlock:)";
    read.decode = [](const std::string& body) -> std::optional<std::shared_ptr<UserEntity>> {
        auto list = UserEntityList::parse(body);
        if (!list || !list->primaryUser()) {
            return std::nullopt;
        }
        return list->primaryUser();
    };
    read.send = [kind = dataStore](auto onSuccess, auto onFailure) {
        kind()->getUserProfileRole(std::move(onSuccess), std::move(onFailure));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void UsersRepositoryImpl::getPrimaryUser(UserSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    getUsers(
        [success, failure](std::shared_ptr<UserEntityList> list) {
            auto user = list ? list->primaryUser() : nullptr;
            if (!user) {
                if (failure) failure(RepositoryErrors::internal());
                return;
            }
            if (success) success(user);
        },
        failure, std::move(showStatusBlock));
}

void UsersRepositoryImpl::getUsers(UsersSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    CachedGatewayRead<std::shared_ptr<UserEntityList>> read;
    read.name = CacheNames::allUsers;
    read.function = "getUsers(_:failure:showStatusBlock:)";
    read.decode = [](const std::string& body) -> std::optional<std::shared_ptr<UserEntityList>> {
        if (auto list = UserEntityList::parse(body)) {
            return list;
        }
        return std::nullopt;
    };
    read.send = [kind = dataStore](auto onSuccess, auto onFailure) {
        kind()->getUsers(std::move(onSuccess), std::move(onFailure));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void UsersRepositoryImpl::updateEmailID(std::shared_ptr<UserEntity> user, const std::string& userId,
                                        VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    change([](UsersDataStore& store, auto u, const std::string& id, auto s, auto f) {
        store.updateEmailID(std::move(u), id, std::move(s), std::move(f));
    }, std::move(user), userId, std::move(success), std::move(failure), std::move(showStatusBlock));
}

void UsersRepositoryImpl::updateUsername(std::shared_ptr<UserEntity> user, const std::string& userId,
                                         VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    change([](UsersDataStore& store, auto u, const std::string& id, auto s, auto f) {
        store.updateUsername(std::move(u), id, std::move(s), std::move(f));
    }, std::move(user), userId, std::move(success), std::move(failure), std::move(showStatusBlock));
}

void UsersRepositoryImpl::updatePassword(std::shared_ptr<UserEntity> user, const std::string& userId,
                                         VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    change([](UsersDataStore& store, auto u, const std::string& id, auto s, auto f) {
        store.updatePassword(std::move(u), id, std::move(s), std::move(f));
    }, std::move(user), userId, std::move(success), std::move(failure), std::move(showStatusBlock));
}

void UsersRepositoryImpl::change(Change send, std::shared_ptr<UserEntity> user, const std::string& userId,
                                 VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // Without a user id the request would address the users collection itself.
    if (userId.empty() || !user) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    GatewayWrite::runSignedIn(
        [kind = dataStore, send = std::move(send), user = std::move(user), userId](auto onSuccess, auto onFailure) {
            send(*kind(), user, userId, std::move(onSuccess), std::move(onFailure));
        },
        [success](std::shared_ptr<veltro::ConnectionResponse>) {
            GatewayCache::clear(CacheNames::allUsers, "");
            // Every line's cached profile carries the user's old data.
            ProfileCache::clearAll();
            if (success) success();
        },
        std::move(failure), showStatusBlock);
}

std::shared_ptr<UserEntity> UsersRepositoryImpl::getMAGUserData() {
    auto body = GatewayCache::loadIncludingExpired(CacheNames::allUsers, "", std::string("MAG"));
    if (!body) {
        return nullptr;
    }
    auto list = UserEntityList::parse(*body);
    return list ? list->primaryUser() : nullptr;
}

} // namespace rizirara
