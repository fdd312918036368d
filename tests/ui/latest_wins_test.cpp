#include "ui/aside/latest_wins.h"

#include <QSignalSpy>
#include <QThread>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using namespace dw;

namespace {

// Work that runs until it is asked to stop and let go (or gives up after a
// long while, so that a fault here fails the test instead of hanging it), and
// says whether it was asked.
struct Blocking {
    std::atomic<bool> started = false;
    std::atomic<bool> letGo = false;
    std::atomic<bool> stopped = false;
};

LatestWins::Work UntilStopped(std::shared_ptr<Blocking> state, QStringList* handedOver, QString name) {
    return [=](std::stop_token stop) -> LatestWins::Handover {
        state->started = true;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!(stop.stop_requested() && state->letGo) && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        state->stopped = stop.stop_requested();
        return [handedOver, name] { *handedOver << name; };
    };
}

LatestWins::Work Quick(QStringList* handedOver, QString name) {
    return [=](std::stop_token) -> LatestWins::Handover { return [handedOver, name] { *handedOver << name; }; };
}

} // namespace

class LatestWinsTest : public QObject {
    Q_OBJECT
private slots:
    void aFinishedRequestIsHandedOverOnTheOwnersThread() {
        LatestWins latest;
        QSignalSpy busy(&latest, &LatestWins::busyChanged);
        QStringList handedOver;
        Qt::HANDLE handoverThread = nullptr;
        latest.request([&](std::stop_token) -> LatestWins::Handover {
            return [&] {
                handedOver << QStringLiteral("A");
                handoverThread = QThread::currentThreadId();
            };
        });
        QVERIFY(latest.busy());
        QTRY_VERIFY(!latest.busy());
        QCOMPARE(handedOver, QStringList{QStringLiteral("A")});
        QCOMPARE(handoverThread, QThread::currentThreadId());
        QCOMPARE(busy.size(), 2);
        QCOMPARE(busy.at(0).at(0).toBool(), true);
        QCOMPARE(busy.at(1).at(0).toBool(), false);
    }

    // The running work is stopped, the one waiting behind it never runs, and
    // only the newest is handed over.
    void aNewerRequestStopsTheRunningOneAndReplacesTheWaitingOne() {
        LatestWins latest;
        QStringList handedOver;
        auto running = std::make_shared<Blocking>();
        latest.request(UntilStopped(running, &handedOver, QStringLiteral("running")));
        QTRY_VERIFY(running->started);
        bool waitingRan = false;
        latest.request([&](std::stop_token) -> LatestWins::Handover {
            waitingRan = true;
            return [&] { handedOver << QStringLiteral("waiting"); };
        });
        latest.request(Quick(&handedOver, QStringLiteral("newest")));
        running->letGo = true;
        QTRY_VERIFY(!latest.busy());
        QVERIFY(running->stopped);
        QVERIFY(!waitingRan);
        QCOMPARE(handedOver, QStringList{QStringLiteral("newest")});
    }

    // A result already on its way to the owner is dropped when a newer request came first.
    void aResultOvertakenOnItsWayIsDropped() {
        LatestWins latest;
        QStringList handedOver;
        latest.request(Quick(&handedOver, QStringLiteral("first")));
        // Let the first finish and queue its result without the owner taking it.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        latest.request(Quick(&handedOver, QStringLiteral("second")));
        QTRY_VERIFY(!latest.busy());
        QCOMPARE(handedOver, QStringList{QStringLiteral("second")});
    }

    // Going away while work runs stops it and waits for it; nothing is handed over later.
    void goingAwayStopsTheRunningWork() {
        QStringList handedOver;
        auto running = std::make_shared<Blocking>();
        running->letGo = true;
        {
            LatestWins latest;
            latest.request(UntilStopped(running, &handedOver, QStringLiteral("running")));
            QTRY_VERIFY(running->started);
        }
        QVERIFY(running->stopped);
        QTest::qWait(50);
        QVERIFY(handedOver.isEmpty());
    }
};

QTEST_GUILESS_MAIN(LatestWinsTest)
#include "latest_wins_test.moc"
