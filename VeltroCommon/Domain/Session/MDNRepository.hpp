#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "VeltroCommon/Domain/Session/MDN.hpp"

namespace veltro {

// The one store of the current MDN.
class MDNRepository {
public:
    static const std::shared_ptr<MDNRepository>& sharedInstance();
    // The configured number answered while none is known.
    static std::string DEFAULT_MDN();

    MDNRepository() = default;

    // The number set during this run, else the stored one, else DEFAULT_MDN.
    MDN getCurrentMDN() const;
    // Makes `number` current and stores it; both sessions end, and a stored
    // location-sharing preference is removed.
    void setCurrentMDN(const std::string& number);
    // Stores the number in the standard user defaults; the current number of
    // this run does not change.
    void persistMDNSelection(const std::string& number) const;
    std::optional<std::string> getStoredMDNNumber() const;

private:
    mutable std::mutex mutex_;
    std::optional<MDN> internalMDN_;
};

} // namespace veltro
