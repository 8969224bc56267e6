#pragma once

#include "Rizirara/Domain/Common/DomainBlocks.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class ViewController;
}
namespace rizirara {
class EBillEntity;
}

namespace veltro {

class AppBasePresenter;
class ErrorEntity;

// What the paperless-billing sub-screens share: the title that follows the
// account's enrolment and the loading indicator of their loads.
class EBillScreens {
public:
    // "Manage.eBill.Title" for an account enrolled in the e-bill, else "EBill.Enroll.Title".
    static std::string titleKey(const rizirara::EBillEntity& settings);
    // Titles the screen after the settings; nothing without a screen.
    static void setTitle(const std::shared_ptr<platform::ViewController>& screen, const rizirara::EBillEntity& settings);
    // Shows the loading indicator while the work runs (a cached answer never
    // calls it); without the presenter the work still runs.
    static rizirara::ShowStatusBlock statusBlock(std::weak_ptr<AppBasePresenter> presenter, bool blockUI = false);
    // Loads the settings in a new load pass of the presenter. Once the
    // indicator is hidden, `loaded` gets them; a failure is shown with the
    // screen closing after it, and `failed` hears it at once (to report it).
    // Nothing runs for a superseded pass or a presenter that is gone.
    static void loadSettings(const std::shared_ptr<AppBasePresenter>& presenter,
                             std::function<void(const rizirara::EBillEntity&)> loaded,
                             std::function<void(const std::shared_ptr<ErrorEntity>&)> failed);
};

} // namespace veltro
