#include "QtRenderTestSupport.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/DisclaimerCell/ListRowDisclaimerCell.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace platform;

namespace disclaimer_render_tests {

using DisclaimerRenderTest = qttest::QtWindowTest;

// Small print set up on a page's grey ground (the network report's form)
// shows that ground all along its line: its text box drew a white strip
// after its last words ("Leer más").
TEST_F(DisclaimerRenderTest, SmallPrintShowsTheGroundItLiesOn) {
    auto cell = std::make_shared<veltro::ListRowDisclaimerCell>();
    cell->setup("Tu reporte nos ayuda a mejorar la red. Leer más", "Leer más", [] {});
    auto page = std::make_shared<StackView>(std::vector<std::shared_ptr<View>>{cell->contentView()});
    page->setAxis(StackView::Axis::vertical);
    const Color ground = veltroui::Colors::appBackgroundColor();
    page->setBackgroundColor(ground);
    auto window = qttest::windowShowing(page, "Report");
    QtRenderer renderer(window);
    renderer.widget()->resize(375, 300);
    renderer.widget()->show();
    qttest::settle();
    QWidget* text = renderer.widgetFor(*cell->disclaimerTextView());
    ASSERT_TRUE(text);
    const QImage shown = qttest::pixels(text);
    ASSERT_FALSE(shown.isNull());
    // Past the words, at the end of their line.
    const QColor end = shown.pixelColor(shown.width() - 4, shown.height() / 2);
    const QColor expected = QColor::fromRgbF(static_cast<float>(ground.red), static_cast<float>(ground.green),
                                             static_cast<float>(ground.blue));
    EXPECT_TRUE(qttest::alike(end, expected, 6)) << "the line ends in " << end.name().toStdString() << " on a "
                                                 << expected.name().toStdString() << " ground";
    qttest::saveGrab(renderer.widget(), "disclaimer-on-the-ground");
}

} // namespace disclaimer_render_tests
