/*
 * Checks Clock against a fixed moment set with setNowForTests: the date-time text drops the time
 * only at exact midnight, and an invalid moment brings back the real clock. Each test resets the
 * moment in cleanup so none leaks into the next.
 */
#include "platform/core/Clock.h"

#include <QtTest>

class TestClock : public QObject {
    Q_OBJECT

private slots:
    // An empty QDateTime is invalid, which returns Clock to real time.
    void cleanup() { Clock::setNowForTests({}); }

    void dateTimeTextLeavesTheTimeOutOnlyAtMidnight_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("timeShown");
        QTest::newRow("midnight") << QTime(0, 0, 0, 0) << false;
        // Midnight means 00:00:00.000 exactly; one millisecond later the time is shown.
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
            // Shown means the short date, a space, then some non-empty time.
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
        // Sixty seconds of slack allows for a slow run.
        QVERIFY(qAbs(Clock::now().secsTo(QDateTime::currentDateTime())) < 60);
    }
};

QTEST_MAIN(TestClock)
#include "tst_clock.moc"
