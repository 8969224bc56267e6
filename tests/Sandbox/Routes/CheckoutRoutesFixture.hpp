/*
 * Fills a cart over the sandbox's routes and reads the order's progress back, giving checkout
 * tests a known starting point. fillCart() comes first where a test needs packages or cartId; the
 * completion helpers query the status again on each call, so they reflect the latest request.
 */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace sandboxtest {

// Account 100000001's current cart with one upgrade of its line (financed)
// and one new line (paid in full, on the Unlimited Start plan).
class CheckoutRoutesFixture : public AccountRoutesFixture {
protected:
    // Ends in a slash so a section name can follow directly: "status" gives
    // /api/digital/inappupgrade/orders/CURRENT/status.
    static constexpr const char* kOrder = "/api/digital/inappupgrade/orders/CURRENT/";

    void fillCart() {
        const json upgrade = onePackage("UPG", "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FIN24",
                                        {{"currentSubscriberInfo", {{"ptn", "5555550100"}}}});
        // The query names the existing line to upgrade; the new line's request below carries none.
        answer("POST", "/api/digital/inappupgrade/carts/CURRENT/packages?subscriptionId=SUB-100000001-01", 200,
               upgrade.dump());
        const json newLine = onePackage("GROSS_ADD", "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FULL",
                                        {{"plan", {{"planSOCSKU", "UNLSTART"}}}, {"portInIntent", false}});
        answer("POST", "/api/digital/inappupgrade/carts/CURRENT/packages", 200, newLine.dump());
        cartId = answer("GET", "/api/digital/inappupgrade/carts/CURRENT", 200)["cartId"].get<std::string>();
    }

    json complete() { return answer("GET", std::string(kOrder) + "status", 200)["complete"]; }
    bool isComplete(const std::string& section) {
        for (const auto& done : complete()) {
            if (done == section) return true;
        }
        return false;
    }

    static httplib::Headers v2() { return {{"version", "v2"}}; }
    // The body must hold at least one error: const operator[] cannot add a missing key.
    static std::string salesErrorCode(const json& body) { return body["error"]["errors"][0]["code"].get<std::string>(); }

    // Empty until fillCart() has run.
    std::string cartId;
};

} // namespace sandboxtest
