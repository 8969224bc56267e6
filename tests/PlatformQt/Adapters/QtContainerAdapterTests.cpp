#include "../QtRenderTestSupport.hpp"

#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Window.hpp"

#include <gtest/gtest.h>

#include <QLayout>
#include <QPointer>
#include <algorithm>
#include <string>
#include <vector>

#include <cstdlib>

using namespace platform;

namespace qt_container_adapter_tests {

using QtContainerAdapterTest = qttest::QtWindowTest;
using Distribution = StackView::Distribution;
using Alignment = StackView::Alignment;

std::shared_ptr<Label> label(const std::string& text) {
    auto l = std::make_shared<Label>();
    l->setText(text);
    l->setNumberOfLines(1);
    l->setBackgroundColor(qttest::rgb(0xe3, 0xe5, 0xe8));
    return l;
}

// Horizontal stacks of three labels of very different lengths, one per way
// of sharing the stack's length: each case says how the widths and the gaps
// between them relate.
TEST_F(QtContainerAdapterTest, AStackSharesItsLengthAsItsDistributionSays) {
    const std::vector<Distribution> distributions = {Distribution::fill, Distribution::fillEqually,
                                                     Distribution::fillProportionally, Distribution::equalSpacing};
    auto column = std::make_shared<StackView>();
    column->setAxis(StackView::Axis::vertical);
    column->setSpacing(12);
    column->setLayoutMargins({16, 16, 16, 16});
    std::vector<std::vector<std::shared_ptr<Label>>> rows;
    for (auto distribution : distributions) {
        auto row = std::make_shared<StackView>();
        row->setAxis(StackView::Axis::horizontal);
        row->setDistribution(distribution);
        row->setSpacing(4);
        rows.push_back({label("Go"), label("Medium"), label("A longer caption")});
        for (const auto& l : rows.back()) row->addArrangedSubview(l);
        column->addArrangedSubview(row);
    }
    auto window = qttest::windowShowing(column, "Stacks");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();

    struct Shown {
        int widths[3];
        int gaps[2];
    };
    std::vector<Shown> shown;
    for (const auto& row : rows) {
        Shown s{};
        QWidget* widgets[3];
        for (int i = 0; i < 3; ++i) {
            widgets[i] = renderer.widgetFor(*row[i]);
            ASSERT_TRUE(widgets[i]);
            s.widths[i] = widgets[i]->width();
        }
        for (int i = 0; i < 2; ++i) s.gaps[i] = widgets[i + 1]->x() - (widgets[i]->x() + widgets[i]->width());
        shown.push_back(s);
    }
    // Fill equally: equal widths whatever the texts.
    EXPECT_LE(std::abs(shown[1].widths[0] - shown[1].widths[2]), 1);
    EXPECT_LE(std::abs(shown[1].widths[1] - shown[1].widths[2]), 1);
    // Fill proportionally: a longer text gets more, the short one less than an equal share.
    EXPECT_LT(shown[2].widths[0], shown[2].widths[1]);
    EXPECT_LT(shown[2].widths[1], shown[2].widths[2]);
    EXPECT_LT(shown[2].widths[0], shown[1].widths[0]);
    // Equal spacing: the views keep their own widths and the room goes into equal gaps.
    EXPECT_LE(std::abs(shown[3].gaps[0] - shown[3].gaps[1]), 1);
    EXPECT_GT(shown[3].gaps[0], 4);
    EXPECT_LT(shown[3].widths[0], shown[1].widths[0]);
    // Plain fill: the gaps are the stack's spacing.
    EXPECT_EQ(shown[0].gaps[0], 4);
    EXPECT_EQ(shown[0].gaps[1], 4);
    EXPECT_GT(qttest::saveGrab(root, "stack-distributions"), 0u);
}

// A vertical stack puts a narrower view at its leading edge, centre or
// trailing edge; a change of alignment places the views again.
TEST_F(QtContainerAdapterTest, AStackPutsNarrowViewsWhereItsAlignmentSays) {
    auto column = std::make_shared<StackView>();
    column->setAxis(StackView::Axis::vertical);
    column->setAlignment(Alignment::center);
    column->setLayoutMargins({16, 16, 16, 16});
    auto badge = label("New");
    badge->setFixedWidth(80);
    column->addArrangedSubview(badge);
    auto window = qttest::windowShowing(column, "Badge");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();

    QWidget* stack = renderer.widgetFor(*column);
    QWidget* shown = renderer.widgetFor(*badge);
    ASSERT_TRUE(stack && shown);
    EXPECT_EQ(shown->width(), 80);
    const struct {
        Alignment alignment;
        int left;
    } cases[] = {{Alignment::center, (stack->width() - 80) / 2},
                 {Alignment::trailing, stack->width() - 16 - 80},
                 {Alignment::leading, 16}};
    for (const auto& c : cases) {
        column->setAlignment(c.alignment);
        renderer.update();
        qttest::settle();
        EXPECT_LE(std::abs(qttest::placeIn(shown, stack).x() - c.left), 1) << static_cast<int>(c.alignment);
        if (c.alignment == Alignment::center) qttest::saveGrab(root, "stack-alignment-centre");
    }
}

// A row on a wide window: the room beyond the views' own widths goes to the
// ones that may grow. A button that hugs its width keeps its own width at the
// row's end beside a title that takes the rest; let go, it takes a share too
// and its title floats away from the row's end.
TEST_F(QtContainerAdapterTest, AViewThatHugsItsWidthKeepsItsOwnWidthAtTheRowsEnd) {
    auto row = std::make_shared<StackView>();
    row->setAxis(StackView::Axis::horizontal);
    row->setSpacing(12);
    row->setLayoutMargins({8, 16, 8, 16});
    auto title = label("Billing address");
    auto edit = std::make_shared<Button>();
    edit->setTitle(std::string("Edit"));
    edit->setHugsWidth(true);
    row->addArrangedSubview(title);
    row->addArrangedSubview(edit);
    auto window = qttest::windowShowing(row, "Row");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(900, root->height());
    root->show();
    qttest::settle();

    QWidget* stack = renderer.widgetFor(*row);
    QWidget* button = renderer.widgetFor(*edit);
    ASSERT_TRUE(stack && button);
    EXPECT_EQ(button->width(), button->sizeHint().width());
    EXPECT_LE(std::abs(qttest::placeIn(button, stack).x() + button->width() - (stack->width() - 16)), 1)
        << "at the row's end";
    EXPECT_GT(renderer.widgetFor(*title)->width(), stack->width() / 2) << "the title takes the room";
    qttest::saveGrab(root, "row-hugging-button");

    edit->setHugsWidth(false);
    renderer.update();
    qttest::settle();
    EXPECT_GT(button->width(), button->sizeHint().width() + 100) << "a share of the room, as before";
}

// Two options sharing a track, with a highlight behind the chosen one: the
// track places the highlight at the frame its own layout pass gives it.
class SwitchTrack : public StackView {
public:
    SwitchTrack() {
        setAxis(Axis::horizontal);
        setDistribution(Distribution::fillEqually);
        for (const auto* text : {"Monthly", "Full price"}) {
            auto option = std::make_shared<Label>();
            option->setText(text);
            option->setTextAlignment(TextAlignment::center);
            addArrangedSubview(option);
            options.push_back(option);
        }
        options[0]->setTextColor(Color::white());
        highlight->setBackgroundColor(qttest::rgb(0x00, 0x5c, 0xb9));
        insertSubview(highlight, 0);
        setNeedsLayout();
    }
    std::shared_ptr<View> highlight = std::make_shared<View>();
    std::vector<std::shared_ptr<Label>> options;

protected:
    void layoutSubviews() override {
        setFixedWidth(200);
        setFixedHeight(30);
        highlight->setFrame({0, 0, 100, 30});
    }
};

TEST_F(QtContainerAdapterTest, AStackShowsItsOtherSubviewsAtTheirFramesBehindItsArrangedViews) {
    auto track = std::make_shared<SwitchTrack>();
    auto column = std::make_shared<StackView>();
    column->setAxis(StackView::Axis::vertical);
    column->setAlignment(Alignment::leading);
    column->addArrangedSubview(track);
    auto window = qttest::windowShowing(column, "Switcher");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();

    QWidget* trackWidget = renderer.widgetFor(*track);
    QWidget* highlight = renderer.widgetFor(*track->highlight);
    QWidget* chosen = renderer.widgetFor(*track->options[0]);
    ASSERT_TRUE(trackWidget && highlight && chosen);
    EXPECT_TRUE(highlight->isVisibleTo(root));
    EXPECT_EQ(trackWidget->size(), QSize(200, 30)) << "the track's layout pass ran before it showed";
    EXPECT_EQ(highlight->geometry(), QRect(0, 0, 100, 30));
    EXPECT_TRUE(highlight->geometry().contains(chosen->geometry().center()));
    const auto siblings = trackWidget->children();
    EXPECT_LT(siblings.indexOf(highlight), siblings.indexOf(chosen)) << "drawn behind the option";
    const QImage image = qttest::pixels(trackWidget);
    EXPECT_TRUE(qttest::alike(image.pixelColor(50, 2), QColor(0x00, 0x5c, 0xb9))) << "the highlight shows";

    // The highlight slides to the other option.
    track->highlight->setFrame({100, 0, 100, 30});
    renderer.update();
    qttest::settle();
    EXPECT_EQ(highlight->geometry(), QRect(100, 0, 100, 30));
    EXPECT_GT(qttest::saveGrab(root, "stack-highlight"), 0u);
}

// A column whose rows are replaced at once (a page laid out again), with one
// row kept and moved and one removed, shows the new rows in their order under
// its layout; the old rows' widgets go or show new rows, the kept row keeps
// its widget.
TEST_F(QtContainerAdapterTest, AColumnLaidOutAgainShowsItsNewRowsInOrder) {
    auto column = std::make_shared<StackView>();
    column->setAxis(StackView::Axis::vertical);
    std::vector<std::shared_ptr<Label>> rows;
    for (int i = 0; i < 5; ++i) rows.push_back(label("old " + std::to_string(i)));
    for (const auto& r : rows) column->addArrangedSubview(r);
    auto window = qttest::windowShowing(column, "Column");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();
    QWidget* columnWidget = renderer.widgetFor(*column);
    ASSERT_TRUE(columnWidget);
    std::vector<QPointer<QWidget>> oldWidgets;
    for (const auto& r : rows) oldWidgets.emplace_back(renderer.widgetFor(*r));
    QWidget* keptWidget = renderer.widgetFor(*rows[3]);

    // Emptied from the last row on, then filled anew around the kept row.
    const auto kept = rows[3];
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) (*it)->removeFromSuperview();
    std::vector<std::shared_ptr<Label>> shown;
    for (int i = 0; i < 4; ++i) shown.push_back(label("new " + std::to_string(i)));
    shown.insert(shown.begin() + 2, kept);
    for (const auto& r : shown) column->addArrangedSubview(r);
    shown[4]->removeFromSuperview();
    shown.erase(shown.begin() + 4);
    rows.clear();
    renderer.update();
    qttest::settle();

