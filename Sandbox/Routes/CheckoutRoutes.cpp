/*
 * Handles reads and writes of a cart's order sections by turning path, body and fixtures into a
 * stored JSON body. A handler first resolves the cart with CheckoutCart::of and returns its
 * refusal, if any, before touching anything else. A write then parses the body, checks it, builds
 * the section, hands it to CheckoutCart::storeSection and answers that same section. Storing comes
 * after the last check, so a refused request leaves the earlier section as it was. Nothing is kept
 * between calls here: stored sections are reached through the server, and a section not yet
 * written is computed from the holder and the fixtures.
 */
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/CheckoutCart.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Shared/Utilities/PersonName.hpp"

// The order sections of the current cart other than agreements and payment:
// the buyer's personal information ("account"), the shipping choice and the
// shipping methods on offer, the delivery kinds on offer and the delivery
// choice (ship home, or pick up in a store of stores/stores.json that has
// every device of the cart in stock for a pickup, whose name, address, hours
// and time zone the choice is completed with). Each GET
// answers what the last POST stored for the cart, else the default: the
// personal information is the account holder's own (CheckoutCart::holder),
// the shipping goes to the holder's address by the method of
// sales/checkout.json, and the rest is sales/checkout.json's; each POST
// completes its checkout section.
namespace sandbox {

namespace {

using nlohmann::json;

// Both prefixes end in a slash because the installer appends the section name directly: "account"
// gives ".../orders/{cartId}/account".
constexpr const char* kOrderOfCart = "/api/digital/inappupgrade/orders/{cartId}/";
constexpr const char* kCartOfCart = "/api/digital/inappupgrade/carts/{cartId}/";

// Gives a JSON null when the fixture has no entry of that name, so callers check the type before
// they rely on it.
json offered(const SandboxServer& server, const char* name) {
    return RouteAnswers::fixtureObject(server, "sales/checkout.json").value(name, json());
}

// The section as it stands before the account's first write.
json defaults(const SandboxServer& server, const std::string& accountId, const char* name) {
    // Held as a std::string so that the comparisons below compare text; two const char* would
    // compare addresses.
    const std::string section = name;
    if (section == "account") return CheckoutCart::holder(server, accountId);
    json answer = offered(server, name);
    if (section == "shipping") {
        // A missing entry arrives as null. Making it an object lets the address be set by key, and
        // a holder without an address still gets {} as the answer.
        if (!answer.is_object()) answer = json::object();
        const json holder = CheckoutCart::holder(server, accountId);
        if (holder.contains("address")) answer["alternateShippingAddress"] = holder["address"];
    }
    return answer;
}

// Only a non-empty JSON string counts: a missing key, null, "" and the number 98101 all fail,
// while " " passes because nothing is trimmed. A value that isn't an object fails too, since find
// then returns end().
bool isFilled(const json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() && !found->get<std::string>().empty();
}

// The four fields are the minimum. Others, such as a second address line, aren't checked and stay
// in the address when it is stored.
bool isFilledAddress(const json& value) {
    return value.is_object() && isFilled(value, "address1") && isFilled(value, "city") && isFilled(value, "state") &&
           isFilled(value, "zip");
}

SandboxResponse invalid(const std::string& message) {
    return CheckoutCart::errorList(400, "INVALID_REQUEST", message);
}

// Whether the first and last name of `object` are written as a person's
// name is (a digit, a symbol or an emoji in it is refused, as the carrier's
// server does); both are filled already.
bool namesAPerson(const json& object) {
    // Call this only after isFilled has passed for both names: operator[] on a const object
    // requires the key to exist, and get<std::string> throws on a value that isn't a string.
    return veltro::PersonName::isWritten(object["firstName"].get<std::string>()) &&
           veltro::PersonName::isWritten(object["lastName"].get<std::string>());
}

// The section's stored body, or its default.
SandboxResponse readSection(SandboxServer& server, const RouteCall& call, const char* name) {
    // The refusal has to be looked at first, because the account id is what the section lookup
    // below is keyed by.
    auto cart = CheckoutCart::of(server, call);
    if (cart.refusal) return *cart.refusal;
    return RouteAnswers::json(CheckoutCart::section(server, cart.accountId, name).value_or(defaults(server, cart.accountId, name)));
}

// Merges the posted fields over the section as it stands, then validates the merged result. A name
// is required in each post; contact and address may be left out.
SandboxResponse saveAccount(SandboxServer& server, const RouteCall& call) {
    auto cart = CheckoutCart::of(server, call);
    if (cart.refusal) return *cart.refusal;
    auto body = RouteAnswers::jsonObject(call.request.body);
    if (!body) return invalid("The body is not a JSON object.");
    auto name = body->find("name");
    if (name == body->end() || !name->is_object() || !isFilled(*name, "firstName") || !isFilled(*name, "lastName")) {
        return invalid("A first and a last name are needed.");
    }
    if (!namesAPerson(*name)) return CheckoutCart::notAName();
    auto stored = CheckoutCart::section(server, cart.accountId, "account").value_or(defaults(server, cart.accountId, "account"));
    // Starts from the name alone, so top-level keys of the body other than name, contact and
    // address are dropped. The name object itself is copied whole.
    json section = {{"name", *name}};
    // What the body leaves out stays as it was.
    for (const char* key : {"contact", "address"}) {
        if (body->contains(key)) {
            section[key] = (*body)[key];
        } else if (stored.contains(key)) {
            section[key] = stored[key];
        }
    }
    // Checked after the merge, so a contact carried over from the holder or an earlier post must
    // be complete as well. With neither a posted nor a stored contact, the check is skipped and
    // the section has none.
    if (section.contains("contact") &&
        (!section["contact"].is_object() || !isFilled(section["contact"], "phone") || !isFilled(section["contact"], "email"))) {
        return invalid("A contact needs a phone number and an e-mail address.");
    }
    if (section.contains("address") && !isFilledAddress(section["address"])) {
        return invalid("The billing address is incomplete.");
    }
    CheckoutCart::storeSection(server, cart.accountId, "account", section, "CONTACT_INFO");
    // storeSection completes one checkout section per call, so the same body is stored again to
    // complete the second. An address merely carried over doesn't complete BILLING_ADDRESS_INFO;
    // the client has to post one.
    if (body->contains("address")) {
        CheckoutCart::storeSection(server, cart.accountId, "account", section, "BILLING_ADDRESS_INFO");
    }
    return RouteAnswers::json(section);
}

SandboxResponse saveShipping(SandboxServer& server, const RouteCall& call) {
    auto cart = CheckoutCart::of(server, call);
    if (cart.refusal) return *cart.refusal;
    auto body = RouteAnswers::jsonObject(call.request.body);
    if (!body) return invalid("The body is not a JSON object.");
    // The fixture entry is an object that holds the list under the same name, hence the second
    // lookup of "shippingOptions".
    const json methods = offered(server, "shippingOptions").value("shippingOptions", json::array());
    // A missing code becomes null, which the is_string test below turns into the refusal for an
    // unknown method.
    const json code = body->value("code", json());
    bool known = false;
    for (const auto& option : methods) known = known || (code.is_string() && option.value("code", "") == code);
    if (!known) return invalid("Choose one of the shipping methods on offer.");
    auto stored = CheckoutCart::section(server, cart.accountId, "shipping").value_or(defaults(server, cart.accountId, "shipping"));
    json section = {{"code", code}};
    // A posted address must be complete and replaces the previous one. Without it, the stored
    // address or the holder's is kept, so a client can change the method by posting just the code.
    if (body->contains("alternateShippingAddress")) {
        if (!isFilledAddress((*body)["alternateShippingAddress"])) return invalid("The shipping address is incomplete.");
        section["alternateShippingAddress"] = (*body)["alternateShippingAddress"];
    } else if (stored.contains("alternateShippingAddress")) {
        section["alternateShippingAddress"] = stored["alternateShippingAddress"];
    }
    CheckoutCart::storeSection(server, cart.accountId, "shipping", section, "SHIPPING_INFO");
    return RouteAnswers::json(section);
}

// Returns a copy of the first store whose id matches, or nothing, which the caller answers with
// 404.
std::optional<json> pickUpStore(const SandboxServer& server, const std::string& storeId) {
    const json all = RouteAnswers::fixtureObject(server, "stores/stores.json").value("stores", json::array());
    for (const auto& pickUpStore : all) {
        if (pickUpStore.value("storeId", "") == storeId) return pickUpStore;
    }
    return std::nullopt;
}

// Whether the store can hand over every device of the cart: each is in its
// stock, eligible for a pickup there.
bool handsOver(const json& store, const json& cartDetails) {
    for (const auto& package : cartDetails.value("packages", json::array())) {
        for (const auto& sub : package.value("subpackages", json::array())) {
            const auto device = sub.value("device", json::object());
            // Entries without a device, or whose itemID isn't a string, need no stock and are
            // passed over. A cart with no devices is therefore accepted by any store.
            if (!device.is_object() || !device.value("itemID", json()).is_string()) continue;
            const auto wanted = device["itemID"].get<std::string>();
            bool stocked = false;
            for (const auto& item : store.value("inventory", json::array())) {
                // One inventory entry must meet all three conditions. If a cart holds A and B, and
                // the store lists A with quantity 3 and B with quantity 0, both eligible, A passes
                // and B makes the function return false.
                stocked = stocked || (item.value("deviceId", "") == wanted && item.value("availableQuantity", 0) > 0 &&
                                      item.value("isStoreEligibleForPIS", false));
            }
            if (!stocked) return false;
        }
    }
    return true;
}

SandboxResponse saveDelivery(SandboxServer& server, const RouteCall& call) {
    auto cart = CheckoutCart::of(server, call);
    if (cart.refusal) return *cart.refusal;
    auto body = RouteAnswers::jsonObject(call.request.body);
    if (!body) return invalid("The body is not a JSON object.");
    // A missing or non-string type becomes the empty string and so ends in the "Unknown delivery
    // type." branch.
    const std::string kind = body->value("deliveryType", json()).is_string() ? (*body)["deliveryType"].get<std::string>()
                                                                              : std::string();
    json section;
    // These kinds keep nothing but the type, so store or contact fields sent along are discarded.
    if (kind == "STH" || kind == "HAL") {
        section = {{"deliveryType", kind}};
    } else if (kind == "PIS") {
        if (!isFilled(*body, "storeId") || !isFilled(*body, "storeAppointment")) {
            return invalid("Pick-up needs a store and an appointment.");
        }
        // The body is checked before the store is looked up, so an incomplete contact gets a 400
        // even when the store id is unknown too.
        const auto contact = body->value("contactInformation", json());
        if (!contact.is_object() || !isFilled(contact, "firstName") || !isFilled(contact, "lastName") ||
            !isFilled(contact, "contactNumber") || !isFilled(contact, "emailAddress")) {
            return invalid("Pick-up needs the contact of whoever collects the device.");
        }
        if (!namesAPerson(contact)) return CheckoutCart::notAName();
        auto found = pickUpStore(server, (*body)["storeId"].get<std::string>());
        if (!found) return CheckoutCart::errorList(404, "STORE_NOT_FOUND", "No such store.");
        if (!handsOver(*found, cart.details)) {
            return CheckoutCart::errorList(400, "STORE_NOT_ELIGIBLE_FOR_PICKUP",
                                           "This store can't hand over your order. Choose another store.");
        }
        // The whole body is kept, including the appointment. The store's fields are written after
        // the copy so that the fixture's values win over any the client sent.
        section = *body;
        section["storeName"] = found->value("name", "");
        section["storeAddress"] = found->value("address", json::object());
        section["storeHours"] = found->value("salesHours", "");
        section["storeTimeDize"] = found->value("timezone", "");
        // Rebuilt from six fields, which drops anything else in the posted contact. The two flags
        // become true when the client leaves them out.
        section["contactInformation"] = {{"isVeltroCustomer", contact.value("isVeltroCustomer", true)},
                                         {"firstName", contact["firstName"]},
                                         {"lastName", contact["lastName"]},
                                         {"contactNumber", contact["contactNumber"]},
                                         {"emailAddress", contact["emailAddress"]},
                                         {"canBeContactedForAppointmentUpdates",
                                          contact.value("canBeContactedForAppointmentUpdates", true)}};
    } else {
        return invalid("Unknown delivery type.");
    }
    CheckoutCart::storeSection(server, cart.accountId, "delivery", section, "DELIVERY_INFO");
    return RouteAnswers::json(section);
}

// Reads the fixture directly instead of going through readSection, and answers [] when the entry
// isn't an array, so the client gets a list in either case.
SandboxResponse deliveryOptions(SandboxServer& server, const RouteCall& call) {
    auto cart = CheckoutCart::of(server, call);
    if (cart.refusal) return *cart.refusal;
    json options = offered(server, "deliveryOptions");
    return RouteAnswers::json(options.is_array() ? options : json::array());
}

} // namespace

void installCheckoutRoutes(SandboxServer& server) {
    // The handlers copy this pointer and use it on each later request, so the server must outlive
    // the routes added here.
    SandboxServer* s = &server;
    auto route = [&server](const char* method, std::string path,
                           std::function<SandboxResponse(const RouteCall&)> handler) {
        server.addRoute({method, std::move(path), ServerKind::Gateway, true, "", std::move(handler)});
    };
    const std::string orders = kOrderOfCart;
    route("GET", orders + "account", [s](const RouteCall& call) { return readSection(*s, call, "account"); });
    route("POST", orders + "account", [s](const RouteCall& call) { return saveAccount(*s, call); });
    route("GET", orders + "shipping", [s](const RouteCall& call) { return readSection(*s, call, "shipping"); });
    route("POST", orders + "shipping", [s](const RouteCall& call) { return saveShipping(*s, call); });
    // No handler here stores "shippingOptions", so with these routes alone the read falls through
    // to the fixture's entry.
    route("GET", orders + "shipping/options",
          [s](const RouteCall& call) { return readSection(*s, call, "shippingOptions"); });
    route("GET", orders + "delivery", [s](const RouteCall& call) { return readSection(*s, call, "delivery"); });
    route("POST", orders + "delivery", [s](const RouteCall& call) { return saveDelivery(*s, call); });
    route("GET", std::string(kCartOfCart) + "delivery/options",
          [s](const RouteCall& call) { return deliveryOptions(*s, call); });
}

} // namespace sandbox
