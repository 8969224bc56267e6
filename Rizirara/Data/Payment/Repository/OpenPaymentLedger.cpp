/*
 * Keeps track of payments whose outcome is not yet known, so that a second payment can be held
 * back or knowingly allowed. A payment is reserved, gets its name and a stored entry when it
 * leaves, and then ends as answered or left open; one left open stays stored until it is found
 * made. Two maps last for the run only: the payment on its way per account, and the open payments
 * a person chose to pay again despite. Open payments and known confirmations live in user defaults
 * as one JSON document, which each change reads, edits and writes back whole.
 */
#include "Rizirara/Data/Payment/Repository/OpenPaymentLedger.hpp"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "Platform/System/UserDefaults.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace rizirara {

namespace {

using nlohmann::json;

// The accounts whose payment is on its way in this run: the payment (its
// name given once it left).
std::map<std::string, OpenPaymentEntity>& sendingNow() {
    static std::map<std::string, OpenPaymentEntity> accounts;
    return accounts;
}

// The open payments a person chose to pay again despite, per account, in this run.
std::map<std::string, std::set<std::string>>& chosen() {
    static std::map<std::string, std::set<std::string>> ids;
    return ids;
}

// {"<account>": {"open": [{...}, ...], "known": ["CNF-1", ...]}}; an account
// kept by an earlier version holds one "payment" in place of "open".
json stored() {
    // Absent, unparsable or non-object text reads as an empty object, so callers can look up
    // accounts without checking first.
    const auto text = platform::UserDefaults::standard()->stringForKey(OpenPaymentLedger::kDefaultsKey);
    auto document = text ? veltro::JSONParser::parse(*text) : std::nullopt;
    return document && document->is_object() ? std::move(*document) : json::object();
}

void store(const json& document) {
    platform::UserDefaults::standard()->setString(OpenPaymentLedger::kDefaultsKey, document.dump());
}

// Returns the account's object for editing, creating it when missing, and moves an older single
// "payment" into "open": {"payment": P} becomes {"open": [P]}. The reference points into the
// document, so it must not be used after the account is erased. Nothing is saved until store is
// called.
json& accountIn(json& document, const std::string& accountId) {
    auto& account = document[accountId];
    if (!account.is_object()) account = json::object();
    if (account.contains("payment")) {
        auto& open = account["open"];
        if (!open.is_array()) open = json::array();
        open.push_back(account["payment"]);
        account.erase("payment");
    }
    return account;
}

// Drops the payment of that name from the account's open ones; an account
// left with nothing is dropped from the document.
void forget(json& document, const std::string& accountId, const std::string& id) {
    auto& account = accountIn(document, accountId);
    auto& open = account["open"];
    if (open.is_array()) {
        open.erase(std::remove_if(open.begin(), open.end(),
                                  [&](const json& kept) {
                                      const auto payment = OpenPaymentEntity::fromJSON(kept);
                                      // Entries that no longer parse go as well, since no id could
                                      // ever match them.
                                      return !payment || payment->id == id;
                                  }),
                   open.end());
        if (open.empty()) account.erase("open");
    } else {
        // The lookup above creates a null "open" when there was none; it is removed so that the
        // emptiness check below works.
        account.erase("open");
    }
    if (account.empty()) document.erase(accountId);
}

// Puts the newest confirmation first and trims from the end, so the oldest go once kKnownKept is
// exceeded. With a limit of 2, adding C to [B, A] leaves [C, B]. A missing or empty confirmation
// changes nothing.
void know(json& document, const std::string& accountId, const std::optional<std::string>& confirmation) {
    if (!confirmation || confirmation->empty()) return;
    auto& known = accountIn(document, accountId)["known"];
    if (!known.is_array()) known = json::array();
    known.insert(known.begin(), *confirmation);
    while (known.size() > OpenPaymentLedger::kKnownKept) known.erase(known.end() - 1);
}

} // namespace

bool OpenPaymentLedger::isSending(const std::string& accountId) { return sendingNow().count(accountId) > 0; }

std::optional<OpenPaymentEntity> OpenPaymentLedger::sending(const std::string& accountId) {
    const auto found = sendingNow().find(accountId);
    if (found == sendingNow().end()) return std::nullopt;
    return found->second;
}