    auto* layout = columnWidget->layout();
    ASSERT_TRUE(layout);
    std::vector<QWidget*> laidOut;
    for (int i = 0; i < layout->count(); ++i) {
        if (auto* w = layout->itemAt(i)->widget()) laidOut.push_back(w);
    }
    ASSERT_EQ(laidOut.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(laidOut[i], renderer.widgetFor(*shown[i])) << i;
        EXPECT_TRUE(laidOut[i]->isVisibleTo(root)) << i;
    }
    EXPECT_EQ(renderer.widgetFor(*kept), keptWidget) << "the kept row keeps its widget";
    // An old row's widget is gone, hidden or shows one of the new rows.
    for (int i : {0, 1, 2, 4}) {
        const bool showsANewRow = std::find(laidOut.begin(), laidOut.end(), oldWidgets[i].data()) != laidOut.end();
        EXPECT_TRUE(oldWidgets[i].isNull() || !oldWidgets[i]->isVisibleTo(root) || showsANewRow) << i;
    }
    EXPECT_TRUE(qttest::showsLabel(root, "new 2"));
    EXPECT_FALSE(qttest::showsLabel(root, "new 3")) << "removed after it was added";
    EXPECT_FALSE(qttest::showsLabel(root, "old 0"));
    EXPECT_LT(laidOut[1]->geometry().top(), laidOut[2]->geometry().top()) << "stacked in order";
    EXPECT_LT(laidOut[2]->geometry().top(), laidOut[3]->geometry().top()) << "stacked in order";
}

} // namespace qt_container_adapter_tests
