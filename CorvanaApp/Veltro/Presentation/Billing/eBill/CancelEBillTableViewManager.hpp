#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"

namespace veltro {

// The return-to-paper list: one of the two paper formats always shows as
// chosen (the plain paper statement until the user taps the other), so Save
// is enabled from the first display, not only after a tap. The chosen row's
// look comes from the page rebuilt after each tap (the chosen style), so the
// list marks no row itself.
class CancelEBillTableViewManager : public SingleSelectLRTVM {
public:
    CancelEBillTableViewManager();

    void userInputValidated(int invalidCount, int changedCount) override;
};

} // namespace veltro
