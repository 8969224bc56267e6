#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Button;
}

namespace veltro {

// The lease preference's table: a single choice between the option rows. The
// Save row's button is the one last made; each time its cell is made the
// button follows the screen's rule, so a rebuilt or scrolled-back row keeps a
// Save the user's pick enabled.
class ZuvaTableViewManager : public SingleSelectLRTVM {
public:
    static constexpr const char* kSaveRow = "ZUVA_LEASE_SAVE";

    // The Save row's button on screen, else the one made last.
    std::shared_ptr<platform::Button> button() const;
    // Whether Save may be used now; without a rule it is off.
    void setSaveRule(std::function<bool()> rule) { saveRule_ = std::move(rule); }

    std::shared_ptr<platform::TableViewCell> cellForRowAt(platform::TableView& table,
                                                          const platform::IndexPath& indexPath) override;

private:
    // Held weakly: the table owns its cells, and a reused or dropped cell's
    // button must not be kept as Save.
    std::weak_ptr<platform::Button> button_;
    std::weak_ptr<platform::TableView> table_;
    std::optional<platform::IndexPath> buttonRow_;
    std::function<bool()> saveRule_;
};

} // namespace veltro
