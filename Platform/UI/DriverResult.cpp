/*
 * Turns refusal kinds into text, and builds and prints the results that carry them. refused()
 * makes a result whose kind is never none, saying() attaches words to a copy, and both stream
 * operators get a kind's text from name().
 */
#include "Platform/UI/DriverResult.hpp"

#include <array>
#include <ostream>
#include <utility>

namespace platform {

namespace {

using R = Refusal;

// A new kind needs a row here and a larger array count; without a row, name() answers "unknown".
constexpr std::array<std::pair<R, std::string_view>, 20> kNames{{
    {R::none, "none"},
    {R::missing, "missing"},
    {R::notInWindow, "notInWindow"},
    {R::windowNotShown, "windowNotShown"},
    {R::hidden, "hidden"},
    {R::transparent, "transparent"},
    {R::interactionDisabled, "interactionDisabled"},
    {R::disabled, "disabled"},
    {R::coveredByScreen, "coveredByScreen"},
    {R::coveredByOverlay, "coveredByOverlay"},
    {R::underPushedScreen, "underPushedScreen"},
    {R::unselectedTab, "unselectedTab"},
    {R::screenNotShown, "screenNotShown"},
    {R::notFound, "notFound"},
    {R::outOfRange, "outOfRange"},
    {R::declined, "declined"},
    {R::noAction, "noAction"},
    {R::notEditable, "notEditable"},
    {R::timedOut, "timedOut"},
    {R::unavailable, "unavailable"},
}};

} // namespace

std::string_view name(Refusal refusal) {
    for (const auto& [value, text] : kNames) {
        if (value == refusal) return text;
    }
    return "unknown";
}

std::ostream& operator<<(std::ostream& out, Refusal refusal) { return out << name(refusal); }

DriverResult DriverResult::refused(Refusal refusal, std::string reason) {
    DriverResult result;
    // A refusal always names its kind, so `none` cannot stand for a failure.
    result.refusal_ = refusal == Refusal::none ? Refusal::declined : refusal;
    // The fallback text comes from the stored kind, not the argument, so Refusal::none without a
    // reason reads "declined".
    result.reason_ = reason.empty() ? std::string(name(result.refusal_)) : std::move(reason);
    return result;
}

// Works on a copy, so the result it is called on keeps its own words.
DriverResult DriverResult::saying(std::string words) const {
    DriverResult result = *this;
    result.words_ = std::move(words);
    return result;
}

// A hidden refusal made without a reason prints as "refused (hidden): hidden". The words from
// saying() are not printed.
std::ostream& operator<<(std::ostream& out, const DriverResult& result) {
    if (result.ok()) return out << "done";
    return out << "refused (" << result.refusal() << "): " << result.reason();
}

} // namespace platform
