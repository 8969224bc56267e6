/*
 * Builds two parallel lists from one table of name and code pairs, so an index into one finds its
 * match in the other.
 */
#include "CorvanaApp/Carrier/App/StateNames.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace veltro {

namespace {

// The order is alphabetical except for "Washington DC", which stands eighth, so a binary search by
// name would not work. Index 7 gives "Washington DC" in one list and "DC" in the other. The size
// is written by hand: a surplus entry fails to compile, but a missing one leaves an empty pair at
// the end.
constexpr std::array<std::pair<std::string_view, std::string_view>, 51> kStates{{
    {"Alabama", "AL"},        {"Alaska", "AK"},         {"Arizona", "AZ"},        {"Arkansas", "AR"},
    {"California", "CA"},     {"Colorado", "CO"},       {"Connecticut", "CT"},    {"Washington DC", "DC"},
    {"Delaware", "DE"},       {"Florida", "FL"},        {"Georgia", "GA"},        {"Hawaii", "HI"},
    {"Idaho", "ID"},          {"Illinois", "IL"},       {"Indiana", "IN"},        {"Iowa", "IA"},
    {"Kansas", "KS"},         {"Kentucky", "KY"},       {"Louisiana", "LA"},      {"Maine", "ME"},
    {"Maryland", "MD"},       {"Massachusetts", "MA"},  {"Michigan", "MI"},       {"Minnesota", "MN"},
    {"Mississippi", "MS"},    {"Missouri", "MO"},       {"Montana", "MT"},        {"Nebraska", "NE"},
    {"Nevada", "NV"},         {"New Hampshire", "NH"},  {"New Jersey", "NJ"},     {"New Mexico", "NM"},
    {"New York", "NY"},       {"North Carolina", "NC"}, {"North Dakota", "ND"},   {"Ohio", "OH"},
    {"Oklahoma", "OK"},       {"Oregon", "OR"},         {"Pennsylvania", "PA"},   {"Rhode Island", "RI"},
    {"South Carolina", "SC"}, {"South Dakota", "SD"},   {"Tennessee", "TN"},      {"Texas", "TX"},
    {"Utah", "UT"},           {"Vermont", "VT"},        {"Virginia", "VA"},       {"Washington", "WA"},
    {"West Virginia", "WV"},  {"Wisconsin", "WI"},      {"Wyoming", "WY"},
}};

} // namespace

std::vector<std::string> StateNames::stateNames() {
    std::vector<std::string> names;
    // emplace_back is needed because a string is built from a string_view only explicitly.
    for (const auto& [name, code] : kStates) names.emplace_back(name);
    return names;
}

std::vector<std::string> StateNames::twoLetterStateCode() {
    std::vector<std::string> codes;
    // Keeps the table's order; sorting or filtering one list alone would break the pairing.
    for (const auto& [name, code] : kStates) codes.emplace_back(code);
    return codes;
}

} // namespace veltro
