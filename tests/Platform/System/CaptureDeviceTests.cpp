/*
 * Checks the camera permission question and the card scanner's fixture card, which are both held
 * in static state. Permission answers are delivered through the test run loop that the fixture
 * installs, and the static state is reset around the tests so that no decision or card carries
 * over into the next one.
 */
#include <gtest/gtest.h>

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/CaptureDevice.hpp"
#include "Platform/UI/CardScannerView.hpp"

namespace platform {
namespace capture_device_tests {

class CaptureDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = TestRunLoop::install();
        CaptureDevice::reset();
    }
    void TearDown() override {
        CaptureDevice::reset();
        CardScannerView::setFixtureCard(std::nullopt);
    }
    std::shared_ptr<TestRunLoop> loop;
};

// The prompt is shown only while nobody has been asked; its answer is kept
// and every later question gets the stored decision, always later, never inside the call.
TEST_F(CaptureDeviceTest, OnlyTheFirstQuestionPromptsAndTheAnswerArrivesLater) {
    CaptureDevice::setPromptAnswer(false);
    std::vector<bool> answers;
    CaptureDevice::requestAccess([&](bool granted) { answers.push_back(granted); });
    EXPECT_TRUE(answers.empty());
    loop->runUntilIdle();
    // The prompt would now say yes, so a second false can only come from the stored decision.
    CaptureDevice::setPromptAnswer(true);
    CaptureDevice::requestAccess([&](bool granted) { answers.push_back(granted); });
    loop->runUntilIdle();
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(CaptureDevice::promptCount(), 1);
    EXPECT_EQ(CaptureDevice::authorizationStatus(), CaptureDevice::AuthorizationStatus::denied);
}

TEST_F(CaptureDeviceTest, TheScannerPanelReadsTheFixtureCardOnlyWhenOneIsSet) {
    auto scanner = std::make_shared<CardScannerView>();
    std::vector<CardScanResult> read;
    scanner->setScanHandler([&](const CardScanResult& card) { read.push_back(card); });
    // Without a fixture card scan() returns false and leaves the handler alone, which the count of
    // one below confirms.
    EXPECT_FALSE(scanner->scan());
    CardScannerView::setFixtureCard(CardScanResult{"378282246310005", std::string("7/2031")});
    EXPECT_TRUE(scanner->scan());
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].cardNumber, "378282246310005");
    EXPECT_EQ(read[0].expiry, "7/2031");
}

} // namespace capture_device_tests
} // namespace platform
