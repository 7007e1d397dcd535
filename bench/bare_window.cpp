// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the whole-process benchmark: the least a Qt Widgets program of the game's size costs.
// A borderless 1024 x 768 window holding one label, nothing else.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("QUILVANE PELDO"));
    label.setWindowFlag(Qt::FramelessWindowHint);
    label.setAlignment(Qt::AlignCenter);
    label.resize(1024, 768);
    label.show();
    return app.exec();
}
