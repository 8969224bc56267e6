#pragma once

#include <optional>
#include <string>

namespace veltro {

// Hears that the Spanish invoice was agreed to.
class SpanishInvoiceDelegate {
public:
    virtual ~SpanishInvoiceDelegate() = default;
    virtual void spanishLanguageSelected() = 0;
};

} // namespace veltro
