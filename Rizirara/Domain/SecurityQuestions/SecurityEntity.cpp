#include "Rizirara/Domain/SecurityQuestions/SecurityEntity.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

SecurityEntity::SecurityEntity(const nlohmann::json& data) {
    if (!data.is_object()) {
        return;
    }
    auto question = data.find("question");
    if (question != data.end() && question->is_object()) {
        questionList = QuestionEntity::fromData(*question);
    }
    auto found = data.find("pin");
    if (found != data.end() && found->is_string()) {
        pin = found->get<std::string>();
    }
}

} // namespace rizirara
