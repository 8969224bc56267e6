#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace rizirara {

// The catalogue of security questions a user may choose from, in answer order.
class QuestionListEntity {
public:
    struct Keys {
        static constexpr const char* QUESTION_CODE = "questionCode";
        static constexpr const char* QUESTION_CONTENT = "questionContent";
    };

    // One offered question; a value that is not a string is absent.
    struct Question {
        Question() = default;
        explicit Question(const nlohmann::json& dictionary);

        std::optional<std::string> questionCode;
        std::optional<std::string> questionContent;
    };

    // One question per element, in order (the elements are JSON objects).
    explicit QuestionListEntity(const std::vector<nlohmann::json>& dictionary);
    virtual ~QuestionListEntity() = default;

    // The catalogue answer: a top-level array of objects, else nothing.
    static std::shared_ptr<QuestionListEntity> parse(const std::string& data);

    std::optional<std::vector<Question>> questions;
};

} // namespace rizirara
