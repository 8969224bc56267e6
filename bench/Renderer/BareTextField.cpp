// The baseline of ShippedProgramBench's key burst: a bare Qt Widgets program,
// exec'd as the application is, showing a window of the application's size
// with one QTextEdit where the chat's message field is, as large as it is and
// in its font: `bare-text-field <x> <y> <width> <height> <pixel size>` (the
// field's place in the window and its font's size, in pixels). It runs until it is ended.

#include <QApplication>
#include <QFont>
#include <QTextEdit>
#include <QWidget>

#include <cstdlib>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 6) return 2;
    QWidget window;
    window.resize(390, 844);
    auto* field = new QTextEdit(&window);
    field->setGeometry(std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    QFont font = field->font();
    font.setPixelSize(std::atoi(argv[5]));
    field->setFont(font);
    window.show();
    field->setFocus();
    return application.exec();
}
