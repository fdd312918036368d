#pragma once
// A thread beside the window's for work that can take long on a large form,
// where only the newest request counts: a request not yet started gives way
// to a newer one, a running one is asked to stop through its stop token, and
// the result of a request that a newer one has overtaken is never handed
// over. Results are handed over on the thread that owns this object.
#include <QObject>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace dw {

class LatestWins : public QObject {
    Q_OBJECT
public:
    // The work, run aside; what it returns is run afterwards on the owner's
    // thread, once, and only if no newer request came in meanwhile.
    using Handover = std::function<void()>;
    using Work = std::function<Handover(std::stop_token)>;

    explicit LatestWins(QObject* owner = nullptr);
    // Asks the running work to stop and waits for it: nothing is handed over after this.
    ~LatestWins() override;

    void request(Work work);
    // Is a request waiting for its result?
    bool busy() const { return busy_; }

signals:
    void busyChanged(bool busy);

private:
    void runRequests(std::stop_token end);
    void handOver(std::uint64_t number, const Handover& handover);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    Work waiting_;
    std::uint64_t newest_ = 0;  // the number of the latest request
    std::stop_source running_;
    bool busy_ = false;
    std::jthread thread_;  // last: starts once everything above is there
};

} // namespace dw
