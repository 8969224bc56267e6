/*
 * Wraps a status string in a one-key JSON object and passes it to the chat interactor; the outcome
 * goes to the callbacks here, not to the caller.
 */
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatUtil.hpp"

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Error/ErrorPresenter.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

void ChatUtil::sendChatWindowStatus(const std::string& status) {
    // The double braces matter: a list holding one string-keyed pair becomes an object, while a
    // single pair of braces would give a two-element array.
    sendStatusToAgent(nlohmann::json{{"ChatWindowStatus", status}});
}

void ChatUtil::sendLoginStatusToAgent(const std::string& status) {
    if (!rizirara::ChatInteractorImpl().isChatSessionAlive()) return;
    sendStatusToAgent(nlohmann::json{{"loginStatus", status}});
}

void ChatUtil::sendStatusToAgent(const nlohmann::json& params) {
    rizirara::ChatInteractorImpl().dataPassToAgent(
        params, [] { showDebugMessage("sendStatusToAgent Success "); },
        [](std::shared_ptr<ErrorEntity> error) {
            // A failure that comes without an error object is dropped silently.
            if (error) ErrorPresenter::make(error)->show(ErrorDisplayType::log, nullptr);
        });
}

} // namespace veltro
