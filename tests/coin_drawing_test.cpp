// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "art/coins.h"
#include "window/drawing_painter.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using karvell::coinsDrawing;

namespace {

// The window's grey, which shows between the coins.
const QColor ground(128, 128, 128);

template <typename Paint> QImage painted(qreal ratio, Paint paint)
{
    QImage image(qCeil(coinsDrawing.width * ratio), qCeil(coinsDrawing.height * ratio), QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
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
    // beside coins.svg. Painted at a scale, it matches the SVG drawn by an SVG
    // renderer at that scale pixel for pixel, within a rounding's difference
    // in the antialiasing of an edge.
    void paintedTableMatchesTheSvgDrawing_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }
    void paintedTableMatchesTheSvgDrawing()
    {
        QFETCH(qreal, ratio);
        QSvgRenderer svg(QStringLiteral(KARVELL_COINS_FILE));
        QVERIFY(svg.isValid());
        QCOMPARE(QSizeF(svg.defaultSize()), QSizeF(coinsDrawing.width, coinsDrawing.height));
        const QImage fromSvg = painted(ratio, [&svg](QPainter& painter) {
            svg.render(&painter, QRectF(0, 0, svg.defaultSize().width(), svg.defaultSize().height()));
        });
        const QImage fromTable
            = painted(ratio, [](QPainter& painter) { karvell::paintDrawing(painter, coinsDrawing); });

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
