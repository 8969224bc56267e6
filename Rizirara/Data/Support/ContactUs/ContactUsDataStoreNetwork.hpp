#pragma once

#include <memory>

#include "Rizirara/Data/Support/ContactUs/ContactUsDataStore.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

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
    // The click-to-call-back request for the line `ptn` and the customer's
    // name. It builds the request only and does not send it:
    // `submitCallback` sends it itself,
    // right where the name look-up answers, so the one sending path stays in
    // the one operation that callers reach.
    static std::shared_ptr<veltro::ConnectionRequest> callbackRequest(const std::string& ptn,
                                                                      const std::string& customerName,
                                                                      const std::string& intent,
                                                                      const std::optional<std::string>& callbackNumber);
    static void getCustomerName(const std::string& ptn, std::function<void(std::optional<std::string>)> done,
                                ShowStatusBlock showStatusBlock);
};

} // namespace rizirara
