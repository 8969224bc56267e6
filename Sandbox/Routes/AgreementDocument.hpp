#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace sandbox {

// A device agreement as a PDF file, in English or Spanish: its kind and
// number, the line it is on, its device, its terms and its payments (each
// with its due date, and whether it is paid), made from the documents the
// routes hold: a lease or loan of the account's contracts, the installment
// agreement that buys a leased device, or the agreement of a device in the
// cart.
class AgreementDocument {
public:
    // The most payments a document lists; a longer schedule's last ones are
    // left out.
    static constexpr int kMostPayments = 120;

    // A contract of the "contracts" document (a lease or a loan) on the line
    // `line` names ("Alex's phone  (555) 555-0100").
    static std::string contract(const nlohmann::json& contract, const std::string& line, bool spanish);
    // The installment agreement `loan` ({"loanNumber", "salesTax", "status"})
    // that buys the leased device of `lease` on the terms `terms` (the
    // contracts answer's "ppoContractDetails").
    static std::string purchase(const nlohmann::json& lease, const nlohmann::json& loan, const nlohmann::json& terms,
                                const std::string& line, bool spanish);
    // The agreement `agreementId` of a device subpackage of the cart's
    // details, paid over `term` months (none: paid in full), its first
    // installment on the bill after `today` ("yyyy-MM-dd").
    static std::string cartDevice(const nlohmann::json& subpackage, const std::string& agreementId, int term,
                                  const std::string& today, bool spanish);

    // The PPOIB agreement `agreementId` that goes on paying the upgraded
    // line's own device `deviceName` in the monthly installments the cart's
    // subpackage settles it with, over `months` months from the bill after
    // `today`.
    static std::string lineDevice(const nlohmann::json& subpackage, const std::string& agreementId,
                                  const std::string& deviceName, int months, const std::string& today, bool spanish);

private:
    struct Payment {
        std::string dueDate;
        double amount = 0;
        bool paid = false;
    };
    struct Content {
        std::string title;
        std::string number;
        std::string line;
        std::string device;
        std::vector<std::pair<std::string, std::string>> terms;
        std::vector<Payment> payments;
    };
    static std::string write(const Content& content, bool spanish);
    // `count` monthly payments of `amount` from `firstDue`, the first `paid` of them paid.
    static std::vector<Payment> monthly(const std::string& firstDue, int count, double amount, int paid);
};

} // namespace sandbox
