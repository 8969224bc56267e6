#pragma once

#include <map>
#include <string>

namespace veltro {

// An answer to an agent's form: field ids (the chat constants' form keys) to
// the values to send, as the panel gives them.
using FormDetails = std::map<std::string, std::string>;

// Where a bottom sheet's panel hands its answer: the chat presenter. The
// sheet holds it weakly.
class BootomSheetDelegate {
public:
    virtual ~BootomSheetDelegate() = default;
    // The customer answered form `formId`; `displayLabel` is the customer's line for it.
    virtual void formDetailsSubmitted(int formId, const FormDetails& details, std::string displayLabel) = 0;
    // The customer closed the panel with Cancel.
    virtual void userClickedCancel() = 0;
};

} // namespace veltro
