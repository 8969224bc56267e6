// The baseline of ShippedProgramBench's launch: a bare Qt Widgets program, exec'd
// as the application is, showing what the application's first frame of the tab
// bar shows at the least: a window of the application's size, a label, and a
// tab bar of the application's five tabs along the bottom. It asks nothing of
// any server and runs until it is ended.

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(390, 844);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("Account"), 1, Qt::AlignCenter);
    auto* tabs = new QTabBar;
    for (const char* title : {"Dashboard", "Billing", "Shop", "Usage", "Support"}) tabs->addTab(title);
    tabs->setExpanding(true);
    layout->addWidget(tabs);
    window.show();
    return application.exec();
}
