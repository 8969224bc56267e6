#include "Rizirara/Domain/Configuration/ConfigurationInteractorImpl.hpp"

#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "VeltroCommon/Data/Configuration/ConfigurationRepositoryImpl.hpp"

namespace rizirara {

std::mutex& ConfigurationInteractorImpl::tableMutex() {
    static std::mutex* mutex = new std::mutex();
    return *mutex;
}

nlohmann::json& ConfigurationInteractorImpl::table() {
    static nlohmann::json* strings = new nlohmann::json(nlohmann::json::object());
    return *strings;
}

nlohmann::json ConfigurationInteractorImpl::stringDict() {
    std::lock_guard lock(tableMutex());
    return table();
}

void ConfigurationInteractorImpl::getData(VoidBlock success, FailureBlock failure, ShowStatusBlock) {
    auto repository = std::make_shared<veltro::ConfigurationRepositoryImpl>();
    repository->getData(
        [repository, success](const nlohmann::json& document) {
            {
                std::lock_guard lock(tableMutex());
                table() = document;
            }
            if (success) success();
        },
        [repository, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); },
        [](std::function<void()> work) { work(); });
}

std::optional<std::string> ConfigurationInteractorImpl::getString(const std::string& key) {
    std::lock_guard lock(tableMutex());
    const auto& strings = table();
    if (!strings.is_object()) return std::nullopt;
    auto found = strings.find(key);
    if (found == strings.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

} // namespace rizirara
