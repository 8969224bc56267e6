#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/AgreementDocument.hpp"
#include "Sandbox/Routes/DocumentText.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "Sandbox/SandboxServer.hpp"

// Device contracts per line (document "contracts" of the account), the
// installment agreement of a lease (loan: pending -> signed or cancelled), its
// document, buyout figures, the account's agreement documents and the Zuva
// lease purchase preference.
namespace sandbox {

namespace {

using nlohmann::json;

constexpr const char* kContractsDocument = "contracts";
constexpr const char* kContractBase = "/api/digital/mobile/v1/contract/accounts/{accountId}/subscriptions/{subscriptionId}";
constexpr const char* kSubBase = "/api/digital/sub/accounts/{accountId}/subscriptions/{subscriptionId}";


// A decimal number of at most nine digits.
std::optional<int> sequenceNumber(const std::string& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
    return std::stoi(text);
}

std::string loanKey(const std::string& line, int sequence) { return line + "|" + std::to_string(sequence); }

const json* findLease(const json& line, int sequence) {
    if (!line.contains("contracts")) return nullptr;
    for (const auto& contract : line["contracts"]) {
        if (contract.value("leaseSequenceNumber", -1) == sequence) return &contract;
    }
    return nullptr;
}

SandboxResponse pdf(std::string document) {
    SandboxResponse response;
    response.body = std::move(document);
    response.contentType = "application/pdf";
    return response;
}

class ContractRoutes : public std::enable_shared_from_this<ContractRoutes> {
public:
    explicit ContractRoutes(SandboxServer& server) : server_(server) {}

    void install() {
        add("GET", std::string(kContractBase) + "/zuva-contracts", &ContractRoutes::contracts);
        add("GET", std::string(kContractBase) + "/loan/document", &ContractRoutes::loanDocument);
        add("GET", std::string(kContractBase) + "/loan", &ContractRoutes::createLoan);
        add("POST", std::string(kContractBase) + "/loan", &ContractRoutes::signLoan);
        add("PUT", std::string(kContractBase) + "/loan", &ContractRoutes::cancelLoan);
        add("GET", std::string(kSubBase) + "/buyout-info", &ContractRoutes::buyout);
        add("PUT", std::string(kSubBase) + "/zuva-preference", &ContractRoutes::zuvaPreference);
        add("GET", "/api/digital/accounts/{accountId}/document", &ContractRoutes::agreement);
    }

private:
    using Handler = SandboxResponse (ContractRoutes::*)(const RouteCall&, const std::string& accountId);

    void add(const std::string& method, const std::string& path, Handler handler) {
        Route route;
        route.method = method;
        route.pathTemplate = path;
        route.requiresToken = true;
        auto self = shared_from_this();
        route.handler = [self, handler](const RouteCall& call) {
            const auto account = call.parameters.count("accountId") ? call.parameters.at("accountId") : "";
            if (auto refused = RouteAnswers::forbidUnlessAllowed(self->server_, call, account)) return *refused;
            return ((*self).*handler)(call, account);
        };
        server_.addRoute(std::move(route));
    }

    // The line's entry; lines of the account without contracts have an empty one.
    std::optional<json> line(const std::string& account, const std::string& lineId) const {
        auto document = server_.documents().get(account, kContractsDocument);
        if (document && document->contains("lines") && (*document)["lines"].contains(lineId)) {
            return (*document)["lines"][lineId];
        }
        auto subscriptions = server_.documents().get(account, "subscriptions");
        if (subscriptions && subscriptions->is_array()) {
            for (const auto& subscription : *subscriptions) {
                if (subscription.is_object() && subscription.value("id", "") == lineId) {
                    return json{{"contracts", json::array()}, {"buyout", json::object()}};
                }
            }
        }
        return std::nullopt;
    }

    static SandboxResponse unknownLine() {
        return RouteAnswers::error(404, "SUBSCRIPTION_NOT_FOUND", "No such subscription on the account.");
    }

    json loans(const std::string& account) const {
        auto document = server_.documents().get(account, kContractsDocument);
        return document ? document->value("loans", json::object()) : json::object();
    }

