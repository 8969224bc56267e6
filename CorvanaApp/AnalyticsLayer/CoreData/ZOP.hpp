#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace veltro {

// One pending click report as kept in the analytics store. A plain record:
// the channel fills it (its time already as the click-report date text) and
// hands it to the context's insert(), rather than a row object that makes and
// inserts itself, since the store keeps records and no live objects.
struct ZOP {
    // The store's row id; 0 for a row not stored yet.
    std::int64_t rowId = 0;
    std::optional<std::string> action;
    std::optional<std::string> reportType;
    std::optional<std::string> id;
    // The report's moment as the click-report date text.
    std::optional<std::string> time;
    std::optional<std::string> target;
    std::optional<std::string> slot;

    // The present, non-empty fields under their own names ("id", "action",
    // "time", "target", "slot", "reportType").
    nlohmann::json jsonRepresentation() const;
};

} // namespace veltro
