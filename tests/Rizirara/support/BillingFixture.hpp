#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/System/Console.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {

// The one outcome of a domain call: how often it answered, its value or its error.
template <typename T = bool>
struct Outcome {
    int calls = 0;
    std::optional<T> value;
    std::shared_ptr<ErrorEntity> error;

    std::string code() const { return error && error->code ? *error->code : std::string(); }
    std::optional<veltro::ErrorConstants> category() const {
        return error ? std::optional(error->errorConstant) : std::nullopt;
    }
};

template <typename T>
std::function<void(T)> succeedInto(const std::shared_ptr<Outcome<T>>& outcome) {
    return [outcome](T value) {
        ++outcome->calls;
        outcome->value = std::move(value);
    };
}

inline VoidBlock doneInto(const std::shared_ptr<Outcome<bool>>& outcome) {
    return [outcome] {
        ++outcome->calls;
        outcome->value = true;
    };
}

template <typename T>
FailureBlock failInto(const std::shared_ptr<Outcome<T>>& outcome) {
    return [outcome](std::shared_ptr<ErrorEntity> error) {
        ++outcome->calls;
        outcome->error = std::move(error);
    };
}

// The device session on account 100000001 (an owner, not a government
// account) with line SUB-1 current, over a scripted gateway.
class BillingFixture : public DomainTest {
protected:
    static constexpr const char* kAccount = "100000001";
    static constexpr const char* kOtherAccount = "100000004";
    static constexpr const char* kLine = "SUB-1";

    void SetUp() override {
        DomainTest::SetUp();
        useAccount(kAccount);
        SubscriberRepositoryImpl().setCurrentSubscriberId(kLine);
    }

    static void useAccount(const std::string& accountId,
                           veltro::AccountRoleType role = veltro::AccountRoleType::account_owner,
                           std::optional<bool> government = false) {
        veltro::SessionRepository::sharedInstance()->setMagAccountData(
            veltro::AccountData(accountId, std::string(kLine), "I", "R", 2, role, role, std::string("5555550100"),
                                std::nullopt, government, std::string("A")));
    }

    // Requests sent to the URL (any method), oldest first.
    std::vector<platform::HttpRequest> requestsTo(const std::string& url) const {
        std::vector<platform::HttpRequest> found;
        for (const auto& request : fake->requests()) {
            if (request.url == url) found.push_back(request);
        }
        return found;
    }
    static nlohmann::json bodyOf(const platform::HttpRequest& request) {
        return nlohmann::json::parse(request.body.value_or(""), nullptr, false);
    }

    // The console lines the work writes with the QA log on (the request and
    // answer banners among them); the modes are put back as they were.
    static std::vector<std::string> debugLinesOf(const std::function<void()>& work) {
        const auto common = veltro::VeltroCommon::shared();
        const bool wasQA = common->isQAMode();
        const bool wasDebug = common->isDebugMode();
        common->setIsQAMode(true);
        common->setIsDebugMode(true);
        std::vector<std::string> lines;
        platform::Console::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
        work();
        platform::Console::setSink(nullptr);
        common->setIsQAMode(wasQA);
        common->setIsDebugMode(wasDebug);
        return lines;
    }
};

} // namespace rizirara::testing
