#include "platform/gui/Application.h"
#include "platform/gui/dx/DXTimer.h"

#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <vector>

/// The frame timer's rules, with real but short waits. Nothing here asserts how long
/// anything took: only orders and counts, with generous timeouts.
class TestDXTimer : public QObject {
    Q_OBJECT

private:
    /// Keeps processing messages for `ms` inside a modal wait, as an error's message box does.
    static void WaitInsideModal(int ms) {
        Application::instance().runModal([ms] {
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < ms) {
                QCoreApplication::processEvents();
                QThread::msleep(1);
            }
        });
    }

private slots:
    // Runs first: no window of this process has been active yet.
    void followsTheRealActiveState() {
        if (Application::instance().Active()) QSKIP("the application is active before any window was shown");
        TDXTimer timer;
        int calls = 0;
        timer.OnTimer = [&](QObject*, int) { ++calls; };
        timer.setEnabled(true);
        QTest::qWait(100);
        QCOMPARE(calls, 0);

        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY_WITH_TIMEOUT(calls > 0, 10000);
    }

    void noFramesWhileInactive() {
        bool active = false;
        TDXTimer timer;
        timer.setActiveSource([&] { return active; });
        int calls = 0;
        timer.OnTimer = [&](QObject*, int) { ++calls; };
        timer.setEnabled(true);
        QTest::qWait(150);
        QCOMPARE(calls, 0);

        active = true;
        timer.activeStateChanged();
        QTRY_VERIFY_WITH_TIMEOUT(calls > 0, 10000);

        active = false;
        timer.activeStateChanged();
        const int before = calls;
        QTest::qWait(150);
        QCOMPARE(calls, before);

        // Not bound to the active state, it runs regardless.
        timer.setActiveOnly(false);
        QTRY_VERIFY_WITH_TIMEOUT(calls > before, 10000);
    }

    void noFrameUnderAModalWait() {
        TDXTimer timer;
        timer.setActiveSource([] { return true; });
        int calls = 0;
        bool calledInsideWait = false;
        timer.OnTimer = [&](QObject*, int) {
            ++calls;
            calledInsideWait |= Application::instance().insideModalWait();
        };
        timer.setEnabled(true);

        // Far more than one interval passes inside the wait: the frame is put off...
        WaitInsideModal(200);
        QCOMPARE(calls, 0);
        // ...until control is back in the main loop.
        QTRY_VERIFY_WITH_TIMEOUT(calls > 0, 10000);
        QVERIFY(!calledInsideWait);
    }

    void noReentryWhileAFrameRunsALoop() {
        TDXTimer timer;
        timer.setActiveSource([] { return true; });
        int calls = 0;
        int depth = 0;
        int maxDepth = 0;
        timer.OnTimer = [&](QObject*, int) {
            ++calls;
            maxDepth = std::max(maxDepth, ++depth);
            if (calls <= 3) {
                // A long frame: a modal wait, as an error's box, and a nested event
                // loop of some other kind.
                WaitInsideModal(60);
                QTest::qWait(60);
            }
            --depth;
        };
        timer.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(calls >= 6, 20000);
        QCOMPARE(maxDepth, 1);
    }

    void atMostOneFramePerInterval() {
        TDXTimer timer;
        timer.setActiveSource([] { return true; });
        std::vector<qint64> times;
        std::vector<int> lags;
        timer.OnTimer = [&](QObject*, int lag) {
            times.push_back(Application::TickCount());
            lags.push_back(lag);
        };
        timer.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(times.size() >= 8, 20000);
        timer.setEnabled(false);
        for (size_t i = 1; i < times.size(); ++i) {
            QVERIFY2(times[i] - times[i - 1] >= timer.Interval(),
                     qPrintable(QString::number(times[i] - times[i - 1])));
            QVERIFY(lags[i] >= timer.Interval());
        }
        const size_t seen = times.size();
        QTest::qWait(100);
        QCOMPARE(times.size(), seen); // disabled means no more calls
    }

    // The rate with a clock that moves `step` ms between calls.
    void frameRate_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("firstRatedCall"); // the first call at least a second after the start
        QTest::addColumn<int>("rate");
        QTest::newRow("50 per second") << 20 << 50 << 50;
        QTest::newRow("uneven") << 33 << 31 << 30; // 31 calls in 1023 ms
        QTest::newRow("4 per second") << 250 << 4 << 4;
        QTest::newRow("slower than one a second") << 1500 << 1 << 1;
    }

    void frameRate() {
        QFETCH(int, step);
        QFETCH(int, firstRatedCall);
        QFETCH(int, rate);

        qint64 now = 100000;
        TDXTimer timer;
        timer.setClock([&] { return now; });
        timer.setActiveSource([] { return true; });
        std::vector<int> rates;
        const int wanted = firstRatedCall * 3;
        timer.OnTimer = [&](QObject* sender, int lag) {
            QCOMPARE(sender, &timer);
            QCOMPARE(lag, step);
            rates.push_back(timer.FrameRate());
            if (int(rates.size()) == wanted) timer.setEnabled(false);
            now += step;
        };
        QCOMPARE(timer.FrameRate(), 0);
        timer.setEnabled(true);
        now += step;
        QTRY_COMPARE_WITH_TIMEOUT(int(rates.size()), wanted, 20000);

        for (int call = 1; call < firstRatedCall; ++call)
            QCOMPARE(rates[call - 1], 0);
        QCOMPARE(rates[firstRatedCall - 1], rate);
        QCOMPARE(rates.back(), rate);
    }

    // A pause while inactive shows as a low rate in the first frame after it, not as the
    // stale rate of before (the game drops its floating message on a low rate).
    void frameRateAfterAPause() {
        qint64 now = 0;
        bool active = true;
        TDXTimer timer;
        timer.setClock([&] { return now; });
        timer.setActiveSource([&] { return active; });
        std::vector<int> rates;
        timer.OnTimer = [&](QObject*, int) {
            rates.push_back(timer.FrameRate());
            now += 20;
        };
        timer.setEnabled(true);
        now += 20;
        QTRY_VERIFY_WITH_TIMEOUT(rates.size() >= 60, 20000);
        QCOMPARE(rates.back(), 50);

        active = false;
        timer.activeStateChanged();
        const size_t before = rates.size();
        now += 9000;
        active = true;
        timer.activeStateChanged();
        QTRY_VERIFY_WITH_TIMEOUT(rates.size() > before, 20000);
        QVERIFY(rates[before] < 10);
    }
};

QTEST_MAIN(TestDXTimer)
#include "test_dxtimer.moc"
