#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace sandbox {

// The Spanish copy of the English texts that the gateway's answers carry (the
// sales fixtures' deals, credits, delivery and shipping choices, the services'
// names), as the fixtures' table gateway/copy-es.json holds it: an object of
// English texts with their Spanish ones. A "{}" in an English text stands for
// a word without spaces (an amount, a number), which the Spanish text takes at
// its own "{}", in order.
class SpanishCopy {
public:
    explicit SpanishCopy(nlohmann::json table);

    // `text` in Spanish; nothing when the table has no entry for it.
    std::optional<std::string> translate(const std::string& text) const;
    // Every text of `document` (object keys left as they are) that the table
    // has, in Spanish.
    void apply(nlohmann::json& document) const;

private:
    nlohmann::json table_;
};

} // namespace sandbox
