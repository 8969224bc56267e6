#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace rizirara {

// The account's current security question with its answer.
class QuestionEntity {
public:
    QuestionEntity(std::string type, std::string content, std::string answer);
    virtual ~QuestionEntity() = default;

    // Needs "type", "content" and "answer", each a string; nothing otherwise.
    static std::shared_ptr<QuestionEntity> fromData(const nlohmann::json& data);

    std::string type;
    std::string content;
    std::string answer;
};

} // namespace rizirara
