// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Placeholder window until the real one lands: black, borderless, closes on a key or a click.
class BlankWindow : public QWidget {
protected:
    void keyPressEvent(QKeyEvent*) override { close(); }
    void mousePressEvent(QMouseEvent*) override { close(); }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QUILVANE PELDO"));
    QApplication::setApplicationDisplayName(QStringLiteral("QUILVANE PELDO"));
    BlankWindow window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("QUILVANE"));
    window.setStyleSheet(QStringLiteral("background: black"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
