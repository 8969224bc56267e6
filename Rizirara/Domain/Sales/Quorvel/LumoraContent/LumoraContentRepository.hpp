/*
 * Declares the source of the page texts, which hands the decoded entity to the success callback as
 * a shared pointer, or an error to the failure callback.
 */
#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentEntity.hpp"

namespace rizirara {

class LumoraContentRepository {
public:
    using ContentBlock = std::function<void(std::shared_ptr<LumoraContentEntity>)>;

    virtual ~LumoraContentRepository() = default;
    virtual void getAEMContent(ContentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
