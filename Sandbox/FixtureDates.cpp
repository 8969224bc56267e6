#include "Sandbox/FixtureDates.hpp"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace sandbox {

namespace {

bool isDigitAt(const std::string& text, std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; }

// "yyyy-MM-dd" at the start of the text, followed by nothing or a time ("T").
bool startsWithDate(const std::string& text) {
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return false;
    for (std::size_t at : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
        if (!isDigitAt(text, at)) return false;
    }
    return text.size() == 10 || text[10] == 'T';
}

} // namespace

FixtureDates::FixtureDates(const std::string& writtenOn, platform::TimePoint runDay) : writtenOn_(dayNumber(writtenOn)) {
    if (!writtenOn_) return;
    const auto run = std::chrono::floor<std::chrono::days>(runDay).time_since_epoch().count();
    days_ = static_cast<int>(run) - *writtenOn_;
}

std::optional<int> FixtureDates::dayNumber(const std::string& text) {
    if (text.size() != 10 || !startsWithDate(text)) return std::nullopt;
    const int year = std::stoi(text.substr(0, 4));
    const unsigned month = static_cast<unsigned>(std::stoi(text.substr(5, 2)));
    const unsigned day = static_cast<unsigned>(std::stoi(text.substr(8, 2)));
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    if (!date.ok()) return std::nullopt;
    return static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count());
}

std::string FixtureDates::dateText(int dayNumber) {
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(dayNumber))};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::string FixtureDates::shifted(const std::string& text) const {
    if (days_ == 0 || !startsWithDate(text)) return text;
    const auto day = dayNumber(text.substr(0, 10));
    if (!day) return text;
    return dateText(*day + days_) + text.substr(10);
}

void FixtureDates::shiftAll(nlohmann::json& document) const {
    if (days_ == 0) return;
    if (document.is_string()) {
        document = shifted(document.get<std::string>());
        return;
    }
    if (document.is_structured()) {
        for (auto& value : document) shiftAll(value);
    }
}

std::string FixtureDates::runDay() const { return writtenOn_ ? dateText(*writtenOn_ + days_) : std::string(); }

} // namespace sandbox
