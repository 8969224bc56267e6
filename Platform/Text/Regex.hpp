#pragma once

#include <memory>
#include <string_view>

namespace platform {

// A compiled regular expression in ICU syntax: \d is any Unicode decimal digit
// (Nd), \s any white space, classes such as \p{Zs} are available. Immutable
// after construction and safe to use from several threads.
class Regex {
public:
    explicit Regex(std::string_view pattern);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    // False when the pattern did not compile; such a regex matches nothing.
    bool isValid() const;
    // Whether the whole text matches (not just a part of it).
    bool matchesWhole(std::string_view text) const;
    // Whether a match is found anywhere in the text; the pattern anchors
    // itself where it must ("^4" only at the start).
    bool findsMatch(std::string_view text) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
