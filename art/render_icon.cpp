// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

// Writes the icon's image of one size while building: rendered from the vector
// drawing, or taken from an icon file that has an image drawn for that size
// (of its images of the size, the one with the most colours). As a PNG for the
// icon theme; as raw premultiplied 32-bit pixels, the toolkit's own format,
// for the programs, which then have nothing to render or decode at all.
#include <QByteArray>
#include <QFile>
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
    constexpr const char* usage = "usage: karvell-render-icon DRAWING.svg|ICON.ico SIDE OUTPUT.png|OUTPUT.argb32";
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
    const QString output = QString::fromLocal8Bit(argv[3]);
    bool written = false;
    if (output.endsWith(QLatin1String(".argb32"))) {
        const QImage pixels = image->convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QFile file(output);
        written = file.open(QIODevice::WriteOnly)
            && file.write(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes())
                == pixels.sizeInBytes();
    } else {
        written = image->convertToFormat(QImage::Format_ARGB32).save(output, "PNG");
    }
    if (!written) {
        std::cerr << "cannot write " << argv[3] << '\n';
        return 1;
    }
    return 0;
}
