#pragma once

#include "Ornamentable/FontDefinerProvider.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace veltro::testing {

// A view test on the virtual clock whose styled labels take the kit's fonts,
// as the launch sets them up.
class KitFontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ornamentable::FontDefinerProvider::sharedInstance()->registerProvider(
            [](ornamentable::FontStyle style) { return std::make_shared<veltroui::FontStyles>(style); });
    }
    void TearDown() override { ornamentable::FontDefinerProvider::setSharedInstance(nullptr); }
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
};

} // namespace veltro::testing
