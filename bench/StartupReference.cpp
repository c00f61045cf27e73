// The reference of the start-up benchmark: the least a Qt Widgets program
// does to show a window. One plain widget of the program's window size,
// shown, quit once its first paint has run.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {
class TFirstPaint : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), Qt::white);
    if (!painted_) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    painted_ = true;
  }

 private:
  bool painted_ = false;
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TFirstPaint window;
  window.resize(argc > 2 ? QString(argv[1]).toInt() : 731, argc > 2 ? QString(argv[2]).toInt() : 488);
  window.show();
  return QApplication::exec();
}
