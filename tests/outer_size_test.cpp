// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "support/build_rows.h"
#include "support/running_form.h"
#include "window/layouts.h"

#include <QWindow>

using namespace karvell;
using karvell::testing::addBuildColumn;
using karvell::testing::Build;
using karvell::testing::builds;
using karvell::testing::ExpectedWindow;
using karvell::testing::RunningForm;

// Runs on a platform that puts a frame around every window, as a window
// manager does.
class OuterSizeTest : public QObject {
    Q_OBJECT

private slots:
    void frameAndClientTogetherTakeTheStoredOuterSize_data()
    {
        addBuildColumn();
        QTest::addColumn<ExpectedWindow>("expected");
        for (const Build& build : builds())
            QTest::newRow(build.name) << build.layout << build.expected;
    }
    void frameAndClientTogetherTakeTheStoredOuterSize()
    {
        QFETCH(const Layout*, layout);
        QFETCH(ExpectedWindow, expected);
        RunningForm running(*layout);
        Form& form = running.form;
        // The frame's margins can be read only once the window system has taken the window and
        // framed it.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QMargins frame = form.windowHandle()->frameMargins();
        // With no frame, the outer and client sizes would be equal and the checks below would tell
        // nothing about the frame.
        QVERIFY(!frame.isNull());
        QCOMPARE(form.frameGeometry(), expected.outer);
        // The client area is the outer size less the frame on both sides: an outer size of 400 x
        // 300 in a frame of 4 at the left, right and bottom and 24 at the top would leave 392 x
        // 272.
        QCOMPARE(form.size(), expected.outer.size().shrunkBy(frame));
        // A window is fixed when both its limits equal its size. Comparing the result with the
        // expected flag also fails a window that is fixed but should not be.
        QCOMPARE(form.minimumSize() == form.size() && form.maximumSize() == form.size(), expected.fixedSize);

        // Controls keep their stored places in the smaller client area.
        QCOMPARE(form.control("Command1").pos(), expected.startButton.topLeft());
    }

    void userCanResizeTheEarlierBuildAfterItHasBeenFitted()
    {
        RunningForm running(gorvantaLayout());
        QVERIFY(QTest::qWaitForWindowExposed(&running.form));
        // A resize is held within the minimum and maximum sizes, so limits left at the fitted size
        // would keep the window from reaching 900 x 700.
        running.form.resize(900, 700);
        QTRY_COMPARE(running.form.size(), QSize(900, 700));
    }
};

QTEST_MAIN(OuterSizeTest)
#include "outer_size_test.moc"
