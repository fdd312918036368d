#pragma once
// Key-value files as plain data: a file is read whole into its groups and
// written whole from groups, replacing the file only once every byte is
// written. Group and key names match without regard to the case of ASCII
// letters. Written files are UTF-8 with a byte-order mark, an empty first line
// and CR LF after every line.
#include "platform/file_replacement.h"
#include "platform/input_file.h"
#include "project/key_value_format.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

namespace dw {

// The groups of the file at path, the area before the first group line
// first. Only a regular file is read: a folder, a pipe or a device gives false
// at once.
bool ReadKeyValueFile(const QString& path, std::vector<KeyValueGroup>& groups);
// The same for a file of at most limit bytes: a larger one is not read beyond them.
platform::WholeRead ReadKeyValueFile(const QString& path, std::int64_t limit, std::vector<KeyValueGroup>& groups);

// Writes the groups to path; what the path held stays until the new bytes are
// all there. WriteProblem::None when the file was written.
platform::WriteProblem WriteKeyValueFile(const QString& path, const std::vector<KeyValueGroup>& groups);

QString GroupName(const KeyValueGroup& group);
// The value of the group's first key of that name, trimmed of blanks and
// tabs, or the number at its start; the default when the group has no such key.
QString TextValue(const KeyValueGroup& group, QByteArrayView key, const QString& defaultValue);
std::int32_t IntegerValue(const KeyValueGroup& group, QByteArrayView key, std::int32_t defaultValue);

// Sets a key, replacing the value of the key of that name when the group has one.
void SetText(KeyValueGroup& group, QByteArrayView key, const QString& value);
void SetInteger(KeyValueGroup& group, QByteArrayView key, std::int32_t value);
void RemoveKey(KeyValueGroup& group, QByteArrayView key);

// The groups with those of one name (ASCII letters in any case) made one,
// where the first stood: a later key replaces the value of an earlier key of
// its name, every other key and comment stays in its order. Each name that
// stood more than once is added to doubled, once.
std::vector<KeyValueGroup> MergedGroups(std::vector<KeyValueGroup> groups, QStringList& doubled);

// Groups being put together for writing: a name given again, in any ASCII
// case, is the group already there. Groups that get no key are not written.
class KeyValueGroups {
public:
    void reserve(std::size_t count);
    // Adds a group as read, before any group(): it is written even without a
    // key, where it stood. The groups kept are to have names of their own.
    void keep(KeyValueGroup group);
    // The group of that name, added at the end when new; the empty name is the
    // area before the first group. Valid until the next call.
    KeyValueGroup& group(const QString& name);
    // The groups in order, without those that got no key.
    std::vector<KeyValueGroup> take();

private:
    std::uint64_t* slotOf(QByteArrayView name, std::uint64_t hash);

    std::vector<KeyValueGroup> groups_{1};
    std::size_t kept_ = 0;  // groups_[1] to groups_[kept_] came through keep()
    // The named groups by folded name: an open table, each slot 0 when free,
    // else the group's number and part of its name's hash. A project's save asks it once for every gadget:
    // the save of 100k gadgets took 88 ms with a std::unordered_map of folded
    // names (a node and a folded copy for each) and 52 ms so.
    std::vector<std::uint64_t> slots_;
};

} // namespace dw
