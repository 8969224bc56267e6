/*
 * Keeps Save enabled from construction on, and after each validation only while no input is
 * invalid.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/CancelEBillTableViewManager.hpp"

namespace veltro {

CancelEBillTableViewManager::CancelEBillTableViewManager() { setRightButtonEnabled(true); }

void CancelEBillTableViewManager::userInputValidated(int invalidCount, int) { setRightButtonEnabled(invalidCount == 0); }

} // namespace veltro
