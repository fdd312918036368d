/*
 * Reads and writes key-value files whole and looks up, sets and removes keys whose names match
 * regardless of ASCII letter case. The read and write functions wrap the platform file calls
 * around ParseKeyValueText and SerializeKeyValueText. MergedGroups joins groups of one folded name
 * into the first. KeyValueGroups builds groups for writing: groups_[0] is the unnamed area, and
 * slots_ is an open-addressing table whose nonzero slots hold a group index and the low half of
 * its name's hash. keep() comes before group(), and take() hands over the groups and resets the
 * object.
 */
#include "project/key_value_file.h"

#include "platform/input_file.h"
#include "text/text_file.h"
#include "text/text_ops.h"

#include <QHash>
#include <QSet>
#include <QStringEncoder>
#include <algorithm>
#include <bit>

namespace dw {

namespace {

// The view is valid only while the string lives unchanged.
QByteArrayView Bytes(const std::string& text) {
    return QByteArrayView(text.data(), static_cast<qsizetype>(text.size()));
}

// Encoded straight into the string: a short name then needs no memory of its own.
std::string Utf8(QStringView text) {
    // Three bytes per UTF-16 unit always suffice, since a surrogate pair of two units becomes four
    // bytes; the string is then cut to the bytes written.
    std::string out(static_cast<std::size_t>(text.size()) * 3, '\0');
    QStringEncoder encoder(QStringEncoder::Utf8);
    out.resize(static_cast<std::size_t>(encoder.appendToBuffer(out.data(), text) - out.data()));
    return out;
}

const KeyValueEntry* FindKey(const KeyValueGroup& group, QByteArrayView key) {
    for (const KeyValueEntry& entry : group.entries) {
        // Comments are skipped, and the first key of the name wins.
        if (!entry.comment && NamesEqual(Bytes(entry.name), key))
            return &entry;
    }
    return nullptr;
}

void SetKey(KeyValueGroup& group, QByteArrayView key, std::string value) {
    std::string name(key.data(), static_cast<std::size_t>(key.size()));
    for (KeyValueEntry& entry : group.entries) {
        // The first match is replaced where it stands, taking the key's spelling; later keys of
        // the same name stay.
        if (!entry.comment && NamesEqual(Bytes(entry.name), key)) {
            entry = KeyValueEntry{std::move(name), std::move(value), false};
            return;
        }
    }
    group.entries.push_back(KeyValueEntry{std::move(name), std::move(value), false});
}

} // namespace

bool ReadKeyValueFile(const QString& path, std::vector<KeyValueGroup>& groups) {
    return ReadKeyValueFile(path, -1, groups) == platform::WholeRead::Read;
}

platform::WholeRead ReadKeyValueFile(const QString& path, std::int64_t limit, std::vector<KeyValueGroup>& groups) {
    QByteArray bytes;
    const platform::WholeRead read = platform::ReadRegularFileUpTo(path, limit, bytes);
    // On any other result, groups is left as it was.
    if (read == platform::WholeRead::Read)
        groups = ParseKeyValueText(bytes);
    return read;
}

platform::WriteProblem WriteKeyValueFile(const QString& path, const std::vector<KeyValueGroup>& groups) {
    return WriteWholeFile(path, SerializeKeyValueText(groups));
}

QString GroupName(const KeyValueGroup& group) {
    return DecodeUtf8(Bytes(group.name));
}

QString TextValue(const KeyValueGroup& group, QByteArrayView key, const QString& defaultValue) {
    const KeyValueEntry* entry = FindKey(group, key);
    return entry ? DecodeUtf8(TrimBlanksAndTabs(Bytes(entry->value))) : defaultValue;
}

std::int32_t IntegerValue(const KeyValueGroup& group, QByteArrayView key, std::int32_t defaultValue) {
    const KeyValueEntry* entry = FindKey(group, key);
    // The parse ignores leading white space, and an unparsable or out-of-range value gives 0, not
    // the default.
    return entry ? ParseLeadingDecimal(Bytes(entry->value)) : defaultValue;
}

void SetText(KeyValueGroup& group, QByteArrayView key, const QString& value) {
    SetKey(group, key, Utf8(value));
}

void SetInteger(KeyValueGroup& group, QByteArrayView key, std::int32_t value) {
    SetKey(group, key, std::to_string(value));
}

void RemoveKey(KeyValueGroup& group, QByteArrayView key) {
    // Removes every key of the name, not only the first.
    std::erase_if(group.entries,
                  [key](const KeyValueEntry& entry) { return !entry.comment && NamesEqual(Bytes(entry.name), key); });
}

std::vector<KeyValueGroup> MergedGroups(std::vector<KeyValueGroup> groups, QStringList& doubled) {
    std::vector<KeyValueGroup> merged;
    merged.reserve(groups.size());
    QHash<QByteArray, std::size_t> at;  // a folded name's group in merged
    QSet<QByteArray> told;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        QByteArray folded = QByteArray::fromStdString(groups[g].name);
        // Byte-wise folding, matching the compare in NamesEqual.
        for (char& c : folded)
            c = AsciiLower(c);
        // The area before the first group has no name and is no group.
        const auto found = g == 0 ? at.cend() : at.constFind(folded);
        if (found == at.cend()) {
            if (g > 0)
                at.insert(folded, merged.size());
            merged.push_back(std::move(groups[g]));
            continue;
        }
        KeyValueGroup& into = merged[*found];
        // told lists each doubled name once, in the spelling of its first group.
        if (!told.contains(folded)) {
            told.insert(folded);
            doubled << GroupName(into);
        }
        // Comments go to the end of the merged group; keys replace the value of an earlier key of
        // their name or are appended.
        for (KeyValueEntry& entry : groups[g].entries) {
            if (entry.comment)
                into.entries.push_back(std::move(entry));
            else
                SetKey(into, Bytes(entry.name), std::move(entry.value));
        }
    }
    return merged;
}

