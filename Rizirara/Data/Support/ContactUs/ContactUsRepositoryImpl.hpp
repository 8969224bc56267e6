#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Support/ContactUs/ContactUsDataStore.hpp"
#include "Rizirara/Domain/Support/ContactUs/ContactUsRepository.hpp"

namespace rizirara {

// Caches the call-back reasons on disk per language (the copy answers, also
// expired, when the download fails or does not read), reads the early-life flag of the users answer
// and maps failures to ErrorEntity values.
class ContactUsRepositoryImpl : public ContactUsRepository {
public:
    ContactUsRepositoryImpl();
    explicit ContactUsRepositoryImpl(std::shared_ptr<ContactUsDataStore> contactUsDataStore);

    void isEarlyLifeUser(BoolBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getPTN(TextBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void submitCallback(const std::string& ptn, const std::string& intent, std::optional<std::string> callbackNumber,
                        BoolBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getReasons(const std::string& language, ReasonsBlock success, FailureBlock failure,
                    ShowStatusBlock showStatusBlock) override;

    // The answer's bytes as a list of JSON objects; none when they are not
    // JSON or their top level is not a list of objects.
    static std::optional<std::vector<nlohmann::json>> getJSONDict(const std::string& data);

    const std::shared_ptr<ContactUsDataStore> contactUsDataStore;
};

} // namespace rizirara
