#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace rizirara {

// A line's billing cycle; the dates stay text as received ("yyyy-MM-dd").
// No base class: a platform's root object class has no counterpart in C++,
// and nothing here reads a record through such a common base.
class BillPeriod {
public:
    virtual ~BillPeriod() = default;

    // Always gives a record; "start" or "end" that is not text stays absent.
    // A factory, not a constructor of the dictionary, so that every record
    // lives in the shared pointer its line holds it by.
    static std::shared_ptr<BillPeriod> fromDictionary(const nlohmann::json& dictionary);

    std::optional<std::string> start;
    std::optional<std::string> end;

    virtual nlohmann::json dictionaryRepresentation() const;

private:
    BillPeriod() = default;
};

} // namespace rizirara
