#pragma once

#include "QtRenderTestSupport.hpp"

#include "Ornamentable/FontDefinerProvider.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/System/AppContainer.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace veltro::testing {

// The headless application of a screen test (`Base`: ScreenTest or one of its
// kind) drawn in a phone-sized window, with the application's own English
// texts and the font styles its launch gives the styled labels, as a person
// reads them.
template <typename Base>
class RenderedScreenTest : public Base {
protected:
    void SetUp() override {
        qtTestApplication();
        ornamentable::FontDefinerProvider::sharedInstance()->registerProvider(
            [](ornamentable::FontStyle style) { return std::make_shared<veltroui::FontStyles>(style); });
        Base::SetUp();
        unsetenv("VELTRO_RESOURCES");
        const auto bundled = platform::AppContainer::resourcesDirectory();
        setenv("VELTRO_RESOURCES", this->resources.c_str(), 1);
        for (const char* table : {"Localizable_en.json", "LocalizableAccessibility_en.json"}) {
            std::filesystem::copy_file(bundled / table, this->resources / table,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        renderer = std::make_unique<platform::QtRenderer>(this->window);
        renderer->widget()->resize(390, 760);
        renderer->widget()->show();
    }
    void TearDown() override {
        renderer.reset();
        Base::TearDown();
        ornamentable::FontDefinerProvider::setSharedInstance(nullptr);
    }
    void draw() {
        this->loop->runUntilIdle();
        renderer->update();
        qttest::settle();
    }
    QWidget* root() { return renderer->widget(); }

    std::unique_ptr<platform::QtRenderer> renderer;
};

class ScreenRenderTest : public RenderedScreenTest<ScreenTest> {};

} // namespace veltro::testing
