#pragma once

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Platform/System/Crypto.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/HMAC/MuleHMACAuthentication.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"
#include "tests/Sandbox/SandboxServerFixture.hpp"

namespace sandboxtest {

// Account 100000001 over the shipped fixtures, as its device session
// (MDN 5555550100, owner1's phone) sees it.
class AccountRoutesFixture : public SandboxServerFixture {
protected:
    using json = nlohmann::json;

    void SetUp() override {
        SandboxServerFixture::SetUp();
        options.fixturesDir = sandbox::SandboxOptions::defaultFixturesDir();
    }

    // A cart's body of one package ("UPG", "GROSS_ADD") of one device, the
    // item on the contract given, with what else its sub-package holds.
    static json onePackage(const char* type, const std::string& itemId, const std::string& contractId,
                           const json& more = json::object()) {
        json subpackage = {{"device",
                            {{"itemID", itemId}, {"contractInfo", {{"contractId", contractId}}}, {"offerGroupInfo", json::object()}}}};
        for (const auto& [key, value] : more.items()) subpackage[key] = value;
        json package = {{"packageType", type}, {"packageSource", "XQN"}, {"subpackages", json::array({subpackage})}};
        return {{"packages", json::array({package})}};
    }

    std::string token() {
        if (token_.empty()) token_ = magToken("5555550100");
        return token_;
    }
    // From now on the requests carry owner1's sign-in in place of the device session.
    void signInAsOwner() { token_ = login("owner1", "test-owner1-pass").value("access_token", ""); }

    // A signed request of any method, as the client sends it (the signature
    // covers the method), with any further headers.
    httplib::Result send(const std::string& method, const std::string& target, const std::string& body = "",
                         const httplib::Headers& extra = {}) {
        // (The system's name server header defines DELETE as a macro.)
        const veltro::HttpMethod wireMethod =
            veltro::fromRawValue<veltro::HttpMethod>(std::string_view(method)).value_or(veltro::HttpMethod::GET);
        veltro::ConnectionRequest request("http://127.0.0.1:1" + target, wireMethod);
        auto headers = gatewayHeaders("GET", target, body, token(), keys());
        auto& h = request.requestCustomHeaders;
        for (const auto& [name, value] : headers) h[name] = value;
        h["Content-Type"] = "application/json";
        h.erase("authorization");
        for (const auto& [name, value] : extra) {
            h[name] = value;
            headers.erase(name);  // in place of the client's own (its locale)
            headers.emplace(name, value);
        }
        const std::string canonical = veltro::MuleHMACAuthentication().getVLWS1Signature(request);
        headers.erase("authorization");
        headers.emplace("authorization", "VLWS1 " + keys().apiKeyName + "1:" +
                                             platform::base64Encode(platform::hmacSha1(keys().keyedHashKey, canonical)));
        if (method == "GET") return client().Get(target.c_str(), headers);
        headers.erase("Content-Type");
        if (method == "PUT") return client().Put(target.c_str(), headers, body, "application/json");
        if (method == "DELETE") return client().Delete(target.c_str(), headers, body, "application/json");
        return client().Post(target.c_str(), headers, body, "application/json");
    }

    // The answer's JSON, expecting `status`.
    json answer(const std::string& method, const std::string& target, int status, const std::string& body = "",
                const httplib::Headers& extra = {}) {
        auto res = send(method, target, body, extra);
        EXPECT_TRUE(res);
        if (!res) return json();
        EXPECT_EQ(res->status, status) << method << " " << target << ": " << res->body;
        return json::parse(res->body, nullptr, false);
    }

    // A new Sandbox of the same fixtures, signed in afresh.
    void freshWorld() {
        restartServer();
        token_.clear();
    }

    static std::string errorCodeOf(const json& body) { return body["errors"][0]["code"].get<std::string>(); }

    std::string token_;
};

} // namespace sandboxtest
