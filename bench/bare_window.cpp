// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the whole-process benchmark: the least a Qt Widgets program of the game's size costs.
// A borderless 1024 x 768 window holding one label, nothing else; given an animated GIF, it also plays it in
// a plain label at the title's place, for what one animation costs any window.
#include <QApplication>
#include <QLabel>
#include <QMovie>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("QUILVANE PELDO"));
    label.setWindowFlag(Qt::FramelessWindowHint);
    label.setAlignment(Qt::AlignCenter);
    label.resize(1024, 768);
    QLabel title(&label);
    QMovie movie;
    if (argc > 1) {
        movie.setFileName(QString::fromLocal8Bit(argv[1]));
        movie.setCacheMode(QMovie::CacheAll);
        title.setGeometry(417, 0, 150, 41);
        title.setMovie(&movie);
        movie.start();
    }
    label.show();
    return app.exec();
}
