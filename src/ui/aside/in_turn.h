#pragma once
// A thread beside the window's for work that must all be done, such as
// writing files: requests run one after another in the order they came, each
// to its end, and what each returns is handed over on the thread that owns
// this object, in the same order. Nothing is dropped: going away waits for
// every request, also those not yet started, and only their handing over is
// left out then.
#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace dw {

class InTurn : public QObject {
    Q_OBJECT
public:
    using Handover = std::function<void()>;
    using Work = std::function<Handover()>;

    explicit InTurn(QObject* owner = nullptr);
    ~InTurn() override;

    void request(Work work);

private:
    void runRequests(std::stop_token end);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Work> waiting_;
    std::jthread thread_;  // last: starts once everything above is there
};

} // namespace dw
