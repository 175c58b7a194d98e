// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "art/coins.h"
#include "support/build_rows.h"
#include "support/expected_windows.h"
#include "support/ink_bounds.h"
#include "support/letter_bounds.h"
#include "support/running_form.h"
#include "window/control_builder.h"
#include "window/layouts.h"
#include "window/qt_values.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

using namespace karvell;
using karvell::testing::addBuildColumn;
using karvell::testing::addBuildRows;
using karvell::testing::Build;
using karvell::testing::builds;
using karvell::testing::ExpectedWindow;
using karvell::testing::inkBounds;
using karvell::testing::karvellGrey;
using karvell::testing::letterBounds;
using karvell::testing::lettersUncut;
using karvell::testing::RunningForm;

namespace {

// The screen's pixel ratio that this run is set up for: 2 unless the
// environment names another, as the runs at fractional ratios do.
qreal ratioOfThisRun()
{
    bool given = false;
    const qreal ratio = qEnvironmentVariable("SCALE_TEST_RATIO").toDouble(&given);
    return given ? ratio : 2;
}

const qreal scale = ratioOfThisRun();

// Whole device pixels in a line one window pixel wide, at the least.
const int wholePixels = qFloor(scale);

int scaled(qreal length)
{
    return qRound(length * scale);
}

QSize scaled(const QSize& size)
{
    return (QSizeF(size) * scale).toSize();
}

// The device pixels that a box of window pixels covers: its edges scaled and
// rounded to the nearest edge between pixels.
QRect scaled(const QRect& rect)
{
    const QRectF area(QPointF(rect.topLeft()) * scale, QSizeF(rect.size()) * scale);
    return {
        QPoint(qRound(area.left()), qRound(area.top())), QPoint(qRound(area.right()) - 1, qRound(area.bottom()) - 1)};
}

// The colour that most pixels across the middle of the image show: a
// caption's ground, whatever its letters, its font and the gradient of a
// button's face from top to bottom.
QRgb groundAcrossTheMiddle(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int x = 0; x < image.width(); ++x)
        ++counts[image.pixel(x, image.height() / 2)];
    return std::ranges::max_element(std::as_const(counts)).key();
}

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

