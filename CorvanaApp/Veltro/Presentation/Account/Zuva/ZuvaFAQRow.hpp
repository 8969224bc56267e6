#pragma once

#include <memory>

namespace platform {
class ViewController;
}
namespace veltroui {
class ListRowButtonItem;
}

namespace veltro {

// The lease screens' link to the lease questions and answers: a centred text
// button that opens the page of "zuva_lease_faqs_url" (read when the row is
// made) in the in-app web view, through the action handler's checks.
class ZuvaFAQRow {
public:
    // The screen is held weakly.
    static std::shared_ptr<veltroui::ListRowButtonItem> make(const std::shared_ptr<platform::ViewController>& screen);
};

} // namespace veltro
