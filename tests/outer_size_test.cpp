#include <QTest>
class OuterSizeTest : public QObject { Q_OBJECT };
QTEST_MAIN(OuterSizeTest)
#include "outer_size_test.moc"
