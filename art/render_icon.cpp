// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

// Writes the icon's image of one size as a PNG, while building: rendered from
// the vector drawing, or taken from an icon file that has an image drawn for
// that size (of its images of the size, the one with the most colours). The
// programs then load plain PNGs, with nothing to render or decode but PNG.
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <iostream>
#include <optional>

namespace {

std::optional<QImage> rendered(const QString& drawingPath, int side)
{
    QSvgRenderer drawing(drawingPath);
    if (!drawing.isValid())
        return std::nullopt;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

std::optional<QImage> drawnForSize(const QString& iconPath, int side)
{
    QImageReader reader(iconPath);
    std::optional<QImage> best;
    for (int index = 0; index < reader.imageCount(); ++index) {
        if (!reader.jumpToImage(index))
            break;
        const QImage image = reader.read();
        if (image.size() == QSize(side, side) && (!best || image.bitPlaneCount() > best->bitPlaneCount()))
            best = image;
    }
    return best;
}

} // namespace

int main(int argc, char* argv[])
{
    constexpr const char* usage = "usage: karvell-render-icon DRAWING.svg|ICON.ico SIDE OUTPUT.png";
    bool isNumber = false;
    const int side = argc == 4 ? QByteArray(argv[2]).toInt(&isNumber) : 0;
    if (!isNumber || side <= 0) {
        std::cerr << usage << '\n';
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const std::optional<QImage> image
        = source.endsWith(QLatin1String(".svg")) ? rendered(source, side) : drawnForSize(source, side);
    if (!image) {
        std::cerr << argv[1] << " holds no image of " << side << " x " << side << '\n';
        return 1;
    }
    if (!image->convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::cerr << "cannot write " << argv[3] << '\n';
        return 1;
    }
    return 0;
}
