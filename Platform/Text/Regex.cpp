/*
 * Wraps an ICU pattern that is compiled once, in the constructor, and then only read. Each match
 * call makes its own matcher, so the changing state of a search stays local to that call. Errors
 * are not thrown: a bad pattern or a failed match comes out as false.
 */
#include "Platform/Text/Regex.hpp"

#include <unicode/regex.h>

#include "Platform/Text/IcuBridge.hpp"

namespace platform {

struct Regex::Impl {
    std::unique_ptr<icu::RegexPattern> pattern;
};

Regex::Regex(std::string_view pattern) : impl_(std::make_unique<Impl>()) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError{};
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(IcuBridge::toUnicode(pattern), 0, parseError, status));
    if (U_SUCCESS(status)) {
        impl_->pattern = std::move(compiled);
    }
}

// Defaulted here, where Impl is complete, because unique_ptr needs the full type to delete it.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

bool Regex::isValid() const {
    // impl_ is null after a move, so a moved-from regex counts as invalid.
    return impl_ && impl_->pattern != nullptr;
}

namespace {

// Runs `test` on a matcher over the text; false when none can be made.
template <typename Test>
bool withMatcher(const icu::RegexPattern& pattern, std::string_view text, Test test) {
    UErrorCode status = U_ZERO_ERROR;
    // The matcher refers to this string without copying it, so it must outlive the matcher.
    const icu::UnicodeString input = IcuBridge::toUnicode(text);
    std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(input, status));
    if (U_FAILURE(status) || !matcher) {
        return false;
    }
    const bool result = test(*matcher, status);
    // Status is read after the test ran, so an error during matching is no match.
    return U_SUCCESS(status) && result;
}

} // namespace

bool Regex::matchesWhole(std::string_view text) const {
    return isValid() && withMatcher(*impl_->pattern, text, [](icu::RegexMatcher& matcher, UErrorCode& status) {
               return matcher.matches(status);
           });
}

bool Regex::findsMatch(std::string_view text) const {
    return isValid() && withMatcher(*impl_->pattern, text, [](icu::RegexMatcher& matcher, UErrorCode& status) {
               return matcher.find(status);
           });
}

} // namespace platform
