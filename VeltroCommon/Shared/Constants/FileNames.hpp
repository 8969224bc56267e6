/*
 * Ties each kind of document to its fixed PDF file name.
 */
#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// File names of downloaded documents.
enum class FileNames {
    agreement,
    salesDeviceAgreement,
    loanContractAgreement,
    bill,
};

template <>
struct RawValues<FileNames> {
    // The texts do not follow the enumerator spelling (agreement gives "agreements.pdf"), so a
    // name must come from this table.
    static constexpr std::array<std::pair<FileNames, std::string_view>, 4> table{{
        {FileNames::agreement, "agreements.pdf"},
        {FileNames::salesDeviceAgreement, "salesDeviceAgreement.pdf"},
        {FileNames::loanContractAgreement, "loancontractagreements.pdf"},
        {FileNames::bill, "bill.pdf"},
    }};
};

} // namespace veltro
