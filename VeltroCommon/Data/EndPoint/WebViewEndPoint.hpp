#pragma once

#include <string>
#include <vector>

#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"

namespace veltro {

// Pages of the in-app web view. Their links are remote-configuration values,
// read afresh on every call; some are paths under the Webview base link, the
// others complete links.
class WebViewEndPoint final : public EndPointProtocol {
public:
    enum class Case {
        veltroSearch,
        veltro,
        viewMyBill,
        accountRegister,
        accountForgotUsername,
        accountForgotPassword,
        supportAccountBilling,
        supportConnectivity,
        supportDevice,
        supportInternational,
        shop,
        privacyPolicy,
        zuvaLeaseFAQs,
        salesTermsUrl,
    };

    // The search page; the text is percent-encoded into the configured template.
    static WebViewEndPoint veltroSearch(std::string searchText);
    // The public web site: the Webview base link itself.
    static WebViewEndPoint veltro();
    static WebViewEndPoint viewMyBill();
    static WebViewEndPoint accountRegister();
    static WebViewEndPoint accountForgotUsername();
    static WebViewEndPoint accountForgotPassword();
    static WebViewEndPoint supportAccountBilling();
    static WebViewEndPoint supportConnectivity();
    static WebViewEndPoint supportDevice();
    static WebViewEndPoint supportInternational();
    static WebViewEndPoint shop();
    static WebViewEndPoint privacyPolicy();
    static WebViewEndPoint zuvaLeaseFAQs();
    static WebViewEndPoint salesTermsUrl();

    Case endpointCase() const { return case_; }
    std::string endpointString() const override;
    HttpMethod method() const override;

private:
    WebViewEndPoint(Case c, std::vector<std::string> values);
    Case case_;
    std::vector<std::string> values_;
};

} // namespace veltro
