#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace rizirara {

// The process-wide holder of the current line's MDN. Making a line current
// records it here; no screen reads it back yet.
class Subscriber {
public:
    static std::shared_ptr<Subscriber> sharedInstance();

    virtual ~Subscriber() = default;

    // "1234567890" until a line is made current.
    std::string mdn() const;
    virtual void setMDN(const std::string& mdn);

private:
    Subscriber() = default;

    // The holder is shared by the whole process: a line made current on the
    // window's thread and a read from a load's answer on another would race
    // on the text, so both go through the lock.
    mutable std::mutex mutex_;
    std::string mdn_ = "1234567890";
};

} // namespace rizirara
