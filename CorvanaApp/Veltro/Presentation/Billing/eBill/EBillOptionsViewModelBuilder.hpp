#pragma once

#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rizirara {
class EBillEntity;
}
namespace veltroui {
class ListRowDividerItem;
}

namespace veltro {

class EBillOptionsPresenter;

// The delivery targets as two sections: "TEXT", a row per line (its name,
// number and device), and "EMAIL", the address on file (when there is one)
// and the way to a new address. The current target's row has the chosen look
// (style 4), the other targets the choosable one (style 6).
class EBillOptionsViewModelBuilder {
public:
    static constexpr const char* kPhoneRow = "PHONE_NUM_FIELD";
    static constexpr const char* kEmailRow = "EMAIL_FIELD";
    static constexpr const char* kNewEmailRow = "NEW_EMAIL";

    explicit EBillOptionsViewModelBuilder(std::shared_ptr<EBillOptionsPresenter> presenter);

    // Only the lines and the address are read; the current target comes from the screen.
    std::vector<veltroui::ListRowSection> build(const rizirara::EBillEntity& ebillEntity,
                                                const rizirara::SubscriberEntityList& subscribers,
                                                const std::optional<std::string>& emailID);

    // The one divider placed between the rows, several times over.
    std::shared_ptr<veltroui::ListRowDividerItem> dividerItem;
    // Whose screen gives the current target; none: no target is current.
    std::shared_ptr<EBillOptionsPresenter> presenter;
};

} // namespace veltro
