// The cold-start benchmark's baseline: the least a Qt Widgets program does to
// put a window of the application's size on screen, started with the
// attributes the application needs (the shared GL contexts a web page needs)
// and with the same first-frame hook (see cold_start_bench).
#include "testing/FirstFrameProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ui::reportFirstFrameWhenAsked();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Trelvo"));
    window.setFixedSize(320, 568);
    window.show();
    return QApplication::exec();
}
