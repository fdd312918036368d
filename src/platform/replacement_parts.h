#pragma once
// What every platform's file replacement shares: the slots through which the
// way out of a faulted or killed process finds the new files still being
// written, the naming of those new files, and the reading of the system's
// error codes. Only the system calls differ; they stay in the platform files.
#include "platform/file_replacement.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>

namespace dw::platform {

// The new files of unfinished replacements, in fixed slots that the way out
// of the process reads without locks or allocation. What an entry holds (a
// handle, or a folder and a name) is the platform's.
template <class Entry, int kSlots = 16>
class PendingTemps {
public:
    // The slot the entry took; -1 when all are taken. That is still safe:
    // only a fault in that moment would leave the new file behind.
    int remember(const Entry& entry) {
        for (int i = 0; i < kSlots; ++i) {
            int expected = kFree;
            if (slots_[i].state.compare_exchange_strong(expected, kFilling)) {
                slots_[i].entry = entry;
                slots_[i].state.store(kInUse);
                return i;
            }
        }
        return -1;
    }

    void forget(int slot) {
        if (slot >= 0)
            slots_[slot].state.store(kFree);
    }

    // Hands every entry in use to drop, each once, and frees its slot.
    template <class Drop>
    void dropAll(Drop drop) {
        for (Slot& slot : slots_) {
            int inUse = kInUse;
            if (slot.state.compare_exchange_strong(inUse, kFree))
                drop(slot.entry);
        }
    }

private:
    static constexpr int kFree = 0;
    static constexpr int kFilling = 1;
    static constexpr int kInUse = 2;
    struct Slot {
        std::atomic<int> state{kFree};
        Entry entry{};
    };
    Slot slots_[kSlots];
};

// A reason the tool names and the system's error codes that mean it.
template <class Code>
struct CodesOfProblem {
    WriteProblem problem;
    std::initializer_list<Code> codes;
};

// The reason for code; Unknown for a code the table does not hold.
template <class Code, std::size_t N>
WriteProblem LookUpProblem(Code code, const CodesOfProblem<Code> (&table)[N]) {
    for (const CodesOfProblem<Code>& row : table) {
        for (const Code known : row.codes) {
            if (known == code)
                return row.problem;
        }
    }
    return WriteProblem::Unknown;
}

// A new file is named ".<target's name>.dwtmp-" and six random letters or
// digits, so that a later write to the same target recognises it as its own.
inline constexpr int kRandomChars = 6;
inline constexpr char kRandomAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The prefix of the new files of a target called name, in the platform's own
// characters. A long name is cut before kept units (never inside a
// character, which startsCharacter tells) and a hash of the whole name stands
// for the rest, so that the new name still fits into a folder entry and
// belongs to this target alone.
template <class String, class StartsCharacter>
String TempPrefix(const String& name, StartsCharacter startsCharacter) {
    using Char = typename String::value_type;
    constexpr std::size_t kKept = 160;
    String tag = name;
    if (name.size() > 200) {
        std::size_t cut = kKept;
        while (cut > 0 && !startsCharacter(name[cut]))
            --cut;
        std::uint64_t hash = 14695981039346656037ull;  // FNV-1a over the code units
        for (const Char c : name)
            hash = (hash ^ static_cast<std::make_unsigned_t<Char>>(c)) * 1099511628211ull;
        tag = name.substr(0, cut);
        tag += Char('~');
        for (int shift = 60; shift >= 0; shift -= 4)
            tag += Char("0123456789abcdef"[(hash >> shift) & 0xF]);
    }
    String prefix(1, Char('.'));
    prefix += tag;
    for (const char c : std::string_view(".dwtmp-"))
        prefix += Char(c);
    return prefix;
}

// Whether a folder entry is a new file of the target whose prefix is given.
template <class Char>
bool IsTempName(std::basic_string_view<Char> entry, std::basic_string_view<Char> prefix) {
    if (entry.size() != prefix.size() + kRandomChars || entry.substr(0, prefix.size()) != prefix)
        return false;
    for (const Char c : entry.substr(prefix.size())) {
        if (!((c >= Char('a') && c <= Char('z')) || (c >= Char('A') && c <= Char('Z')) ||
              (c >= Char('0') && c <= Char('9'))))
            return false;
    }
    return true;
}

} // namespace dw::platform
