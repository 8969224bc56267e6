#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"

namespace veltro {

// The choice table of the automatic-payment list. A plain row takes the
// check mark itself, except the cancel row, which is handed on first and
// then left without mark or selection; a method row is only handed on.
class AutoPaySelectTableViewManager : public SingleSelectLRTVM {
public:
    void didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;
};

} // namespace veltro
