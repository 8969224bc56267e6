/*
 * Chooses a row in the application's shared picker as a person would: a tap on the field opens it,
 * the titled row is picked and Done confirms, with the loop drained after opening and after
 * closing.
 */
#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace veltro::testing {

// Taps the field; the shared picker opens over the screen and Done takes `title`.
inline void pickInSharedPicker(platform::TestRunLoop& loop, const std::shared_ptr<ValidatingField>& field,
                               const std::string& title) {
    // A failed ASSERT leaves only this function, so the calling test goes on unless it checks
    // HasFatalFailure.
    ASSERT_TRUE(field);
    platform::UIDriver::tap(field);
    loop.runUntilIdle();
    auto picker = PickerController::sharedInstance();
    ASSERT_TRUE(picker->isShowing()) << title;
    ASSERT_TRUE(platform::UIDriver::pickRow(picker->pickerView(), title).ok()) << platform::UIDriver::lastResult().reason();
    ASSERT_TRUE(platform::UIDriver::tapToolbarItem(picker->toolbar(), picker->doneButton()).ok());
    loop.runUntilIdle();
}

} // namespace veltro::testing
