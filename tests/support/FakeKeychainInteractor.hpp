#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Keychain/KeychainInteractor.hpp"

namespace veltro::testing {

// A keychain interactor over a map, answering as the keychain does: a held
// token later on the main queue, an empty text for a missing item before
// getToken returns. With `hold` set, reads wait for answer() or fail().
// Records every read and removal. Use from the main thread.
class FakeKeychainInteractor final : public KeychainInteractor {
public:
    void getToken(const std::string& type, TokenSuccess success, Failure failure) override {
        reads.push_back(type);
        if (hold) {
            heldSuccess_ = std::move(success);
            heldFailure_ = std::move(failure);
            return;
        }
        auto found = tokens.find(type);
        if (found == tokens.end()) {
            if (success) success(std::string());
            return;
        }
        platform::DispatchQueue::main()->async([success = std::move(success), token = found->second] {
            if (success) success(token);
        });
    }

    void saveToken(const std::string& token, const std::string& type, platform::TimePoint,
                   std::optional<bool>, SaveSuccess success, Failure) override {
        tokens[type] = token;
        platform::DispatchQueue::main()->async([success = std::move(success)] {
            if (success) success();
        });
    }

    void removeTokenItem(const std::string& type) override {
        removed.push_back(type);
        tokens.erase(type);
    }

    // Answers the held read later on the main queue.
    void answer(std::optional<std::string> token) {
        platform::DispatchQueue::main()->async([success = heldSuccess_, token = std::move(token)] {
            if (success) success(token);
        });
    }

    void fail(std::shared_ptr<ErrorEntity> error) {
        platform::DispatchQueue::main()->async([failure = heldFailure_, error = std::move(error)] {
            if (failure) failure(error);
        });
    }

    bool hold = false;
    std::map<std::string, std::string> tokens;
    std::vector<std::string> reads;
    std::vector<std::string> removed;

private:
    TokenSuccess heldSuccess_;
    Failure heldFailure_;
};

} // namespace veltro::testing
