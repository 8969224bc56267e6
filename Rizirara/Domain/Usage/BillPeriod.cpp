/*
 * Reads a billing cycle from JSON and writes it back under the same two keys.
 */
#include "Rizirara/Domain/Usage/BillPeriod.hpp"

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

std::shared_ptr<BillPeriod> BillPeriod::fromDictionary(const nlohmann::json& dictionary) {
    // Uses new because the constructor is private, which std::make_shared cannot reach.
    std::shared_ptr<BillPeriod> period(new BillPeriod());
    period->start = JSONFieldReader::string(dictionary, "start");
    period->end = JSONFieldReader::string(dictionary, "end");
    return period;
}

nlohmann::json BillPeriod::dictionaryRepresentation() const {
    auto out = nlohmann::json::object();
    // An absent date leaves its key out instead of writing null.
    if (start) out["start"] = *start;
    if (end) out["end"] = *end;
    return out;
}

} // namespace rizirara