    // The installment terms of a lease's purchase option (12 months of its price).
    json purchaseTerms(const json& contract) const {
        const auto& dates = server_.documents().dates();
        const double amount = contract.value("purchaseOptionPrice", 0.0);
        return json{{"term", 12},
                    {"loanAmount", amount},
                    {"installmentAmount", amount / 12},
                    {"lastInstallmentAmount", amount / 12},
                    {"firstInstallmentDueDate", dates.shifted("2026-04-01")},
                    {"lastInstallmentDueDate", dates.shifted("2027-03-01")}};
    }

    // The contract with what is left to pay as its buyout figures say now: a
    // loan's payoff amount and a lease's price to own the device today.
    json withBuyoutNow(const std::string& account, const std::string& lineId, const json& entry, json contract) const {
        for (const auto& [sequenceKey, amountKey, figureKey] :
             {std::tuple{"loanSequenceNumber", "payOffAmount", "totalPayoffAmount"},
              std::tuple{"leaseSequenceNumber", "amtFromCustToPurchase", "amtFromCustToPurchase"}}) {
            if (!contract.contains(sequenceKey) || !contract[sequenceKey].is_number_integer() ||
                !contract.contains(amountKey)) {
                continue;
            }
            const auto figures = buyoutFigures(account, lineId, entry, contract[sequenceKey].get<int>());
            if (figures && figures->contains(figureKey)) contract[amountKey] = (*figures)[figureKey];
        }
        return contract;
    }

    SandboxResponse contracts(const RouteCall& call, const std::string& account) {
        const auto lineId = call.parameters.at("subscriptionId");
        auto entry = line(account, lineId);
        if (!entry) return unknownLine();
        const json loansNow = loans(account);
        json answer = {{"contracts", entry->value("contracts", json::array())}};
        const auto terms = [this](const json& contract) { return purchaseTerms(contract); };
        for (auto& contract : answer["contracts"]) {
            contract = withBuyoutNow(account, lineId, *entry, contract);
            if (!contract.contains("leaseSequenceNumber")) continue;
            const auto key = loanKey(lineId, contract["leaseSequenceNumber"].get<int>());
            if (!loansNow.contains(key)) {
                // A lease that can sign is offered its terms before any loan is made.
                if (contract.value("canSignIBPPO", false)) contract["ppoContractDetails"] = terms(contract);
                continue;
            }
            const auto& loan = loansNow[key];
            const auto status = loan.value("status", "");
            if (status == "CANCELLED") continue;
            // A loan made, signed or not, is the pending agreement, which can be
            // cancelled until it starts.
            auto details = terms(contract);
            details["status"] = "P";
            details["loanNumber"] = loan.value("loanNumber", "");
            contract["ppoContractDetails"] = std::move(details);
            contract["canSignIBPPO"] = false;
            contract["canCancelIBPPO"] = true;
        }
        return RouteAnswers::json(answer);
    }

    // GET .../loan?leaseSequenceNumber=N: the lease's pending loan, made on first ask.
    SandboxResponse createLoan(const RouteCall& call, const std::string& account) {
        const auto lineId = call.parameters.at("subscriptionId");
        auto entry = line(account, lineId);
        if (!entry) return unknownLine();
        auto query = RouteAnswers::query(call.request);
        auto sequence = sequenceNumber(query["leaseSequenceNumber"]);
        if (!sequence) return RouteAnswers::badRequest();
        const json* lease = findLease(*entry, *sequence);
        if (!lease) return RouteAnswers::error(404, "LEASE_NOT_FOUND", "No lease with that sequence number.");
        if (!lease->value("canSignIBPPO", false)) {
            return RouteAnswers::error(409, "IBPPO_NOT_ALLOWED", "The lease offers no installment agreement.");
        }
        const double tax = lease->value("purchaseOptionPrice", 0.0) * 0.0825;
        json answer;
        std::optional<SandboxResponse> refusal;
        server_.documents().update(account, kContractsDocument, [&](json& document) {
            auto& all = document["loans"];
            if (!all.is_object()) all = json::object();
            const auto key = loanKey(lineId, *sequence);
            if (all.contains(key) && all[key].value("status", "") == "SIGNED") {
                refusal = RouteAnswers::error(409, "LOAN_ALREADY_SIGNED", "The installment agreement is signed.");
                return;
            }
            if (!all.contains(key) || all[key].value("status", "") != "PENDING") {
                const int next = document.value("nextLoan", 1);
                document["nextLoan"] = next + 1;
                all[key] = {{"loanNumber", "LN" + account + "-" + std::to_string(*sequence) + "-" +
                                               std::to_string(next)},
                            {"salesTax", tax},
                            {"status", "PENDING"}};
            }
            answer = {{"loanNumber", all[key]["loanNumber"]}, {"salesTax", all[key]["salesTax"]}};
        });
        if (refusal) return *refusal;
        if (answer.is_null()) return unknownLine();
        return RouteAnswers::json(answer);
    }

