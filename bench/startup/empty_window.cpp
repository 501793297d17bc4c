// The yardstick of the start-up measurement: an empty Qt main window of the program's size.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(760, 560);
    window.show();
    return QApplication::exec();
}
