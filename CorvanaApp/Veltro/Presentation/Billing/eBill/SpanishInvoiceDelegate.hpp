#pragma once

namespace veltro {

// The user agreed to Spanish bills.
// The paperless-billing screen listens; the screens hold it weakly.
class SpanishInvoiceDelegate {
public:
    virtual ~SpanishInvoiceDelegate() = default;
    virtual void spanishLanguageSelected() = 0;
};

} // namespace veltro