std::vector<OpenPaymentEntity> OpenPaymentLedger::open(const std::string& accountId) {
    std::vector<OpenPaymentEntity> payments;
    auto document = stored();
    const auto account = document.find(accountId);
    if (account == document.end() || !account->is_object()) return payments;
    // Reads the older "payment" form next to "open" without rewriting the document; the move
    // happens at the next change.
    json kept = account->value("open", json::array());
    if (account->contains("payment")) kept.push_back((*account)["payment"]);
    for (const auto& entry : kept.is_array() ? kept : json::array()) {
        auto payment = OpenPaymentEntity::fromJSON(entry);
        // An entry is listed only if the account inside it matches the key it is stored under.
        if (payment && payment->accountId == accountId) payments.push_back(std::move(*payment));
    }
    // Oldest first; payments with the same time keep their stored order.
    std::stable_sort(payments.begin(), payments.end(),
                     [](const OpenPaymentEntity& a, const OpenPaymentEntity& b) { return a.sentAt < b.sentAt; });
    return payments;
}

// Claims the account for one payment. emplace does not replace an existing entry, so a second
// reserve returns false until the first is released, answered or left open. The draft's id is
// cleared, so an empty id in sending means the payment has not left yet.
bool OpenPaymentLedger::reserve(const OpenPaymentEntity& payment) {
    auto draft = payment;
    draft.id.clear();
    return sendingNow().emplace(payment.accountId, std::move(draft)).second;
}

// Gives up a claim without touching the stored document, which suits a payment that never left.
void OpenPaymentLedger::release(const std::string& accountId) { sendingNow().erase(accountId); }

std::string OpenPaymentLedger::leaving(OpenPaymentEntity payment) {
    static unsigned made = 0;
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(payment.sentAt.time_since_epoch()).count();
    // The name joins the sending time in milliseconds with a counter for the run: a first payment
    // at 5000 ms becomes "5000-1", and a second in the same millisecond "5000-2".
    payment.id = std::to_string(ms) + "-" + std::to_string(++made);
    auto document = stored();
    auto& open = accountIn(document, payment.accountId)["open"];
    if (!open.is_array()) open = json::array();
    open.push_back(payment.toJSON());
    while (open.size() > kOpenKept) open.erase(open.begin());
    // The entry is saved before the name is returned, so the payment stays on record as open even
    // if the run ends before an answer.
    store(document);
    sendingNow()[payment.accountId] = payment;
    return payment.id;
}

// Closes a payment whose outcome is known, accepted or refused: it stops being on its way and its
// stored entry goes.
void OpenPaymentLedger::answered(const std::string& accountId, const std::string& id,
                                 const std::optional<std::string>& confirmation, bool refused) {
    sendingNow().erase(accountId);
    // A refusal moved nothing: a choice to pay again still stands for the next try.
    if (!refused) chosen().erase(accountId);
    auto document = stored();
    // forget may drop an account left empty, and know creates it again: with one open payment and
    // confirmation "C9", the account ends as {"known": ["C9"]}.
    forget(document, accountId, id);
    know(document, accountId, confirmation);
    store(document);
}

// Ends the sending without an outcome. The entry written by leaving stays stored, so open goes on
// listing it, and earlier choices to pay again lapse.
void OpenPaymentLedger::leftOpen(const std::string& accountId, const std::string&) {
    sendingNow().erase(accountId);
    chosen().erase(accountId);
}

void OpenPaymentLedger::foundMade(const std::string& accountId, const std::string& id,
                                  const std::optional<std::string>& confirmation) {
    auto document = stored();
    forget(document, accountId, id);
    know(document, accountId, confirmation);
    store(document);
    // Only this payment's choice is dropped; those made for the account's other open payments
    // still stand.
    auto found = chosen().find(accountId);
    if (found != chosen().end()) found->second.erase(id);
}

// Adds to earlier choices instead of replacing them. They are not stored, so a new run asks again.
void OpenPaymentLedger::choosePayAgain(const std::string& accountId, const std::vector<std::string>& ids) {
    chosen()[accountId].insert(ids.begin(), ids.end());
}

bool OpenPaymentLedger::choseToPayAgain(const std::string& accountId, const std::vector<std::string>& ids) {
    const auto found = chosen().find(accountId);
    if (found == chosen().end()) return false;
    // Each given id must have been chosen: with only A chosen, asking for A and B gives false. An
    // empty list gives true once the account has an entry in the map, and false before that.
    return std::all_of(ids.begin(), ids.end(), [&](const std::string& id) { return found->second.count(id) > 0; });
}

// Returns the confirmations newest first, as know stored them, and skips values that are not
// strings.
std::vector<std::string> OpenPaymentLedger::knownConfirmations(const std::string& accountId) {
    std::vector<std::string> known;
    const auto document = stored();
    const auto account = document.find(accountId);
    if (account == document.end() || !account->is_object()) return known;
    for (const auto& number : account->value("known", json::array())) {
        if (number.is_string()) known.push_back(number.get<std::string>());
    }
    return known;
}

} // namespace rizirara
