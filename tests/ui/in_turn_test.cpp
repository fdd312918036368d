#include "ui/aside/in_turn.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using namespace dw;

namespace {

// Work that waits until it is let go (or gives up after a long while, so that
// a fault here fails the test instead of hanging it), noting on the worker's
// thread when it ran, and on the owner's when it was handed over.
struct Step {
    std::atomic<bool> letGo = false;
    std::atomic<bool> done = false;
};

InTurn::Work Waiting(std::shared_ptr<Step> step, std::shared_ptr<QStringList> ran, QStringList* handedOver,
                     QString name) {
    return [=]() -> InTurn::Handover {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!step->letGo && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        *ran << name;  // one worker: no two steps write at once
        step->done = true;
        return [=] {
            *handedOver << name;
            QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread());
        };
    };
}

} // namespace

class InTurnTest : public QObject {
    Q_OBJECT
private slots:
    // Every request runs, each to its end before the next begins, and is
    // handed over on the owner's thread, in the order asked; none is dropped
    // for a newer one.
    void everyRequestRunsAndIsHandedOverInOrder() {
        InTurn inTurn;
        auto ran = std::make_shared<QStringList>();
        QStringList handedOver;
        std::shared_ptr<Step> steps[] = {std::make_shared<Step>(), std::make_shared<Step>(), std::make_shared<Step>()};
        const QStringList names = {"first", "second", "third"};
        for (int i = 0; i < 3; ++i)
            inTurn.request(Waiting(steps[i], ran, &handedOver, names[i]));
        // Let the later ones go first: they still wait for the first.
        steps[2]->letGo = true;
        steps[1]->letGo = true;
        QTest::qWait(50);
        QVERIFY(!steps[1]->done && !steps[2]->done);
        steps[0]->letGo = true;
        QTRY_COMPARE(handedOver, names);
        QCOMPARE(*ran, names);
    }

    // Going away waits for every request, also one not yet begun; nothing is
    // handed over afterwards.
    void goingAwayFinishesEveryRequestAndHandsNothingOver() {
        auto ran = std::make_shared<QStringList>();
        QStringList handedOver;
        auto running = std::make_shared<Step>();
        auto waiting = std::make_shared<Step>();
        waiting->letGo = true;
        std::thread letGo;
        {
            InTurn inTurn;
            inTurn.request(Waiting(running, ran, &handedOver, QStringLiteral("running")));
            inTurn.request(Waiting(waiting, ran, &handedOver, QStringLiteral("waiting")));
            letGo = std::thread([running] {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                running->letGo = true;
            });
        }
        letGo.join();
        QCOMPARE(*ran, (QStringList{"running", "waiting"}));
        QTest::qWait(50);
        QVERIFY(handedOver.isEmpty());
    }
};

QTEST_GUILESS_MAIN(InTurnTest)
#include "in_turn_test.moc"
