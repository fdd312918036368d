#include "text/pending_files.h"

#include <array>
#include <atomic>

namespace dw {

namespace {

// Fixed slots, read without locks from the signal handler: one text file and
// one key-value file are open at most, the rest is headroom.
std::array<std::atomic<PendingFile*>, 4> slots{};

} // namespace

void RegisterPendingFile(PendingFile* file) {
    for (auto& slot : slots) {
        PendingFile* empty = nullptr;
        if (slot.compare_exchange_strong(empty, file))
            return;
    }
}

void UnregisterPendingFile(PendingFile* file) {
    for (auto& slot : slots) {
        PendingFile* expected = file;
        slot.compare_exchange_strong(expected, nullptr);
    }
}

void SettlePendingFilesInSignalHandler() {
    for (auto& slot : slots) {
        if (PendingFile* file = slot.exchange(nullptr))
            file->settleInSignalHandler();
    }
}

} // namespace dw
