// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "art/coins.h"
#include "window/drawing_painter.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using karvell::coinsDrawing;

namespace {

// The window's grey, which shows between the coins.
const QColor ground(128, 128, 128);

// Painted at a scale: by the painter's own transform, as on any device, or
// by the device's pixel ratio, as in the window's caches on a dense screen.
enum class Scaling : std::uint8_t { Painter, DevicePixels };

template <typename Paint> QImage painted(qreal ratio, Scaling scaling, Paint paint)
{
    QImage image(qCeil(coinsDrawing.width * ratio), qCeil(coinsDrawing.height * ratio), QImage::Format_RGB32);
    image.fill(ground);
    if (scaling == Scaling::DevicePixels)
        image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    if (scaling == Scaling::Painter)
        painter.scale(ratio, ratio);
    paint(painter);
    return image;
}

int channelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

class CoinDrawingTest : public QObject {
    Q_OBJECT

private slots:
    // The program paints the coins from the table that draw_coins.py writes
    // beside coins.svg, each kind of coin once for each fraction of a pixel it
    // lands at. Painted at a scale, it matches the SVG drawn by an SVG
    // renderer at that scale pixel for pixel, within a rounding's difference
    // in the antialiasing of an edge.
    void paintedTableMatchesTheSvgDrawing_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<Scaling>("scaling");
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            QTest::addRow("%g, scaled painter", ratio) << ratio << Scaling::Painter;
            QTest::addRow("%g, device pixel ratio", ratio) << ratio << Scaling::DevicePixels;
        }
    }
    void paintedTableMatchesTheSvgDrawing()
    {
        QFETCH(qreal, ratio);
        QFETCH(Scaling, scaling);
        QSvgRenderer svg(QStringLiteral(KARVELL_COINS_FILE));
        QVERIFY(svg.isValid());
        QCOMPARE(QSizeF(svg.defaultSize()), QSizeF(coinsDrawing.width, coinsDrawing.height));
        const QImage fromSvg = painted(ratio, scaling, [&svg](QPainter& painter) {
            svg.render(&painter, QRectF(0, 0, svg.defaultSize().width(), svg.defaultSize().height()));
        });
        const QImage fromTable
            = painted(ratio, scaling, [](QPainter& painter) { karvell::paintDrawing(painter, coinsDrawing); });

        constexpr int tolerance = 4;
        int different = 0;
        int worst = 0;
        int coinPixels = 0;
        for (int y = 0; y < fromSvg.height(); ++y)
            for (int x = 0; x < fromSvg.width(); ++x) {
                const QRgb expected = fromSvg.pixel(x, y);
                const int difference = channelDifference(expected, fromTable.pixel(x, y));
                coinPixels += expected != ground.rgb();
                different += difference > tolerance;
                worst = std::max(worst, difference);
            }
        qInfo("%d coin pixels, %d of them differing by more than %d levels; at most by %d", coinPixels, different,
            tolerance, worst);
        QVERIFY(coinPixels > fromSvg.width() * fromSvg.height() / 4);
        QCOMPARE(different, 0);
    }
};

QTEST_MAIN(CoinDrawingTest)
#include "coin_drawing_test.moc"
