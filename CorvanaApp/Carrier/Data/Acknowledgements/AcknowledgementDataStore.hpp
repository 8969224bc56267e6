/*
 * Declares an interface that delivers the acknowledgements dictionary through callbacks, and an
 * implementation that reads it locally.
 */
#pragma once

#include "Platform/System/PropertyValue.hpp"

#include <functional>
#include <memory>

namespace veltro {

// A forward declaration is enough, as the class appears here only inside a shared_ptr.
class ConnectionErrorResponse;

class AcknowledgementDataStore {
public:
    // Lets an implementation be destroyed correctly through a pointer to this interface.
    virtual ~AcknowledgementDataStore() = default;
    virtual void getAcknowledgements(std::function<void(platform::PropertyDictionary)> success,
                                     std::function<void(std::shared_ptr<ConnectionErrorResponse>)> failure) = 0;
};

// Reads "Acknowledgements.plist" from the application's resources.
class AcknowledgementDataStoreLocal : public AcknowledgementDataStore {
public:
    void getAcknowledgements(std::function<void(platform::PropertyDictionary)> success,
                             std::function<void(std::shared_ptr<ConnectionErrorResponse>)> failure) override;
};

} // namespace veltro
