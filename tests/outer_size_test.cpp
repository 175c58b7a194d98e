#include "support/running_form.h"
#include "window/gorvanta_layout.h"
#include "window/karvell_layout.h"

#include <QWindow>

using namespace karvell;
using karvell::testing::RunningForm;

Q_DECLARE_METATYPE(const karvell::Layout*)

// Runs on a platform that puts a frame around every window, as a window
// manager does.
class OuterSizeTest : public QObject {
    Q_OBJECT

private slots:
    void frameAndClientTogetherTakeTheStoredOuterSize_data()
    {
        QTest::addColumn<const Layout*>("layout");
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<bool>("fixedSize");
        QTest::newRow("karvell") << &karvellLayout() << QRect(79, 118, 536, 355) << true;
        QTest::newRow("gorvanta") << &gorvantaLayout() << QRect(128, 98, 471, 392) << false;
    }
    void frameAndClientTogetherTakeTheStoredOuterSize()
    {
        QFETCH(const Layout*, layout);
        QFETCH(QRect, outer);
        QFETCH(bool, fixedSize);
        RunningForm running(*layout);
        Form& form = running.form;
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QMargins frame = form.windowHandle()->frameMargins();
        QVERIFY(!frame.isNull());
        QCOMPARE(form.frameGeometry(), outer);
        QCOMPARE(form.size(), outer.size().shrunkBy(frame));
        QCOMPARE(form.minimumSize() == form.size() && form.maximumSize() == form.size(), fixedSize);

        // Controls keep their stored places in the smaller client area.
        QCOMPARE(form.control("Command1").pos(), layout == &karvellLayout() ? QPoint(8, 96) : QPoint(32, 216));
    }

    void userCanResizeTheEarlierBuildAfterItHasBeenFitted()
    {
        RunningForm running(gorvantaLayout());
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        running.form.resize(900, 700);
        QTRY_COMPARE(running.form.size(), QSize(900, 700));
    }
};

QTEST_MAIN(OuterSizeTest)
#include "outer_size_test.moc"
