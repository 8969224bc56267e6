#pragma once

#include <memory>
#include <string>

#include "Rizirara/Domain/Usage/UsageLandingRepository.hpp"

namespace rizirara {

// The usage of the line on display (the current line, else the account's
// primary line) and the labels of the usage screens.
class UsageLandingInteractor {
public:
    using UsageBlock = UsageLandingRepository::UsageBlock;

    UsageLandingInteractor();
    explicit UsageLandingInteractor(std::shared_ptr<UsageLandingRepository> usageRepository);
    virtual ~UsageLandingInteractor() = default;

    // Exactly one of `success` and `failure`, unless the status block never
    // runs the work it is handed.
    virtual void getUsage(UsageBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock);
    // "G", "H" and "K" give the localised GB, MB and KB labels; every other
    // code (also "M" and lower case) gives empty text.
    virtual std::string whatUnitOfMeasure(const std::string& unitCode) const;
    // The localised section title of a bucket key ("talk", "text", "data",
    // "push to talk", "mobile hotspot"); empty text for any other key.
    virtual std::string titleForCategory(const std::string& key) const;

    const std::shared_ptr<UsageLandingRepository> usageRepository;
};

} // namespace rizirara
