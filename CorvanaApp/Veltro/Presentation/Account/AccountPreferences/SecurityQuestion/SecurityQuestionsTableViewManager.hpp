#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"

namespace veltro {

// The picker's single-choice table: a tapped row enables Save for the rest of
// the screen's life, then the row is chosen as in every single-choice list,
// and the table lays its rows out again once the choice is handled.
class SecurityQuestionsTableViewManager : public SingleSelectLRTVM {
public:
    SecurityQuestionsTableViewManager() = default;
    void didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;
};

} // namespace veltro
