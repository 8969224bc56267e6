#pragma once

#include <optional>
#include <string>

#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

// The outcome of saving a store's context: success, or failure with its error.
class CoreDataSaveResult {
public:
    static CoreDataSaveResult success() { return CoreDataSaveResult(std::nullopt); }
    static CoreDataSaveResult failure(PlatformError error) { return CoreDataSaveResult(std::move(error)); }

    bool isSuccess() const { return !error_; }
    // The error of a failure; none for a success.
    const std::optional<PlatformError>& error() const { return error_; }
    // "success", or "failure: " and the error.
    std::string description() const;

private:
    explicit CoreDataSaveResult(std::optional<PlatformError> error) : error_(std::move(error)) {}

    std::optional<PlatformError> error_;
};

} // namespace veltro
