// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

// Renders a vector drawing into a square PNG, so that the icon theme's bitmap
// sizes come from the same drawing as the scalable icon.
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <iostream>

int main(int argc, char* argv[])
{
    constexpr const char* usage = "usage: karvell-render-icon DRAWING.svg SIDE OUTPUT.png";
    if (argc != 4) {
        std::cerr << usage << '\n';
        return 2;
    }
    bool isNumber = false;
    const int side = QByteArray(argv[2]).toInt(&isNumber);
    QSvgRenderer drawing(QString::fromLocal8Bit(argv[1]));
    if (!isNumber || side <= 0 || !drawing.isValid()) {
        std::cerr << usage << '\n';
        return 2;
    }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::cerr << "cannot write " << argv[3] << '\n';
        return 1;
    }
    return 0;
}
