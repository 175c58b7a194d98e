#include "support/build_rows.h"
#include "support/expected_windows.h"
#include "support/ink_bounds.h"
#include "support/running_form.h"
#include "window/karvell_layout.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <optional>

using namespace karvell;
using karvell::testing::addBuildColumn;
using karvell::testing::addBuildRows;
using karvell::testing::Build;
using karvell::testing::builds;
using karvell::testing::ExpectedWindow;
using karvell::testing::inkBounds;
using karvell::testing::karvellGrey;
using karvell::testing::RunningForm;

namespace {

constexpr int scale = 2;

// Pixels neither of the ground nor of full ink: the soft edges of what is drawn.
int softPixels(const QImage& image, const QRect& area, QRgb ground)
{
    int soft = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const int gray = qGray(image.pixel(x, y));
            if (qAbs(gray - qGray(ground)) > 16 && gray > 40)
                ++soft;
        }
    return soft;
}

// The control as drawn at one pixel per window pixel, on the given ground.
QImage drawnAtScaleOne(QWidget& control, QRgb ground)
{
    QImage image(control.size(), QImage::Format_RGB32);
    image.fill(ground);
    control.render(&image);
    return image;
}

// The control as the screen shows it, in device pixels.
QImage shownOnScreen(QWidget& control)
{
    QImage image = control.grab().toImage();
    image.setDevicePixelRatio(1);
    return image;
}

QRect scaled(const QRect& rect)
{
    return {rect.topLeft() * scale, rect.size() * scale};
}

// Walks down a column from the ground across a drawn outline into what lies
// inside it. The outline is crisp when a black core at least two pixels deep
// rises from either side within one softened pixel, as a vector drawing
// rendered at the device's resolution gives; an upscaled bitmap softens the
// line over four pixels and leaves no black core.
bool outlineIsCrisp(const QImage& image, int x, int fromY, int toY, QRgb ground)
{
    std::optional<int> coreStart;
    int coreEnd = 0;
    for (int y = fromY; y < toY; ++y) {
        if (qGray(image.pixel(x, y)) < 40) {
            if (!coreStart)
                coreStart = y;
            coreEnd = y + 1;
        } else if (coreStart) {
            break;
        }
    }
    if (!coreStart || coreEnd - *coreStart < 2)
        return false;
    const auto settled = [&](int y, QRgb plateau) { return qAbs(qGray(image.pixel(x, y)) - qGray(plateau)) <= 8; };
    const QRgb inside = image.pixel(x, coreEnd + 3);
    return settled(*coreStart - 2, ground) && settled(coreEnd + 1, inside);
}

} // namespace