namespace {

// A slot holds a group's number in its low half and the low half of its
// name's hash in its high half.
constexpr std::uint64_t kNumberBits = 0xFFFFFFFFull;

std::uint64_t SlotValue(std::uint64_t hash, std::size_t group) {
    // The shift drops the hash's high half. Group indexes in the table start at 1, so a taken slot
    // is never 0.
    return (hash << 32) | group;
}

} // namespace

void KeyValueGroups::reserve(std::size_t count) {
    groups_.reserve(count + 1);
    // Slots are at least twice the groups plus one, rounded up to a power of two: count 5 gives
    // 16. A new table gets every group from index 1 on again.
    if (slots_.size() < 2 * (count + 1)) {
        slots_.assign(std::bit_ceil(2 * (count + 1)), 0);
        for (std::size_t g = 1; g < groups_.size(); ++g) {
            const std::uint64_t hash = FoldedNameHash(groups_[g].name);
            *slotOf(Bytes(groups_[g].name), hash) = SlotValue(hash, g);
        }
    }
}

std::uint64_t* KeyValueGroups::slotOf(QByteArrayView name, std::uint64_t hash) {
    const std::size_t mask = slots_.size() - 1;
    // Only a slot whose half of the hash agrees has its name compared: the
    // names lie elsewhere in memory, and each compare would fetch one.
    const std::uint64_t tag = SlotValue(hash, 0);
    // Starts at the hash's top bits, as many as the table size has bits: 16 slots use hash >> 60.
    // The probe steps on, wrapping, and ends only at a free or matching slot, so one must always
    // be free.
    for (std::size_t at = hash >> (64 - std::countr_zero(slots_.size()));; at = (at + 1) & mask) {
        std::uint64_t& slot = slots_[at];
        if (slot == 0 || ((slot & ~kNumberBits) == tag && NamesEqual(Bytes(groups_[slot & kNumberBits].name), name)))
            return &slot;
    }
}

void KeyValueGroups::keep(KeyValueGroup group) {
    // The table grows before the insert, so it stays at most half full.
    if (2 * (groups_.size() + 1) > slots_.size())
        reserve(std::max<std::size_t>(8, 2 * groups_.size()));
    if (!group.name.empty()) {
        const std::uint64_t hash = FoldedNameHash(group.name);
        *slotOf(Bytes(group.name), hash) = SlotValue(hash, groups_.size());
    }
    groups_.push_back(std::move(group));
    // kept_ marks the last kept group, and take() keeps groups up to it even with no keys.
    kept_ = groups_.size() - 1;
}

KeyValueGroup& KeyValueGroups::group(const QString& name) {
    if (name.isEmpty())
        return groups_.front();
    // At most half the slots taken, so that a search ends soon at a free one.
    if (2 * groups_.size() > slots_.size())
        reserve(std::max<std::size_t>(8, 2 * groups_.size()));
    std::string bytes = Utf8(name);
    const std::uint64_t hash = FoldedNameHash(bytes);
    std::uint64_t* slot = slotOf(Bytes(bytes), hash);
    if (*slot == 0) {
        *slot = SlotValue(hash, groups_.size());
        groups_.push_back(KeyValueGroup{std::move(bytes), {}});
        groups_.back().entries.reserve(4);  // a project's gadget groups hold four keys
    }
    // The reference lives in groups_ and is invalidated by the next group added.
    return groups_[*slot & kNumberBits];
}

std::vector<KeyValueGroup> KeyValueGroups::take() {
    std::vector<KeyValueGroup> kept = std::move(groups_);
    // The area before the first group stays, empty or not: it is no group.
    kept.erase(std::remove_if(kept.begin() + 1 + static_cast<std::ptrdiff_t>(kept_), kept.end(),
                              [](const KeyValueGroup& g) { return g.entries.empty(); }),
               kept.end());
    // Back to the fresh state of one unnamed group and no table, so the next keep() or group()
    // rebuilds it.
    groups_.assign(1, KeyValueGroup{});
    slots_.clear();
    kept_ = 0;
    return kept;
}

} // namespace dw