// The window's pixels on an X server's screen, read back.
QImage readFromTheScreen(QWidget& window)
{
    QImage image = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// A colour that nothing in either window uses.
constexpr QRgb unpainted = qRgb(255, 0, 255);

// Where a window drawn over the unpainted colour still shows it: device
// pixels that neither the window nor any control painted. Empty when there are
// none.
QString unpaintedPixels(QWidget& window)
{
    QImage image(scaled(window.size()), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(unpainted);
    window.render(&image);
    int count = 0;
    QPoint first;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == unpainted && count++ == 0)
                first = QPoint(x, y);
    if (count == 0)
        return {};
    return QStringLiteral("%1 device pixels unpainted, the first at (%2, %3)").arg(count).arg(first.x()).arg(first.y());
}

// Walks `steps` pixels from `from`, `step` at a time: how far it went before
// the first dark pixel, and how many dark pixels follow in a row.
struct DarkRun {
    int start = -1;
    int depth = 0;
};

DarkRun darkRun(const QImage& image, QPoint from, QPoint step, int steps)
{
    DarkRun run;
    for (int i = 0; i < steps; ++i) {
        const QPoint at = from + step * i;
        const bool dark = qGray(image.pixel(at)) < 64;
        if (dark && run.start < 0)
            run.start = i;
        if (dark)
            ++run.depth;
        else if (run.start >= 0)
            break;
    }
    return run;
}

// Walks down a column from the ground across a drawn outline into what lies
// inside it. The outline is crisp when a black core at least `core` pixels
// deep rises from either side within one softened pixel, as a vector drawing
// rendered at the device's resolution gives; an enlarged bitmap softens the
// line over more pixels and leaves no black core.
bool outlineIsCrisp(const QImage& image, int x, int fromY, int toY, QRgb ground, int core)
{
    const auto gray = [&](int y) { return qGray(image.pixel(x, y)); };
    const auto settled = [&](int y, int plateau) { return qAbs(gray(y) - plateau) <= 8; };
    int offGround = fromY;
    while (offGround < toY && settled(offGround, qGray(ground)))
        ++offGround;
    if (offGround == fromY || offGround + 1 >= toY)
        return false;
    const int coreStart = gray(offGround) < 40 ? offGround : offGround + 1;
    int coreEnd = coreStart;
    while (coreEnd < toY && gray(coreEnd) < 40)
        ++coreEnd;
    return coreEnd - coreStart >= core && settled(coreEnd + 1, gray(coreEnd + 3));
}

QString describe(const QRect& rect)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

// Runs on a screen of more device pixels to the window's pixel than one: twice
// as many, from the screen or from the toolkit's scale factor, or a fractional
// ratio from the scale factor or the X server's resolution. Places and sizes
// are given in the window's own pixels, which the screen multiplies.
class ScaleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(scale > 1);
        QCOMPARE(qGuiApp->devicePixelRatio(), scale);
        // The offscreen platform of Qt 6.8 gives its windows no ratio of its
        // screen's own from its configuration; the run on an X server at 192
        // dots per inch checks that ratio from a screen on every release.
        QWidget probe;
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        const qreal given = probe.devicePixelRatioF();
        const QString unlike = QStringLiteral("This platform gives its windows the ratio %1, not %2");
        if (!qFuzzyCompare(given, scale))
            QSKIP(qPrintable(unlike.arg(given).arg(scale)));
    }

    void windowTakesItsSizeTimesTheRatioOnTheScreen_data()
    {
        addBuildColumn();
        QTest::addColumn<ExpectedWindow>("expected");
        for (const Build& build : builds())
            QTest::newRow(build.name) << build.layout << build.expected;
    }
    void windowTakesItsSizeTimesTheRatioOnTheScreen()
    {
        QFETCH(const Layout*, layout);
        QFETCH(ExpectedWindow, expected);
        // Neither platform draws a frame here, so the client area takes the
        // whole outer size.
        const QSize outerSize = expected.outer.size();
        RunningForm running(*layout);
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        QCOMPARE(running.form.devicePixelRatioF(), scale);
        QCOMPARE(running.form.size(), outerSize);
        QCOMPARE(shownOnScreen(running.form).size(), scaled(outerSize));
        QCOMPARE(running.form.control("Command1").geometry(), expected.startButton);
    }

    // The painting of every control covers each device pixel of its box, and
    // the window paints the rest, so that no seam of stale pixels shows where
    // a fractional ratio puts a control's edge inside a pixel.
    void everyDevicePixelOfTheWindowIsPainted_data() { addBuildRows(); }
    void everyDevicePixelOfTheWindowIsPainted()
    {
        QFETCH(const Layout*, layout);
        RunningForm running(*layout, {7, 7, 7});
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        running.clickStart();
        QVERIFY(running.pictureShown());
        const QString unpaintedAfterWin = unpaintedPixels(running.form);
        QVERIFY2(unpaintedAfterWin.isEmpty(), qPrintable(unpaintedAfterWin));
    }

    // What the window draws is what reaches the screen, seam for seam, where
    // the screen can be read back at every ratio: on an X server.
    void theScreenShowsWhatTheWindowDraws_data() { addBuildRows(); }
    void theScreenShowsWhatTheWindowDraws()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("This platform's screen cannot be read back at the toolkit's own scale factor");
        QFETCH(const Layout*, layout);
        RunningForm running(*layout, {7, 7, 7});
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        running.clickStart();
        const QImage drawn = shownOnScreen(running.form).convertToFormat(QImage::Format_RGB32);
        QTRY_COMPARE(readFromTheScreen(running.form), drawn);
    }

    // Both layouts put their controls on multiples of eight window pixels,
    // which the ratios under test take to whole device pixels; controls
    // anywhere else begin inside a device pixel.
    void controlsAtAnyPlaceCoverEveryDevicePixelOfTheirBoxes()
    {
        constexpr int px = twipsPerPixel;
        // clang-format off
        const ControlRecord records[] = {
            {.name = "Label1", .kind = ControlKind::Label, .caption = "7",
             .box = {.left = 7 * px, .top = 5 * px, .width = 25 * px, .height = 33 * px},
             .font = Font::Large, .border = Border::FixedSingle},
            {.name = "Command1", .kind = ControlKind::PushButton, .caption = "START",
             .box = {.left = 41 * px, .top = 3 * px, .width = 129 * px, .height = 57 * px}, .font = Font::Large},
            {.name = "Label5", .kind = ControlKind::Label, .caption = "Made by the Karvell team ",
             .box = {.left = 43 * px, .top = 66 * px, .width = 129 * px, .height = 41 * px}},
            {.name = "Image1", .kind = ControlKind::Picture,
             .box = {.left = 3 * px, .top = 110 * px, .width = 363 * px, .height = 291 * px}, .picture = &coinsDrawing},
        };
        // clang-format on
        QWidget window;
        fillBackground(window, {.red = 128, .green = 128, .blue = 128});
        buildControls(records, window);
        window.resize(370, 405);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString unpaintedHere = unpaintedPixels(window);
        QVERIFY2(unpaintedHere.isEmpty(), qPrintable(unpaintedHere));
    }

    // Each edge of each reel: a border of whole dark pixels, as many as a
    // window pixel spans, on the device pixels where the reel's box ends, with
    // the ground on both sides.
    void reelBordersLieOnTheEdgesOfTheirScaledBoxes()
    {
        RunningForm running(karvellLayout());
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        const QImage shown = shownOnScreen(running.form);
        for (const char* reel : {"Label1", "Label2", "Label3"}) {
            const QRect box = scaled(running.form.control(reel).geometry());
            const QPoint middle = box.center();
            const std::array<std::pair<QPoint, QPoint>, 4> edges{
                {{{box.left() - 2, middle.y()}, {1, 0}}, {{box.right() + 2, middle.y()}, {-1, 0}},
                    {{middle.x(), box.top() - 2}, {0, 1}}, {{middle.x(), box.bottom() + 2}, {0, -1}}}};
            std::optional<int> depth;
            for (const auto& [outside, inwards] : edges) {
                const DarkRun border = darkRun(shown, outside, inwards, 2 + qCeil(scale) + 3);
                const QString where = QStringLiteral("%1 from (%2, %3): border %4 deep, %5 pixels in")
                                          .arg(reel)
                                          .arg(outside.x())
                                          .arg(outside.y())
                                          .arg(border.depth)
                                          .arg(border.start);
                QVERIFY2(border.start == 2, qPrintable(where));
                QVERIFY2(border.depth >= wholePixels && border.depth <= qCeil(scale), qPrintable(where));
                QVERIFY2(!depth || *depth == border.depth, qPrintable(where + QStringLiteral(", unlike its others")));
                depth = border.depth;
            }
        }
    }

    void captionsAreDrawnAtTheScreensSizeNotEnlarged_data()
    {
        addBuildRows("control", {"Label1", "Label4", "Label5", "Command1"});
    }
    void captionsAreDrawnAtTheScreensSizeNotEnlarged()
    {
        QFETCH(const Layout*, layout);
        QFETCH(QString, control);
        RunningForm running(*layout, {7, 7, 7});
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        running.clickStart();
        QWidget& caption = running.form.control(control.toStdString());
        // The caption's own ground: grey in the later build, the button's face
        // or the window's colour elsewhere.
        const QImage shown = shownOnScreen(caption);
        const QRgb ground = groundAcrossTheMiddle(shown);
        const QImage atOne = drawnAtScaleOne(caption, ground);
        const QImage enlarged = atOne.scaled(scaled(atOne.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

        // Inside any border, so that only the caption's letters count.
        const QRect inside = QRect(QPoint(0, 0), caption.size()).adjusted(3, 3, -3, -3);
        const QRect inkAtOne = inkBounds(atOne, inside, ground);
        const QRect inkShown = inkBounds(shown, scaled(inside), ground);
        QVERIFY(!inkAtOne.isEmpty());
        const QString inks = QStringLiteral("ink %1x%2 at scale one, %3x%4 shown")
                                 .arg(inkAtOne.width())
                                 .arg(inkAtOne.height())
                                 .arg(inkShown.width())
                                 .arg(inkShown.height());
        QVERIFY2(qAbs(inkShown.height() - scale * inkAtOne.height()) <= scale
                && qAbs(inkShown.width() - scale * inkAtOne.width()) <= 2 * scale,
            qPrintable(inks));
        // Letters rendered at the screen's size keep edges one pixel soft; the
        // small letters enlarged soften them over as many pixels as the ratio.
        const int softShown = softPixels(shown, scaled(inside), ground);
        const int softEnlarged = softPixels(enlarged, scaled(inside), ground);
        QVERIFY2(softShown * scale < softEnlarged,
            qPrintable(QStringLiteral("%1 soft pixels shown, %2 enlarged").arg(softShown).arg(softEnlarged)));
    }

    // The window test checks the same at one device pixel a window pixel;
    // here the letters are laid out and drawn at the screen's resolution.
    void captionsShowEveryLetterWhole_data()
    {
        addBuildColumn();
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        for (const Build& build : builds()) {
            for (const char* control : {"Label4", "Label5", "Command1", "Command2"})
                QTest::addRow("%s %s", build.name, control) << build.layout << QString(control) << QString();
            for (int digit = 0; digit <= 9; ++digit)
                QTest::addRow("%s reel %d", build.name, digit) << build.layout << "Label1" << QString::number(digit);
        }
    }
    void captionsShowEveryLetterWhole()
    {
        QFETCH(const Layout*, layout);
        QFETCH(QString, control);
        QFETCH(QString, caption);
        RunningForm running(*layout);
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        if (!caption.isEmpty())
            running.form.setCaption(control.toStdString(), caption);
        QWidget& box = running.form.control(control.toStdString());
        const QImage shown = shownOnScreen(box);
        // Inside the reels' borders, which are as dark as the letters.
        const auto* frame = qobject_cast<QFrame*>(&box);
        const int border = frame != nullptr && frame->frameWidth() > 0 ? qCeil(scale * frame->frameWidth()) : 0;
        const QRect area = shown.rect().adjusted(border, border, -border, -border);
        const QRect ink = letterBounds(shown, area);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(lettersUncut(ink, area),
            qPrintable(QStringLiteral("letters at %1 in %2").arg(describe(ink), describe(area))));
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
        // the middle of the face, at 71 drawing units from the top. Its
        // outline is 1.2 units wide.
        const int x = scaled(picture.x() + 304);
        const int top = scaled(picture.y() + 62);
        const int bottom = scaled(picture.y() + 80);
        QVERIFY(outlineIsCrisp(shown, x, top, bottom, karvellGrey, wholePixels));

        // The same drawing rendered at one pixel a unit and enlarged fails the
        // check, so the check tells the two apart.
        QSvgRenderer drawing(QStringLiteral(KARVELL_COINS_FILE));
        QImage small(drawing.defaultSize(), QImage::Format_RGB32);
        small.fill(karvellGrey);
        QPainter painter(&small);
        drawing.render(&painter);
        painter.end();
        const QImage enlarged = small.scaled(scaled(small.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(!outlineIsCrisp(enlarged, scaled(304), scaled(62), scaled(80), karvellGrey, wholePixels));
    }

    void pictureFillsItsSizeTimesTheRatio_data() { addBuildRows(); }
    void pictureFillsItsSizeTimesTheRatio()
    {
        QFETCH(const Layout*, layout);
        RunningForm running(*layout, {7, 7, 7});
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        running.clickStart();
        QWidget& picture = running.form.control("Image1");
        const QImage shown = shownOnScreen(picture);
        QCOMPARE(shown.size(), scaled(picture.size()));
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
        const int tolerance = qCeil(scale);
        QVERIFY2(offBy.left() <= tolerance && offBy.top() <= tolerance && offBy.right() <= tolerance
                && offBy.bottom() <= tolerance,
            qPrintable(QStringLiteral("drawing's ink at %1, expected %2").arg(describe(inkShown), describe(expected))));
    }

    void windowIconIsTheIconFilesAtItsSizeAndDrawnAtEveryOther()
    {
        RunningForm running(karvellLayout());
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        QTRY_VERIFY(!running.form.windowIcon().isNull());
        const QIcon icon = running.form.windowIcon();
        // The file holds the smiley in 16 colours and in 256; a screen of
        // millions of colours shows the one of 256.
        QImageReader iconFile(QStringLiteral(KARVELL_ICON_FILE));
        QImage fileImage;
        for (int index = 0; index < iconFile.imageCount() && iconFile.jumpToImage(index); ++index)
            if (const QImage image = iconFile.read(); image.bitPlaneCount() > fileImage.bitPlaneCount())
                fileImage = image;
        fileImage = fileImage.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(fileImage.size(), QSize(32, 32));
        QCOMPARE(icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32), fileImage);

        const auto onWhite = [](const QImage& image) {
            QImage white(image.size(), QImage::Format_RGB32);
            white.fill(Qt::white);
            QPainter(&white).drawImage(0, 0, image);
            return white;
        };
        for (const int side : {16, 24, 32, 48, 64}) {
            const QPixmap onScreen = icon.pixmap(QSize(side, side), running.form.devicePixelRatioF());
            QCOMPARE(onScreen.size(), scaled(QSize(side, side)));
            QCOMPARE(onScreen.devicePixelRatio(), scale);
            // The ring round the face, crisp from the edge of the icon inwards;
            // below 32 pixels it is drawn thinner than a window pixel.
            QImage pixels = onScreen.toImage();
            pixels.setDevicePixelRatio(1);
            const QImage shown = onWhite(pixels);
            if (side >= 32)
                QVERIFY2(
                    outlineIsCrisp(shown, shown.width() / 2, 0, shown.height() / 4, qRgb(255, 255, 255), wholePixels),
                    qPrintable(QString::number(side)));
        }

        // The icon file's own image enlarged fails the check, so the check
        // tells a drawing at the screen's resolution from it.
        const QImage enlarged
            = onWhite(fileImage).scaled(scaled(fileImage.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(!outlineIsCrisp(
            enlarged, enlarged.width() / 2, 0, enlarged.height() / 4, qRgb(255, 255, 255), wholePixels));
    }
};

QTEST_MAIN(ScaleTest)
#include "scale_test.moc"