    // POST .../loan signs the lease's loan that is made and not signed yet; PUT
    // cancels it, or the signed agreement before it starts.
    SandboxResponse changeLoan(const RouteCall& call, const std::string& account, bool sign) {
        const auto lineId = call.parameters.at("subscriptionId");
        if (!line(account, lineId)) return unknownLine();
        const json body = RouteAnswers::jsonObject(call.request.body).value_or(json());
        if (!body.is_object() || !body.contains("leaseSequenceNumber") || !body["leaseSequenceNumber"].is_string()) {
            return RouteAnswers::badRequest();
        }
        auto sequence = sequenceNumber(body["leaseSequenceNumber"].get<std::string>());
        if (!sequence) return RouteAnswers::badRequest();
        if (sign && !(body.contains("loanNumber") && body["loanNumber"].is_string())) return RouteAnswers::badRequest();
        bool changed = false;
        server_.documents().update(account, kContractsDocument, [&](json& document) {
            auto& all = document["loans"];
            const auto key = loanKey(lineId, *sequence);
            if (!all.is_object() || !all.contains(key)) return;
            const auto status = all[key].value("status", "");
            if (status != "PENDING" && (sign || status != "SIGNED")) return;
            if (sign && all[key].value("loanNumber", "") != body["loanNumber"].get<std::string>()) return;
            all[key]["status"] = sign ? "SIGNED" : "CANCELLED";
            changed = true;
        });
        if (!changed) return RouteAnswers::error(409, "LOAN_NOT_PENDING", "No pending installment agreement.");
        return RouteAnswers::json({{"status", sign ? "SIGNED" : "CANCELLED"}});
    }
    SandboxResponse signLoan(const RouteCall& call, const std::string& account) { return changeLoan(call, account, true); }
    SandboxResponse cancelLoan(const RouteCall& call, const std::string& account) {
        return changeLoan(call, account, false);
    }

    SandboxResponse loanDocument(const RouteCall& call, const std::string& account) {
        const auto lineId = call.parameters.at("subscriptionId");
        if (!line(account, lineId)) return unknownLine();
        auto query = RouteAnswers::query(call.request);
        auto sequence = sequenceNumber(query["leaseSequenceNumber"]);
        if (!sequence || query["loanNumber"].empty()) return RouteAnswers::badRequest();
        const json all = loans(account);
        const auto key = loanKey(lineId, *sequence);
        auto entry = line(account, lineId);
        const json* lease = entry ? findLease(*entry, *sequence) : nullptr;
        if (!lease || !all.contains(key) || all[key].value("loanNumber", "") != query["loanNumber"] ||
            all[key].value("status", "") == "CANCELLED") {
            return RouteAnswers::error(404, "LOAN_NOT_FOUND", "No such installment agreement.");
        }
        const bool spanish = RouteAnswers::inSpanish(call.request);
        return pdf(AgreementDocument::purchase(*lease, all[key], purchaseTerms(*lease),
                                               lineName(account, lineId, spanish), spanish));
    }

    std::string lineName(const std::string& account, const std::string& lineId, bool spanish) const {
        const auto subscriptions = server_.documents().get(account, "subscriptions");
        return DocumentText(spanish).line(subscriptions.value_or(json::array()), lineId);
    }

    SandboxResponse buyout(const RouteCall& call, const std::string& account) {
        auto entry = line(account, call.parameters.at("subscriptionId"));
        if (!entry) return unknownLine();
        auto query = RouteAnswers::query(call.request);
        auto sequence = sequenceNumber(query["sequenceNumber"]);
        if (!sequence) return RouteAnswers::badRequest();
        auto answer = buyoutFigures(account, call.parameters.at("subscriptionId"), *entry, *sequence);
        if (!answer) return RouteAnswers::error(404, "BUYOUT_NOT_AVAILABLE", "No buyout for that lease.");
        return RouteAnswers::json(*answer);
    }

