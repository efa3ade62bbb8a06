#include "platform/core/Clock.h"

#include <QTimer>
#include <QtTest>

class TestClock : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        Clock::setNowForTests({});
        Clock::setDelayScaleForTests(1.0);
    }

    void dateTimeTextLeavesTheTimeOutOnlyAtMidnight_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("timeShown");
        QTest::newRow("midnight") << QTime(0, 0, 0, 0) << false;
        QTest::newRow("a millisecond past midnight") << QTime(0, 0, 0, 1) << true;
        QTest::newRow("a second before midnight") << QTime(23, 59, 59) << true;
        QTest::newRow("noon") << QTime(12, 0) << true;
    }
    void dateTimeTextLeavesTheTimeOutOnlyAtMidnight() {
        QFETCH(QTime, time);
        QFETCH(bool, timeShown);
        Clock::setNowForTests(QDateTime(QDate(2024, 2, 29), time));

        const QString date = Clock::shortDateText();
        QCOMPARE(date, QLocale::system().toString(QDate(2024, 2, 29), QLocale::ShortFormat));
        const QString text = Clock::dateTimeText();
        if (timeShown) {
            QVERIFY2(text.startsWith(date + QLatin1Char(' ')), qPrintable(text));
            QVERIFY(text.size() > date.size() + 1);
        } else {
            QCOMPARE(text, date);
        }
    }

    void anInvalidFixedMomentReturnsToTheRealClock() {
        Clock::setNowForTests(QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
        QCOMPARE(Clock::now().date(), QDate(2001, 1, 1));
        Clock::setNowForTests({});
        QVERIFY(qAbs(Clock::now().secsTo(QDateTime::currentDateTime())) < 60);
    }

    // A shortened wait still lets pending work run, and a zero scale never blocks.
    void delayProcessesEvents_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("milliseconds");
        QTest::newRow("scale 0, an hour") << 0.0 << 3600 * 1000;
        QTest::newRow("real, one millisecond") << 1.0 << 1;
    }
    void delayProcessesEvents() {
        QFETCH(double, scale);
        QFETCH(int, milliseconds);
        Clock::setDelayScaleForTests(scale);
        bool ran = false;
        QTimer::singleShot(0, this, [&ran] { ran = true; });
        Clock::delay(milliseconds);
        QVERIFY(ran);
    }
};

QTEST_MAIN(TestClock)
#include "tst_clock.moc"
