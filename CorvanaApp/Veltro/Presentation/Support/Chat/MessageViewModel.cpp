/*
 * Builds a conversation line and tells whether it holds a form: a static one by a marker in the
 * shown text, a dynamic one by parsing the raw text. Nothing is cached, so the answers follow the
 * public fields as they change.
 */
#include "CorvanaApp/Veltro/Presentation/Support/Chat/MessageViewModel.hpp"

#include "Rizirara/Domain/Chat/Entities/ChatConstants.hpp"
#include "Rizirara/Domain/Chat/Entities/DynamicMessageText.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace veltro {

MessageViewModel::MessageViewModel(std::optional<std::string> msgText, bool self)
    : displayText(std::move(msgText)), isSelfMsg(self) {}

std::shared_ptr<MessageViewModel> MessageViewModel::make(std::optional<std::string> msgText, bool self) {
    return std::make_shared<MessageViewModel>(std::move(msgText), self);
}

bool MessageViewModel::isStaticForm() const {
    return displayText && displayText->find(rizirara::ChatConstants::FormKeys::DATA_AUTOMATON_ID) != std::string::npos;
}

// The whole message must parse, which is stricter than the id check in getFormType, and the parse
// is repeated on each call.
bool MessageViewModel::isDynamicForm() const {
    return BaseEntity::parse<rizirara::DynamicMessageText>(rawText.value_or("")) != nullptr;
}

} // namespace veltro
