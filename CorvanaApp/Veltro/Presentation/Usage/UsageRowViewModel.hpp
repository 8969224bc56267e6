#pragma once

#include "CorvanaApp/Veltro/Presentation/Usage/UsageType.hpp"

#include <optional>
#include <string>

namespace veltro {

// One computed usage row of the Usage tab: an item of a usage bucket, one
// line's share of a shared pool (a sub-item), or the message that follows an
// item at its warning or critical level (a footer).
class UsageRowViewModel {
public:
    // The group, type, status and expiration date have no default a caller
    // may rely on: the builder names each of them for every row. The struct
    // still has to give the two kinds a value, and gives the mildest (the
    // line's own, green), so that a row made without them never reads as the
    // worse case (critical is the kind's first and zero value).
    struct Params {
        std::string usageGroupName;
        UsageType usageType = UsageType::individual;
        UsageStatus usageStatus = UsageStatus::green;
        bool isSubItem = false;
        bool isFooter = false;
        bool isExpired = false;
        std::optional<std::string> expirationDate{};
        std::optional<std::string> labelString{};
        std::optional<std::string> dataString{};
        std::optional<std::string> unitOfMeasureString{};
    };

    explicit UsageRowViewModel(Params params);
    virtual ~UsageRowViewModel() = default;

    // The key of the bucket the item came from ("data", "talk", ...).
    std::string usageGroupName;
    UsageType usageType;
    // A sub-item and a footer carry the status of the row they belong to.
    UsageStatus usageStatus;
    bool isSubItem;
    bool isFooter;
    // The item carries an expiration date (passed or not).
    bool isExpired;
    std::optional<std::string> expirationDate;
    // The item's name, a line's number for a sub-item, the message of a footer.
    std::optional<std::string> labelString;
    // Used against included, a line's own use for a sub-item; none for a footer.
    std::optional<std::string> dataString;
    // The unit of a numeric allowance, empty otherwise; none for sub-items and footers.
    std::optional<std::string> unitOfMeasureString;
};

} // namespace veltro
