/*
 * Declares the network side of the contact-us store, whose methods answer through callbacks and
 * keep no fields between calls. The public submitCallback chains the two private helpers: the name
 * look-up runs first and its result goes into the request.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Rizirara/Data/Support/ContactUs/ContactUsDataStore.hpp"

namespace rizirara {

class ContactUsDataStoreNetwork : public ContactUsDataStore {
public:
    void isEarlyLifeUser(Raw success, RawFailure failure) override;
    void getPTN(std::function<void(std::string)> success, FailureBlock failure,
                ShowStatusBlock showStatusBlock) override;
    void submitCallback(const std::string& ptn, const std::string& intent, std::optional<std::string> callbackNumber,
                        std::function<void(bool)> success, RawFailure failure,
                        ShowStatusBlock showStatusBlock) override;
    void getReasons(const std::string& language, Raw success, RawFailure failure) override;

private:
    // Builds the click-to-call-back request for the line `ptn` and the
    // customer's name, and sends it.
    static void createRequestAndSubmit(const std::string& ptn, const std::string& customerName,
                                       const std::string& intent, const std::optional<std::string>& callbackNumber,
                                       std::function<void(bool)> success, RawFailure failure);
    // Static like createRequestAndSubmit, so neither needs the object: the callback that links
    // them captures no this and can run after the store is gone.
    static void getCustomerName(const std::string& ptn, std::function<void(std::optional<std::string>)> done,
                                ShowStatusBlock showStatusBlock);
};

} // namespace rizirara
