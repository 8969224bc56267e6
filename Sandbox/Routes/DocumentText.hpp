#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace sandbox {

// The words of the documents the Sandbox writes as PDF files (the bill, the
// agreements), in English or Spanish: amounts as the application shows them
// ("$1,234.56", "-$15.00"), dates ("Mar 15, 2026", "15 de mar de 2026") and
// phone numbers ("(555) 555-0100").
class DocumentText {
public:
    explicit DocumentText(bool spanish) : spanish_(spanish) {}

    bool spanish() const { return spanish_; }
    // The English or the Spanish words.
    const char* say(const char* english, const char* spanish) const { return spanish_ ? spanish : english; }
    static std::string money(double amount);
    // A "yyyy-MM-dd" date (or the start of a time stamp); the text itself when it is no date.
    std::string date(const std::string& text) const;
    // The date `months` calendar months after a "yyyy-MM-dd" date (its day
    // kept, or the month's last); the text itself when it is no date.
    static std::string monthsAfter(const std::string& text, int months);
    static std::string phone(const std::string& number);
    // A line as its documents name it, "Alex's phone  (555) 555-0100", from
    // the account's subscriptions; "Line" and its id for a line not listed.
    std::string line(const nlohmann::json& subscriptions, const std::string& id) const;
    // "Page 1 of 2".
    std::string pageOf(int page, int pages) const;

private:
    bool spanish_;
};

} // namespace sandbox
