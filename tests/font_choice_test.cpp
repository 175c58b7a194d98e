// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "support/build_rows.h"
#include "support/letter_bounds.h"
#include "support/running_form.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextOption>

#include <optional>

using namespace karvell;
using karvell::testing::addBuildColumn;
using karvell::testing::Build;
using karvell::testing::builds;
using karvell::testing::letterBounds;
using karvell::testing::lettersUncut;
using karvell::testing::RunningForm;

namespace {

// The test runs on the system's fonts, Noto's among them, and again with
// Noto's hidden, as the desktop was before it came; the environment says which.
bool notoExpected()
{
    return qEnvironmentVariable("FONT_CHOICE_NOTO") != QLatin1String("absent");
}

// The extent of the caption's letters, drawn in the font at one pixel a
// window pixel with all the height they want: wrapped as a caption label wraps
// them at the given width (at word boundaries, and anywhere within a word
// wider than that), or on one line where no width is given.
QSize letterExtent(const QString& caption, const QFont& font, std::optional<int> width)
{
    const QFontMetrics metrics(font);
    const QSize room(width.value_or(2 * metrics.horizontalAdvance(caption)), 8 * metrics.height());
    QImage image(room, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(width ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    painter.drawText(QRectF(image.rect()), caption, option);
    painter.end();
    return letterBounds(image, image.rect()).size();
}

// The room the caption's letters need and the room its control gives them,
// in window pixels.
struct Room {
    QSize needed;
    QSize given;
};

Room roomFor(QWidget& control, const QString& caption)
{
    if (const auto* label = qobject_cast<QLabel*>(&control)) {
        const QRect box = label->contentsRect();
        return {.needed = letterExtent(caption, control.font(), box.width()), .given = box.size()};
    }
    QStyleOptionButton option;
    option.initFrom(&control);
    option.text = caption;
    const QRect contents = control.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &control);
    return {.needed = letterExtent(caption, control.font(), std::nullopt), .given = contents.size()};
}

// Each caption a control shows: its own, or the ten digits of a reel.
QStringList captionsOf(const ControlRecord& record)
{
    if (!record.caption.empty())
        return {QString::fromUtf8(record.caption.data(), qsizetype(record.caption.size()))};
    QStringList digits;
    for (int digit = 0; digit <= 9; ++digit)
        digits << QString::number(digit);
    return digits;
}

QString nameOf(const ControlRecord& record)
{
    return QString::fromUtf8(record.name.data(), qsizetype(record.name.size()));
}

} // namespace

// Many desktops carry many more fonts than the two families the large font
// names, and fontconfig's rules then prefer others for a generic sans-serif:
// Noto Sans before DejaVu Sans. The large font must still resolve to its own
// family, and every caption, in the large font or the window's, must still
// fit its box.
class FontChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const bool notoInstalled = QFontDatabase::families().contains(QStringLiteral("Noto Sans"));
        QVERIFY2(notoInstalled == notoExpected(),
            notoExpected() ? "Noto Sans is not installed (scripts/install-deps installs fonts-noto-core)"
                           : "Noto Sans is installed, though this run should not see it");
    }

    void largeFontIsLiberationSansBold_data()
    {
        addBuildColumn();
        QTest::addColumn<QString>("control");
        for (const Build& build : builds())
            for (const ControlRecord& record : build.layout->controls)
                if (record.font == Font::Large)
                    QTest::addRow("%s %s", build.name, qPrintable(nameOf(record))) << build.layout << nameOf(record);
    }
    void largeFontIsLiberationSansBold()
    {
        QFETCH(const Layout*, layout);
        QFETCH(QString, control);
        RunningForm running(*layout);
        const QFontInfo resolved(running.form.control(control.toStdString()).font());
        QCOMPARE(resolved.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(resolved.styleName(), QStringLiteral("Bold"));
        QCOMPARE(resolved.pointSize(), 24);
    }

    void captionsFitTheirBoxes_data()
    {
        addBuildColumn();
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("captions");
        for (const Build& build : builds())
            for (const ControlRecord& record : build.layout->controls)
                if (record.kind != ControlKind::Picture)
                    QTest::addRow("%s %s", build.name, qPrintable(nameOf(record)))
                        << build.layout << nameOf(record) << captionsOf(record);
    }
    void captionsFitTheirBoxes()
    {
        QFETCH(const Layout*, layout);
        QFETCH(QString, control);
        QFETCH(QStringList, captions);
        RunningForm running(*layout);
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        QWidget& box = running.form.control(control.toStdString());
        const auto* frame = qobject_cast<QFrame*>(&box);
        const int border = frame != nullptr ? frame->frameWidth() : 0;
        for (const QString& caption : captions) {
            running.form.setCaption(control.toStdString(), caption);
            const Room room = roomFor(box, caption);
            const QString sizes = QStringLiteral("\"%1\" in %2: needs %3 x %4, has %5 x %6")
                                      .arg(caption, QFontInfo(box.font()).family())
                                      .arg(room.needed.width())
                                      .arg(room.needed.height())
                                      .arg(room.given.width())
                                      .arg(room.given.height());
            QVERIFY2(room.needed.width() <= room.given.width() && room.needed.height() <= room.given.height(),
                qPrintable(sizes));
            // And as drawn: no letter reaches the box's edge, inside any border.
            const QImage shown = box.grab().toImage();
            const QRect inside = shown.rect().adjusted(border, border, -border, -border);
            const QRect letters = letterBounds(shown, inside);
            QVERIFY2(!letters.isEmpty() && lettersUncut(letters, inside), qPrintable(caption));
        }
    }
};

QTEST_MAIN(FontChoiceTest)
#include "font_choice_test.moc"
