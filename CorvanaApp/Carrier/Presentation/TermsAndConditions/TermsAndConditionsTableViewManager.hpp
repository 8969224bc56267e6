#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"

#include <memory>

namespace veltro {

// The terms screen's table: a named section shows its name as its heading.
class TermsAndConditionsTableViewManager : public ListRowTableViewManager {
public:
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& table, int section) override;
};

} // namespace veltro
