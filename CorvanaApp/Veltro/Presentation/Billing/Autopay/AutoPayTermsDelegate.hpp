#pragma once

namespace veltro {

// Hears that the user acknowledged the automatic-payment terms.
class AutoPayTermsDelegate {
public:
    virtual ~AutoPayTermsDelegate() = default;
    virtual void termsAcknowledged() = 0;
};

} // namespace veltro
