/*
 * Gives the bottom-sheet tests a fixture that opens the sheet over a plain screen, finds its
 * controls and works them by taps and typing. open() leaves the controller in sheet, and the
 * finders search that, so it must have succeeded before they are used. What the sheet reports ends
 * up in recorder. The helpers that act run the loop until it is idle, so the caller sees the sheet
 * with any update or dismissal already done.
 */
#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BootomSheetDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Chat/Entities/DynamicMessageText.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/Base/BaseScreens.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro::testing {

// Stands where the chat presenter stands: records every answer and cancel.
class RecordingSheetDelegate : public BootomSheetDelegate {
public:
    // Keeps the submitted details by value, so they can be read after the call has returned and
    // the sheet has closed.
    struct Answer {
        int formId;
        FormDetails details;
        std::string displayLabel;
    };
    void formDetailsSubmitted(int formId, const FormDetails& details, std::string displayLabel) override {
        answers.push_back({formId, details, std::move(displayLabel)});
    }
    void userClickedCancel() override { ++cancels; }

    std::vector<Answer> answers;
    int cancels = 0;
};

// A screen with the chat's bottom sheet over it, opened as the chat opens it:
// the storyboard's sheet, over the current context, the form and the
// delegate set before it is presented.
class BottomSheetTest : public ScreenTest {
protected:
    using json = nlohmann::json;

    void SetUp() override {
        // The base fixture is set up before the opener is pushed on to its screens.
        ScreenTest::SetUp();
        opener = push(std::make_shared<PlainScreen>());
    }

    // A dynamic form as the agent's message carries it.
    static json dynamicForm(int automatonID, json items = json::array(), int formID = 7, std::string title = "Pick") {
        // dynamicForm(2229) gives data with automatonID 2229 and a datapass of Form_ID 7, title
        // "Pick" and no items. The two ids are separate: the sheet tests choose a panel by the
        // first, while the second stays at 7.
        return {{"data",
                 {{"automatonID", automatonID},
                  {"datapass", {{"Form_ID", formID}, {"title", title}, {"items", std::move(items)}}}}}};
    }

    // With no static id and no message the sheet opens with neither form set. A rootHeight of 0
    // leaves the view's height alone. The result is null if the storyboard gives no such
    // controller, so callers assert on it.
    std::shared_ptr<BottomSheetViewController> open(std::optional<int> staticFormID,
                                                    const std::optional<json>& dynamic = std::nullopt,
                                                    double rootHeight = 0) {
        // A sheet left open by an earlier call is dismissed and the loop run before the next one
        // is presented, so one test can open many in turn.
        if (opener->presentedViewController()) {
            opener->dismiss(false);
            loop->runUntilIdle();
        }
        sheet = std::dynamic_pointer_cast<BottomSheetViewController>(
            Utils::getStoryboardInitialViewController("BottomSheet"));
        if (!sheet) return nullptr;
        sheet->setModalPresentationStyle(platform::ViewController::ModalPresentationStyle::overCurrentContext);
        sheet->setStaticFormID(staticFormID);
        // The form goes through text and back, so the test exercises the parser and not only a
        // ready-made entity.
        if (dynamic) sheet->setDynamicMessage(BaseEntity::parse<rizirara::DynamicMessageText>(dynamic->dump()));
        // The recorder may have been reset by a test; the sheet is then opened with no delegate.
        sheet->setDelegate(recorder);
        // The size is given before the sheet is presented, so the card is placed against this
        // height from its first showing.
        if (rootHeight > 0) sheet->view()->setFrame({0, 0, 390, rootHeight});
        opener->present(sheet, true);
        loop->runUntilIdle();
        return sheet;
    }

    // Compares with what the opener presents, because sheet stays set after a dismissal and says
    // nothing about visibility by itself.
    bool sheetShown() const { return sheet && opener->presentedViewController() == sheet; }

    // The sheet's button titled with the localised `key` (or with `key` itself).
    std::shared_ptr<platform::Button> button(const std::string& key) const {
        const std::string title = getLocalizedString(key);
        for (const auto& candidate : viewsOfKind<platform::Button>(sheet->view())) {
            // The first match in the view tree wins. The whole sheet is searched here, whereas
            // fields() and label() look only inside the stack view.
            if (candidate->currentTitle() == title || candidate->currentTitle() == key) return candidate;
        }
        return nullptr;
    }
    std::vector<std::shared_ptr<ValidatingField>> fields() const {
        return viewsOfKind<ValidatingField>(sheet->stackView());
    }
    // Taps through the driver and lets the dismissal run.
    platform::DriverResult tap(const std::shared_ptr<platform::View>& view) {
        // The result tells how the tap went, before the loop is run; what the tap led to has to be
        // read from the sheet.
        auto result = platform::UIDriver::tap(view);
        loop->runUntilIdle();
        return result;
    }
    void type(const std::shared_ptr<platform::TextField>& field, const std::string& text) {
        // The driver's result is dropped, so typing that fails shows up only in the test's later
        // checks.
        platform::UIDriver::typeText(field, text);
        loop->runUntilIdle();
    }
    void replace(const std::shared_ptr<platform::TextField>& field, const std::string& text) {
        platform::UIDriver::replaceText(field, text);
        loop->runUntilIdle();
    }

    // The text between the chat service's mask markers.
    static std::string masked(const std::string& text) { return "((masked{[" + text + "]}masked))"; }
    // The sheet's view showing `text` (a label, or what holds it).
    std::shared_ptr<platform::Label> label(const std::string& text) const {
        for (const auto& shown : viewsOfKind<platform::Label>(sheet->stackView())) {
            if (shown->text() == text) return shown;
        }
        return nullptr;
    }

    // Opens the month and year picker from `field` and takes the month and year.
    void pickExpiry(const std::shared_ptr<ValidatingField>& field, const std::string& month, const std::string& year) {
        platform::UIDriver::tap(field);
        // The picker is presented over the sheet as a result of the tap, so the loop must run
        // before it can be found there.
        loop->runUntilIdle();
        auto picker = std::dynamic_pointer_cast<PickerController>(sheet->presentedViewController());
        // A fatal assertion leaves only this helper, not the test that called it. Column 0 of the
        // picker is the month and column 1 the year.
        ASSERT_TRUE(picker) << "no picker over the sheet";
        ASSERT_TRUE(platform::UIDriver::pickRow(picker->pickerView(), month, 0).ok());
        ASSERT_TRUE(platform::UIDriver::pickRow(picker->pickerView(), year, 1).ok());
        ASSERT_TRUE(platform::UIDriver::tapToolbarItem(picker->toolbar(), picker->doneButton()).ok());
        loop->runUntilIdle();
    }

    std::shared_ptr<RecordingSheetDelegate> recorder = std::make_shared<RecordingSheetDelegate>();
    std::shared_ptr<PlainScreen> opener;
    // A strong reference that keeps the sheet alive after it closes, until the next open() or a
    // reset. A test that waits for the sheet to be freed must drop it first.
    std::shared_ptr<BottomSheetViewController> sheet;
};

} // namespace veltro::testing