// Runs on a screen of twice the usual pixel density, set either by the
// platform's screen or by the toolkit's scale factor. Places and sizes are
// given in the window's own pixels, which the screen doubles.
class ScaleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qGuiApp->devicePixelRatio(), qreal(scale)); }

    void windowTakesTwiceItsPixelsOnTheScreen_data()
    {
        addBuildColumn();
        QTest::addColumn<ExpectedWindow>("expected");
        for (const Build& build : builds())
            QTest::newRow(build.name) << build.layout << build.expected;
    }
    void windowTakesTwiceItsPixelsOnTheScreen()
    {
        QFETCH(const Layout*, layout);
        QFETCH(ExpectedWindow, expected);
        // This platform draws no frame, so the client area takes the whole outer size.
        const QSize outerSize = expected.outer.size();
        RunningForm running(*layout);
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        QCOMPARE(running.form.devicePixelRatioF(), qreal(scale));
        QCOMPARE(running.form.size(), outerSize);
        QCOMPARE(shownOnScreen(running.form).size(), outerSize * scale);
        QCOMPARE(running.form.control("Command1").geometry(), expected.startButton);
    }

    void reelBordersLieOnDoubledPixelsTwoPixelsWide()
    {
        RunningForm running(karvellLayout());
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        const QImage shown = shownOnScreen(running.form);
        const auto dark = [&](int x, int y) { return qGray(shown.pixel(x, y)) < 64; };
        for (const char* reel : {"Label1", "Label2", "Label3"}) {
            const QRect box = scaled(running.form.control(reel).geometry());
            const int midX = box.center().x();
            const int midY = box.center().y();
            // Each edge: the two pixels of the border, with the ground on both sides.
            QVERIFY2(!dark(box.left() - 1, midY) && dark(box.left(), midY) && dark(box.left() + 1, midY)
                    && !dark(box.left() + 2, midY),
                reel);
            QVERIFY2(!dark(box.right() + 1, midY) && dark(box.right(), midY) && dark(box.right() - 1, midY)
                    && !dark(box.right() - 2, midY),
                reel);
            QVERIFY2(!dark(midX, box.top() - 1) && dark(midX, box.top()) && dark(midX, box.top() + 1)
                    && !dark(midX, box.top() + 2),
                reel);
            QVERIFY2(!dark(midX, box.bottom() + 1) && dark(midX, box.bottom()) && dark(midX, box.bottom() - 1)
                    && !dark(midX, box.bottom() - 2),
                reel);
        }
    }

    void captionsAreDrawnAtTwiceTheirSizeNotEnlarged_data()
    {
        addBuildColumn();
        QTest::addColumn<QString>("control");
        for (const Build& build : builds())
            for (const char* control : {"Label1", "Label4", "Label5", "Command1"})
                QTest::addRow("%s %s", build.name, control) << build.layout << QString(control);
    }
    void captionsAreDrawnAtTwiceTheirSizeNotEnlarged()
    {
        QFETCH(const Layout*, layout);
        QFETCH(QString, control);
        RunningForm running(*layout, {7, 7, 7});
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        running.clickStart();
        QWidget& caption = running.form.control(control.toStdString());
        // The caption's own ground: grey in the later build, the button's face
        // or the window's colour elsewhere; a pixel inside the box, clear of ink.
        const QImage shown = shownOnScreen(caption);
        const QRgb ground = shown.pixel(scale * 3, shown.height() / 2);
        const QImage atOne = drawnAtScaleOne(caption, ground);
        const QImage enlarged = atOne.scaled(atOne.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

        // Inside any border, so that only the caption's letters count.
        const QRect inside = QRect(QPoint(0, 0), caption.size()).adjusted(3, 3, -3, -3);
        const QRect inkAtOne = inkBounds(atOne, inside, ground);
        const QRect inkShown = inkBounds(shown, scaled(inside), ground);
        QVERIFY(!inkAtOne.isEmpty());
        QVERIFY2(qAbs(inkShown.height() - scale * inkAtOne.height()) <= scale
                && qAbs(inkShown.width() - scale * inkAtOne.width()) <= 2 * scale,
            qPrintable(QStringLiteral("ink %1x%2 at scale one, %3x%4 shown")
                           .arg(inkAtOne.width())
                           .arg(inkAtOne.height())
                           .arg(inkShown.width())
                           .arg(inkShown.height())));
        // Letters rendered at the larger size keep edges one pixel soft; the
        // small letters enlarged soften them over two or more.
        const int softShown = softPixels(shown, scaled(inside), ground);
        const int softEnlarged = softPixels(enlarged, scaled(inside), ground);
        QVERIFY2(softShown * 2 < softEnlarged,
            qPrintable(QStringLiteral("%1 soft pixels shown, %2 enlarged").arg(softShown).arg(softEnlarged)));
    }

    void coinOutlinesAreCrispAtTheDevicesResolution()
    {
        RunningForm running(karvellLayout(), {7, 7, 7});
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        running.clickStart();
        QVERIFY(running.pictureShown());
        const QImage shown = shownOnScreen(running.form);
        const QPoint picture = running.form.control("Image1").pos();

        // The top coin of the stack: its face's upper edge, straight down from
        // the middle of the face, at 71 drawing units from the top.
        const int x = scale * (picture.x() + 304);
        const int top = scale * (picture.y() + 62);
        const int bottom = scale * (picture.y() + 80);
        QVERIFY(outlineIsCrisp(shown, x, top, bottom, karvellGrey));

        // The same drawing rendered at one pixel a unit and enlarged fails the
        // check, so the check tells the two apart.
        QSvgRenderer drawing(QStringLiteral(":/art/coins.svg"));
        QImage small(drawing.defaultSize(), QImage::Format_RGB32);
        small.fill(karvellGrey);
        QPainter painter(&small);
        drawing.render(&painter);
        painter.end();
        const QImage enlarged = small.scaled(small.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(!outlineIsCrisp(enlarged, scale * 304, scale * 62, scale * 80, karvellGrey));
    }

    void pictureFillsTwiceItsPixels_data() { addBuildRows(); }
    void pictureFillsTwiceItsPixels()
    {
        QFETCH(const Layout*, layout);
        RunningForm running(*layout, {7, 7, 7});
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        running.clickStart();
        QWidget& picture = running.form.control("Image1");
        const QImage shown = shownOnScreen(picture);
        QCOMPARE(shown.size(), picture.size() * scale);
        // The top left corner, which the coins leave bare, shows the ground.
        const QRgb ground = shown.pixel(0, 0);
        QImage shownOnGround(shown.size(), QImage::Format_RGB32);
        shownOnGround.fill(ground);
        QPainter(&shownOnGround).drawImage(0, 0, shown);
        const QImage atOne = drawnAtScaleOne(picture, ground);
        const QRect inkAtOne = inkBounds(atOne, atOne.rect(), ground);
        const QRect inkShown = inkBounds(shownOnGround, shownOnGround.rect(), ground);
        QVERIFY(!inkAtOne.isEmpty() && inkAtOne != atOne.rect());
        const QRect expected = scaled(inkAtOne);
        const QMargins offBy(qAbs(inkShown.left() - expected.left()), qAbs(inkShown.top() - expected.top()),
            qAbs(inkShown.right() - expected.right()), qAbs(inkShown.bottom() - expected.bottom()));
        QVERIFY2(offBy.left() <= scale && offBy.top() <= scale && offBy.right() <= scale && offBy.bottom() <= scale,
            qPrintable(QStringLiteral("drawing's ink at (%1, %2, %3 x %4), expected (%5, %6, %7 x %8)")
                           .arg(inkShown.x())
                           .arg(inkShown.y())
                           .arg(inkShown.width())
                           .arg(inkShown.height())
                           .arg(expected.x())
                           .arg(expected.y())
                           .arg(expected.width())
                           .arg(expected.height())));
    }

    void windowIconIsTheIconFilesAtItsSizeAndDrawnAtEveryOther()
    {
        RunningForm running(karvellLayout());
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        QTRY_VERIFY(!running.form.windowIcon().isNull());
        const QIcon icon = running.form.windowIcon();
        const QIcon iconFile(QStringLiteral(":/art/smiley.ico"));
        QCOMPARE(icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
            iconFile.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32));

        for (const int side : {16, 24, 32, 48, 64}) {
            const QPixmap onScreen = icon.pixmap(QSize(side, side), running.form.devicePixelRatioF());
            QCOMPARE(onScreen.size(), QSize(side, side) * scale);
            QCOMPARE(onScreen.devicePixelRatio(), qreal(scale));
            // The ring round the face, crisp from the edge of the icon inwards;
            // below 32 pixels it is drawn thinner than two device pixels.
            QImage pixels = onScreen.toImage();
            pixels.setDevicePixelRatio(1);
            QImage onWhite(pixels.size(), QImage::Format_RGB32);
            onWhite.fill(Qt::white);
            QPainter(&onWhite).drawImage(0, 0, pixels);
            if (side >= 32)
                QVERIFY2(outlineIsCrisp(onWhite, onWhite.width() / 2, 2, onWhite.height() / 4, qRgb(255, 255, 255)),
                    qPrintable(QString::number(side)));
        }
    }
};

QTEST_MAIN(ScaleTest)
#include "scale_test.moc"
