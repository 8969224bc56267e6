#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "VeltroCommon/Domain/Session/MDN.hpp"

namespace veltro {

// The one store of the current MDN. The number set during a run lives in
// memory; the stored one ("_MDNNumber_x" in the standard user defaults)
// survives the run.
class MDNRepository {
public:
    static const std::shared_ptr<MDNRepository>& sharedInstance();
    // The configured number answered while none is known. A function, not a
    // constant: the number is a build setting, read from the
    // settings file with the build kind's other identifiers (BuildSettings).
    static std::string DEFAULT_MDN();

    MDNRepository() = default;
    virtual ~MDNRepository() = default;

    // Stores `number`, makes it current (see setCurrentMDN(MDN)) and removes a
    // stored location-sharing preference.
    virtual void setCurrentMDN(const std::string& number);
    // currentMDN().
    virtual MDN getCurrentMDN() const;
    // Stores the number; the current number of this run does not change.
    virtual void persistMDNSelection(const std::string& number) const;
    virtual std::optional<std::string> getStoredMDNNumber() const;

    // The number set during this run, else the stored one, else DEFAULT_MDN.
    // A plain MDN, not an optional one: the default closes
    // the chain, so there is always a number, and callers need no empty case.
    virtual MDN currentMDN() const;
    // Makes `mdn` the number of this run and stores it; then the sign-in and
    // the device session end, in that order. The location preference stays.
    virtual void setCurrentMDN(const MDN& mdn);

private:
    mutable std::mutex mutex_;
    // The number set during this run, with the trailing underscore of a
    // private field here; read and written
    // under mutex_ by currentMDN() and setCurrentMDN(const MDN&), so it has
    // no accessors of its own.
    std::optional<MDN> internalMDN_;
};

} // namespace veltro