    // What is left to buy a lease out, as the buyout figures say: payoffs
    // already made on the lease ("payoffs" of the document, by
    // "<line>|<sequence>") lower it. Nothing for a lease without figures.
    std::optional<json> buyoutFigures(const std::string& account, const std::string& lineId, const json& entry,
                                      int sequence) const {
        const json figures = entry.value("buyout", json::object());
        const auto key = std::to_string(sequence);
        if (!figures.contains(key)) return std::nullopt;
        json answer = figures[key];
        const auto document = server_.documents().get(account, kContractsDocument);
        const json payoffs = document ? document->value("payoffs", json::object()) : json::object();
        const auto paid = payoffs.find(loanKey(lineId, sequence));
        if (paid != payoffs.end() && paid->is_number()) {
            for (const char* amount : {"totalPayoffAmount", "amtFromCustToPurchase"}) {
                if (answer.contains(amount) && answer[amount].is_number()) {
                    answer[amount] = std::max(0.0, answer[amount].get<double>() - paid->get<double>());
                }
            }
        }
        return answer;
    }

    SandboxResponse zuvaPreference(const RouteCall& call, const std::string& account) {
        const auto lineId = call.parameters.at("subscriptionId");
        if (!line(account, lineId)) return unknownLine();
        const json body = RouteAnswers::jsonObject(call.request.body).value_or(json());
        if (!body.is_object() || !body.contains("option") || !body["option"].is_string() ||
            !body.contains("paramValue") || !body["paramValue"].is_number_integer()) {
            return RouteAnswers::badRequest();
        }
        const auto option = body["option"].get<std::string>();
        if (option != "INTERESTED" && option != "NOT_INTERESTED" && option != "NOT_SET") {
            return RouteAnswers::badRequest();
        }
        const int sequence = body["paramValue"].get<int>();
        std::optional<SandboxResponse> outcome;
        server_.documents().update(account, kContractsDocument, [&](json& document) {
            if (!document.contains("lines") || !document["lines"].contains(lineId)) return;
            for (auto& contract : document["lines"][lineId]["contracts"]) {
                if (!contract.value("zuvaLeaseInd", false) || contract.value("leaseSequenceNumber", -1) != sequence) {
                    continue;
                }
                if (!contract.value("canSetPurchaseIntent", false)) {
                    outcome = RouteAnswers::error(409, "PURCHASE_INTENT_NOT_ALLOWED",
                                                  "The lease takes no purchase preference.");
                    return;
                }
                contract["zuvaPurchasePreferenceInd"] = option;
                outcome = RouteAnswers::json(json::object());
                return;
            }
        });
        if (!outcome) return RouteAnswers::error(404, "LEASE_NOT_FOUND", "No Zuva lease with that sequence number.");
        return *outcome;
    }

    // GET /api/digital/accounts/{accountId}/document?startDate&documentId&type
    SandboxResponse agreement(const RouteCall& call, const std::string& account) {
        auto query = RouteAnswers::query(call.request);
        if (query["documentId"].empty() || query["type"].empty()) return RouteAnswers::badRequest();
        auto document = server_.documents().get(account, kContractsDocument);
        bool known = false;
        if (document && document->contains("agreements")) {
            for (const auto& agreement : (*document)["agreements"]) {
                known |= agreement.value("documentId", "") == query["documentId"] &&
                         agreement.value("type", "") == query["type"];
            }
        }
        if (!known) return RouteAnswers::error(404, "DOCUMENT_NOT_FOUND", "No such agreement.");
        // The agreement's contract as the line holds it now (a contract paid
        // off has left its line: its agreement is no longer served).
        const json lines = document->value("lines", json::object());
        for (const auto& [lineId, entry] : lines.items()) {
            for (const auto& contract : entry.value("contracts", json::array())) {
                if (!contract.is_object() || contract.value("contractId", "") != query["documentId"]) continue;
                const bool spanish = RouteAnswers::inSpanish(call.request);
                return pdf(AgreementDocument::contract(withBuyoutNow(account, lineId, entry, contract),
                                                       lineName(account, lineId, spanish), spanish));
            }
        }
        return RouteAnswers::error(404, "DOCUMENT_NOT_FOUND", "The agreement is closed.");
    }

    SandboxServer& server_;
};

} // namespace

void installContractsRoutes(SandboxServer& server) {
    auto routes = std::make_shared<ContractRoutes>(server);
    routes->install();
}

} // namespace sandbox
