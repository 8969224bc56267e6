/*
 * Supplies what the Sandbox tests share: a small fixture folder on disk, a fixed set of keys,
 * signed gateway headers and a reader for error codes. The folder and keys go into a server's
 * options, and the headers are then signed with the keys that server reports. Signing runs in a
 * fixed order: the headers are filled in, the canonical string is made from them, and the
 * signature is added last.
 */
#pragma once

#include "Platform/Net/HttpLibrary.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/System/Crypto.hpp"
#include "Sandbox/SandboxKeys.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/HMAC/MuleHMACAuthentication.hpp"

namespace sandboxtest {

inline void writeFile(const std::filesystem::path& file, const std::string& text) {
    // The parent folders are made first, because opening a file in a missing folder fails without
    // an exception and the text would be lost.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A small fixture folder: two accounts, four users, three devices, one gateway
// document per account and a configuration document in both languages.
inline std::filesystem::path writeTinyFixtures() {
    const char* home = std::getenv("VELTRO_HOME");
    // The folder has a fixed name and is not emptied: files written here are replaced on each
    // call, while extra ones from an earlier test stay.
    const std::filesystem::path root = std::filesystem::path(home ? home : "/tmp") / "sandbox-fixtures";
    // The users cover a normal sign-in, one whose tfaStatus is "failure" and a locked one that
    // shares A1 with the first. The last device has empty account and user ids.
    writeFile(root / "accounts.json", R"({
      "accounts": [{"accountId": "A1", "status": "O", "government": false},
                   {"accountId": "A2", "status": "C", "government": true}],
      "users": [
        {"userId": "u1", "username": "owner", "password": "pw-owner", "locked": false, "tfaStatus": "success",
         "accountIds": ["A1"], "primaryAccountId": "A1"},
        {"userId": "u2", "username": "other", "password": "pw-other", "locked": false, "tfaStatus": "failure",
         "accountIds": ["A2"], "primaryAccountId": "A2"},
        {"userId": "u3", "username": "locked", "password": "pw-locked", "locked": true, "tfaStatus": "success",
         "accountIds": ["A1"], "primaryAccountId": "A1"}],
      "devices": [
        {"mdn": "5550000001", "accountId": "A1", "userId": "u1", "carrier": "veltro"},
        {"mdn": "5550000002", "accountId": "A2", "userId": "u2", "carrier": "veltro"},
        {"mdn": "5550000009", "accountId": "", "userId": "", "carrier": "other"}]
    })");
    for (const char* account : {"A1", "A2"}) {
        for (const char* name : {"account", "subscriptions"}) {
            // Each document holds its own name and account, so a test can tell from an answer
            // which file it came from.
            writeFile(root / "gateway" / "accounts" / account / (std::string(name) + ".json"),
                      nlohmann::json{{"document", name}, {"accountId", account}}.dump());
        }
        // The users answer is a list; the caller's own user comes first. One
        // stored user carries its password, which no answer may show.
        const bool first = std::string(account) == "A1";
        // For A1 the file lists u3 before u1, so an answer to u1 with its own user first has to be
        // reordered, not just copied.
        writeFile(root / "gateway" / "accounts" / account / "users.json",
                  (first ? nlohmann::json::array({{{"id", "u3"}, {"document", "users"}, {"accountId", account}},
                                                  {{"id", "u1"},
                                                   {"document", "users"},
                                                   {"accountId", account},
                                                   {"password", "pw-owner"}}})
                         : nlohmann::json::array({{{"id", "u2"}, {"document", "users"}, {"accountId", account}}}))
                      .dump());
    }
    writeFile(root / "content/en/content/app/i18n/veltro/ios/config/en_us.json",
              R"({"version_num": "1.0.0", "language": "en"})");
    writeFile(root / "content/es/content/app/i18n/veltro/ios/config/es_us.json",
              R"({"version_num": "1.0.0", "language": "es"})");
    writeFile(root / "content/en/content/app/i18n/veltro/ios/en_us.json", R"({"hello": "Hello"})");
    // The strings document is called en_us.json on both sites; only the folder, en or es, decides
    // between "Hello" and "Hola".
    writeFile(root / "content/es/content/app/i18n/veltro/ios/en_us.json", R"({"hello": "Hola"})");
    return root;
}

inline sandbox::SandboxKeys testKeys() {
    sandbox::SandboxKeys keys;
    keys.apiKeyName = "TESTKEYNAME";
    // The length is given because the key has a zero byte inside: read as a C string it would end
    // after 12 of its 14 bytes.
    keys.keyedHashKey = std::string("\x01\x02key-record\x00\xff", 14);
    keys.loginClientKey = "login-client";
    keys.magClientKey = "mag-client";
    keys.biometricsClientKey = "bio-client";
    return keys;
}

// The gateway header set a client sends, signed the way the client signs:
// VeltroCommon's canonical string, HMAC-SHA1 under the key record.
inline httplib::Headers gatewayHeaders(const std::string& method, const std::string& target,
                                       const std::string& body, const std::optional<std::string>& token,
                                       const sandbox::SandboxKeys& keys, const std::string& locale = "en_us") {
    // This request is only built to be signed and is not sent; the prefix turns the target into a
    // complete URL.
    veltro::ConnectionRequest request("http://127.0.0.1:1" + target,
                                      method == "POST" ? veltro::HttpMethod::POST : veltro::HttpMethod::GET);
    // A reference, so the headers set below land in the request that is signed.
    auto& h = request.requestCustomHeaders;
    if (token) h["access_token"] = *token;
    h["ApplicationId"] = "DEVU";
    h["ApplicationUserId"] = "DEVU";
    h["MessageId"] = "VENDOR-1";
    h["EnterpriseMessageId"] = "DEVUVENDOR-1";
    h["MessageDateTimeStamp"] = "2019-02-12T19:33:20Z";
    h["conversationid"] = "VENDOR-1";
    h["ConsumerId"] = "Mobile";
    h["locale"] = locale;
    h["Content-Type"] = "application/json";
    // An empty body is hashed as "{}", so a GET signed with "" carries the MD5 of those two
    // characters.
    h["Content-MD5"] = platform::hex(platform::md5(body.empty() ? "{}" : body));
    // Runs after the other headers are set and before authorization, which holds the result. A
    // header changed below this line would not be reflected in the signature.
    const std::string canonical = veltro::MuleHMACAuthentication().getVLWS1Signature(request);
    const std::string signature = platform::base64Encode(platform::hmacSha1(keys.keyedHashKey, canonical));
    // With the test keys the value begins "VLWS1 TESTKEYNAME1:", the "1" being added to the key
    // name here.
    h["authorization"] = "VLWS1 " + keys.apiKeyName + "1:" + signature;

    httplib::Headers headers;
    // Content-Type is dropped for a POST only now, after signing, so the request was signed with
    // it in place; a GET still sends it.
    for (const auto& [name, value] : h.items()) {
        // The POST body's content type travels as the client library's own header.
        if (method == "POST" && name == "Content-Type") continue;
        headers.emplace(name, value.get<std::string>());
    }
    return headers;
}

// Gives the code of the first error in a body, or nothing when the body is not JSON, is not an
// object or has no filled "errors" array.
inline std::optional<std::string> errorCode(const std::string& body) {
    auto json = nlohmann::json::parse(body, nullptr, false);
    // The order matters: each check makes the next one valid, and a body that failed to parse
    // already stops at is_object.
    if (!json.is_object() || !json.contains("errors") || !json["errors"].is_array() || json["errors"].empty()) {
        return std::nullopt;
    }
    // An error object without a code gives an empty text, which differs from the nullopt above.
    return json["errors"][0].value("code", std::string());
}

} // namespace sandboxtest
