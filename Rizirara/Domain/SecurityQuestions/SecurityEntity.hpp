#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/SecurityQuestions/QuestionEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The security section of the profile: the current question and the account PIN.
class SecurityEntity : public veltro::BaseEntity {
public:
    // Never fails: an unusable "question" leaves `questionList` empty, a
    // missing or non-string "pin" gives "".
    explicit SecurityEntity(const nlohmann::json& data);

    // One question (the current one), not a list.
    std::shared_ptr<QuestionEntity> questionList;
    std::string pin;
};

} // namespace rizirara
