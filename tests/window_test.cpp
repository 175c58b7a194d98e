#include "app/game_handlers.h"
#include "support/scripted_digits.h"
#include "window/form.h"
#include "window/karvell_layout.h"

#include <QApplication>
#include <QTest>

using namespace karvell;

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void probe()
    {
        testing::ScriptedDigitSource digits{7, 8, 1};
        testing::CountingBell bell;
        Form form(karvellLayout());
        bindGameHandlers(form, digits, bell);
        form.loadAndShow();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(&form.control("Command1"), Qt::LeftButton);
        form.grab().save("/tmp/form.png");
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
