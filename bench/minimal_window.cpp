// The yardstick of the start-up measurement: a Qt Widgets main window of the
// game's size that does nothing else.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Minimal window");
  window.resize(602, 481);
  window.show();
  return app.exec();
}
