/*
 * Wires the account billing routes to the "billing" document through one shared BillingLedger, and
 * the address validation route straight to the server. Reads answer one member of that document. A
 * write first checks the body's shape, then moves lines in the "subscriptions" document where an
 * address asks for it, then edits the billing document inside BillingLedger::change. The two
 * address routes share moveByKind, so its verdict on unknown lines decides between their plain and
 * 207 answers. Validation stores nothing: it tries the fixture's answers first and falls back to
 * rules on the text.
 */
#include <cctype>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/BillingLedger.hpp"
#include "Sandbox/JsonFields.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

// The bill's figures and the account's contact for it: financial status,
// billing contact (changed, as the lines' addresses are, by a person signed
// in only; a change answers 207 while the billing document's switch
// "partialAddressChange" is on; its address's "addressUpdateType" moves every
// line ("A"), the listed "subscribers" ("M") or none ("O", also when absent),
// and moving lines answers 207 when a line is not on the account), address
// validation with suggestions (particular street lines answer as
// gateway/address-validations.json says), and the
// paperless-billing settings.
namespace sandbox {

namespace {

using nlohmann::json;

// Checks shape only, not content. It has to pass before isWellFormed, standardized or
// cannedValidation run, because they read these fields with get<std::string>(), which throws on
// any other type.
bool isAddress(const json& address) {
    return address.is_object() && isText(address, "address1") && isText(address, "city") &&
           isText(address, "state") && isText(address, "zip");
}

// Content check on an address that passed isAddress: five digits of ZIP, two letters of state, a
// street that is not empty. "1001" fails on its length and "10O01" on the letter. The city is not
// looked at.
bool isWellFormed(const json& address) {
    const auto zip = address["zip"].get<std::string>();
    const auto state = address["state"].get<std::string>();
    if (zip.size() != 5 || state.size() != 2 || address["address1"].get<std::string>().empty()) return false;
    // The cast matters: std::isdigit and std::isalpha have undefined behaviour for a negative
    // char, which a byte of UTF-8 text can be.
    for (char c : zip) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    for (char c : state) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// Works on its own copy, byte by byte, so the caller's text stays as it was and can still be
// compared with the result.
std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The address as the postal records write it. The Sandbox holds no postal
// records, so a ZIP+4 extension is only the one the address came with: a
// suggestion never carries a made-up one for the app to store.
json standardized(const json& address) {
    // The ZIP code is copied as sent, while street, city and state are put in capitals;
    // validateAddress later compares street and city with the originals.
    json suggestion = {{"address1", upper(address["address1"].get<std::string>())},
                       {"city", upper(address["city"].get<std::string>())},
                       {"state", upper(address["state"].get<std::string>())},
                       {"zip", address["zip"]},
                       {"country", "USA"},
                       {"confidence", 90}};
    // An empty extension is left out altogether, so the suggestion has the member only when it
    // holds something.
    if (isText(address, "zip4Code") && !address["zip4Code"].get<std::string>().empty()) {
        suggestion["zip4Code"] = address["zip4Code"];
    }
    if (isText(address, "address2")) suggestion["address2"] = upper(address["address2"].get<std::string>());
    // rfind with position 0 is a test for the start of the text. It runs on the capitalised
    // street, so "po box 12" counts as a box ("P") just as "PO BOX 12" does.
    const bool postalBox = suggestion["address1"].get<std::string>().rfind("PO BOX", 0) == 0;
    suggestion["addressType"] = postalBox ? "P" : "S";
    return suggestion;
}

// The answer of gateway/address-validations.json for the address's street
// line, when the file has one.
std::optional<json> cannedValidation(const SandboxServer& server, const json& address) {
    // A file that is absent or does not parse leaves the table null, and the check below turns
    // that into no answer, so validation goes on by its rules.
    const auto text = RouteAnswers::fileContents(server.fixturesDir() / "gateway" / "address-validations.json");
    const json table = text ? RouteAnswers::jsonObject(*text).value_or(json()) : json();
    if (!table.is_object() || !table.contains("answers")) return std::nullopt;
    // Only the request's street is capitalised, so the fixture's "address1" has to be written in
    // capitals: "1 main st" finds "1 MAIN ST". The first entry that matches and has an "answer"
    // wins.
    const auto street = upper(address["address1"].get<std::string>());
    for (const auto& entry : table["answers"]) {
        if (entry.value("address1", "") == street && entry.contains("answer")) return entry["answer"];
    }
    return std::nullopt;
}

// 207 is Multi-Status: part of the change was made. Both contact routes answer with it.
SandboxResponse partialSuccess() {
    return RouteAnswers::json({{"status", "ADDRESS_CHANGE_PARTIAL_SUCCESS"}}, 207);
}

// The object lives only while the routes are installed; what the handlers need later they hold
// themselves.
class BillingRoutes {
public:
    explicit BillingRoutes(SandboxServer& server) : server_(server), ledger_(std::make_shared<BillingLedger>(server)) {}

    void install() {
        // Locals for the lambdas to capture. Capturing this instead would dangle, as
        // installBillingRoutes destroys the object as soon as install returns. The ledger is
        // captured by value, which shares its ownership with the handlers.
        auto& server = server_;
        auto ledger = ledger_;
        ledger->addAccountRoute("GET", "/api/digital/accounts/{accountId}/financial-status",
                                [ledger](const RouteCall&, const std::string& account) {
                                    // read() is dereferenced without a check because
                                    // addAccountRoute has already answered 404 for an account
                                    // without billing state. A document that lacks the member
                                    // answers null.
                                    return RouteAnswers::json(ledger->read(account)->value("financialStatus", json()));
                                });
        ledger->addAccountRoute("GET", "/api/digital/accounts/{accountId}/billing-contact",
                                [ledger](const RouteCall&, const std::string& account) {
                                    return RouteAnswers::json(ledger->read(account)->value("billingContact", json()));
                                });
        ledger->addAccountRoute("PUT", "/api/digital/accounts/{accountId}/billing-contact",
                                [ledger, &server](const RouteCall& call, const std::string& account) {
                                    return putBillingContact(server, *ledger, call, account);
                                });
        ledger->addAccountRoute("PUT", "/api/digital/accounts/{accountId}/subscriber-contact",
                                [ledger, &server](const RouteCall& call, const std::string& account) {
                                    return putSubscriberContact(server, *ledger, call, account);
                                });
        ledger->addAccountRoute("GET", "/api/digital/accounts/{accountId}/v2/e-bill",
                                [ledger](const RouteCall&, const std::string& account) {
                                    return RouteAnswers::json(ledger->read(account)->value("ebill", json()));
                                });
        ledger->addAccountRoute("PUT", "/api/digital/accounts/{accountId}/e-bill",
                                [ledger](const RouteCall& call, const std::string& account) {
                                    return putEBill(*ledger, call, account);
                                });
        // Added directly to the server, since the path names no account for the ledger to check; a
        // token is still required.
        Route validation;
        validation.method = "POST";
        validation.pathTemplate = "/api/digital/address-validations";
        validation.requiresToken = true;
        validation.handler = [&server](const RouteCall& call) { return validateAddress(server, call); };
        server.addRoute(std::move(validation));
    }

private:
    // Moves the lines the address's "addressUpdateType" names (`fallback` when
    // absent): every line ("A"), its "subscribers" ("M") or none ("O"), and
    // takes both members off the address. Whether a listed line is not on the
    // account; nothing for a bad kind or list.
    static std::optional<bool> moveByKind(SandboxServer& server, const std::string& account, json& address,
                                          const char* fallback) {
        // The kind and the list are checked in full before the first line moves, so a bad request
        // changes nothing.
        const std::string kind = address.value("addressUpdateType", fallback);
        if (kind != "M" && kind != "O" && kind != "A") return std::nullopt;
        // A set, so that a line listed twice counts once. Otherwise moved could never reach the
        // size of the list and a complete move would look partial.
        std::set<std::string> lines;
        if (address.contains("subscribers")) {
            if (!address["subscribers"].is_array()) return std::nullopt;
            for (const auto& line : address["subscribers"]) {
                if (!line.is_string()) return std::nullopt;
                lines.insert(line.get<std::string>());
            }
        }
        // Both members steer this request and are not part of an address. The caller's object is
        // changed through the reference, so neither the lines nor the billing contact store them.
        address.erase("subscribers");
        address.erase("addressUpdateType");
        // With "O" no line is touched, and a list sent along with it is not compared with the
        // account.
        if (kind == "O") return false;
        std::size_t moved = 0;
        server.documents().update(account, "subscriptions", [&](json& subscriptions) {
            if (!subscriptions.is_array()) return;
            for (auto& line : subscriptions) {
                if (!line.is_object()) continue;
                if (kind == "A" || lines.count(line.value("id", ""))) {
                    line["address"] = address;
                    ++moved;
                }
            }
        });
        // With "M" and subscribers "a" and "b", of which only "a" is on the account, moved is 1
        // and the list holds 2, so this is true, though "a" has moved. An empty list gives 0 < 0,
        // so false. "A" names no lines and cannot miss one.
        return kind == "M" && moved < lines.size();
    }

    static SandboxResponse putBillingContact(SandboxServer& server, BillingLedger& ledger, const RouteCall& call,
                                             const std::string& account) {
        if (auto refused = RouteAnswers::refuseUnlessSignedIn(call)) return *refused;
        // A body that does not parse becomes null, which fails is_object and ends in the same 400
        // as a wrong shape.
        const json body = RouteAnswers::jsonObject(call.request.body).value_or(json());
        if (!body.is_object() || !body.contains("address") || !isAddress(body["address"]) ||
            !isText(body, "phoneNumber")) {
            return RouteAnswers::badRequest();
        }
        // A copy, because moveByKind strips members from it while the body has to be recorded
        // below exactly as it was sent.
        json address = body["address"];
        const auto linesUnknown = moveByKind(server, account, address, "O");
        if (!linesUnknown) return RouteAnswers::badRequest();
        bool partial = *linesUnknown;
        // push_back turns a log that is not there yet into an array, so the document needs no
        // preparation.
        ledger.change(account, [&](json& document) {
            // Every change taken, as sent, for a test to read back; no route serves it.
            document["billingContactChanges"].push_back(body);
            auto& contact = document["billingContact"];
            // A name or number that was not sent keeps its stored value. The address is replaced
            // as a whole, so an old "address2" does not survive a new address without one.
            for (const char* key : {"firstName", "lastName", "phoneNumber"}) {
                if (isText(body, key)) contact[key] = body[key];
            }
            contact["address"] = address;
            // The switch can add to an unknown line's result but never clear it.
            partial = partial || document.value("partialAddressChange", false);
        });
        return partial ? partialSuccess() : RouteAnswers::json(json::object());
    }

    // {"address": {..., "subscribers": [line ids], "addressUpdateType": "M" | "O" | "A"}}: the
    // lines' service address; the account's billing contact stays as it is.
    static SandboxResponse putSubscriberContact(SandboxServer& server, BillingLedger&, const RouteCall& call,
                                                const std::string& account) {
        if (auto refused = RouteAnswers::refuseUnlessSignedIn(call)) return *refused;
        const json body = RouteAnswers::jsonObject(call.request.body).value_or(json());
        if (!body.is_object() || !body.contains("address") || !isAddress(body["address"])) {
            return RouteAnswers::badRequest();
        }
        json address = body["address"];
        // Unlike the billing contact, a request without a kind means the listed lines here.
        // Without a list as well, nothing moves and the answer is an empty object.
        const auto linesUnknown = moveByKind(server, account, address, "M");
        if (!linesUnknown) return RouteAnswers::badRequest();
        return *linesUnknown ? partialSuccess() : RouteAnswers::json(json::object());
    }

    static SandboxResponse putEBill(BillingLedger& ledger, const RouteCall& call, const std::string& account) {
        // Everything is checked before ledger.change, so a refused request leaves both the
        // settings and the record of changes alone.
        const json body = RouteAnswers::jsonObject(call.request.body).value_or(json());
        if (!body.is_object() || !isText(body, "billFormatType")) return RouteAnswers::badRequest();
        for (const char* flag : {"enrolledInEBill", "enrolledInEMail", "enrolledInText"}) {
            if (!body.contains(flag) || !body[flag].is_boolean()) return RouteAnswers::badRequest();
        }
        const auto format = body["billFormatType"].get<std::string>();
        if (format != "CONSUMER" && format != "BUSINESS") return RouteAnswers::badRequest();
        if (body.contains("billLanguage") &&
            (!body["billLanguage"].is_string() ||
             (body["billLanguage"] != "ENGLISH" && body["billLanguage"] != "SPANISH"))) {
            return RouteAnswers::badRequest();
        }
        const bool eBill = body["enrolledInEBill"].get<bool>();
        const bool byText = body["enrolledInText"].get<bool>();
        // The e-mail address matters only when bills go electronically and by e-mail. Someone
        // choosing paper may send none.
        if (eBill && body["enrolledInEMail"].get<bool>() &&
            (!isText(body, "emailId") || body["emailId"].get<std::string>().find('@') == std::string::npos)) {
            return RouteAnswers::error(400, "INVALID_EMAIL", "The e-mail address is not valid.");
        }
        if (eBill && byText && !isText(body, "phoneNumber")) return RouteAnswers::badRequest();
        ledger.change(account, [&](json& document) {
            // Every change taken, as sent, for a test to read back; no route serves it.
            document["ebillChanges"].push_back(body);
            auto& settings = document["ebill"];
            settings["billFormatType"] = format;
            // A request without a language keeps the one already set.
            if (body.contains("billLanguage")) settings["billLanguage"] = body["billLanguage"];
            // Going back to paper drops the delivery options, so no e-mail address or phone number
            // of the earlier choice is left behind.
            if (!eBill) {
                settings["billDeliveryType"] = "Paper";
                settings.erase("eBillOptions");
                return;
            }
            settings["billDeliveryType"] = "eBill";
            // When both text and e-mail are asked for, text wins and the method is "SMS". The
            // options are built anew, so an "emailId" not sent this time is gone.
            json options = {{"eBillDeliveryMethod", byText ? "SMS" : "Email"}};
            if (isText(body, "emailId")) options["emailId"] = body["emailId"];
            if (isText(body, "phoneNumber")) options["phoneNumber"] = body["phoneNumber"];
            settings["eBillOptions"] = options;
        });
        return RouteAnswers::json(json::object());
    }

    static SandboxResponse validateAddress(const SandboxServer& server, const RouteCall& call) {
        const json address = RouteAnswers::jsonObject(call.request.body).value_or(json());
        if (!isAddress(address)) return RouteAnswers::badRequest();
        // Asked before isWellFormed, so the fixture can also answer for an address the rules would
        // turn down.
        if (auto canned = cannedValidation(server, address)) return RouteAnswers::json(*canned);
        if (!isWellFormed(address)) return RouteAnswers::json({{"valid", false}, {"suggestions", json::array()}});
        const json suggestion = standardized(address);
        // Valid means there is nothing to suggest: "1 MAIN ST" in "ALBANY" with a "zip4Code" is
        // exact, while "1 Main St" comes back as not valid with the capitalised form as the one
        // suggestion.
        const bool exact = suggestion["address1"] == address["address1"] && suggestion["city"] == address["city"] &&
                           isText(address, "zip4Code");
        return RouteAnswers::json({{"valid", exact}, {"suggestions", exact ? json::array() : json::array({suggestion})}});
    }

    SandboxServer& server_;
    std::shared_ptr<BillingLedger> ledger_;
};

} // namespace

// The temporary goes at the end of this statement; the ledger lives on in the handlers that
// captured it.
void installBillingRoutes(SandboxServer& server) { BillingRoutes(server).install(); }

} // namespace sandbox
