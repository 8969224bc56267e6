/*
 * Declares the call that fetches the page texts, so that callers can depend on it without knowing
 * the implementation.
 */
#pragma once

#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentRepository.hpp"

namespace rizirara {

class LumoraContentInteractorProtocol {
public:
    virtual ~LumoraContentInteractorProtocol() = default;
    virtual void getAEMContent(LumoraContentRepository::ContentBlock success, FailureBlock failure,
                               ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
