#pragma once
// One sectioned key-value file, read whole or written whole: a created file
// reaches its path only when close() writes it, an opened one is read at once.
// Group and key names match without regard to the case of ASCII letters.
// Written files are UTF-8 with a byte-order mark, an empty first line and
// CR LF after every line.
#include "project/key_value_format.h"
#include "text/platform_file.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace dw {

class KeyValueFile {
public:
    KeyValueFile() = default;
    // A created file not closed is dropped: its path keeps what it held, also
    // on a fatal fault or an ending signal.
    ~KeyValueFile();
    KeyValueFile(const KeyValueFile&) = delete;
    KeyValueFile& operator=(const KeyValueFile&) = delete;

    // Starts a new file at path; an existing file keeps its content until
    // close() has written the new one completely.
    bool create(const QString& path);

    // Starts a new file that only lives in memory: its bytes are what
    // serialized() gives, as close() would write them.
    void createInMemory();
    QByteArray serialized() const;

    // Reads the whole file at path. Only a regular file opens: a folder, a
    // pipe or a device is refused at once.
    bool open(const QString& path);

    // Writes a created, modified file and forgets the current one. False only
    // when a created file could not be written completely; its path then keeps
    // what it held before.
    bool close();

    // Why create() or close() failed.
    platform::WriteProblem problem() const { return target_.problem; }

    // Makes room for this many groups of a created file, so that a large
    // project is not moved in memory group by group. Changes nothing else.
    void reserveGroups(std::size_t count);

    // Selects the group later key writes and reads go to (an empty name: the
    // area before the first group). True when the group exists; a new group
    // comes into the file with its first key.
    bool selectGroup(const QString& name);
    // Key names are UTF-8; the tool's own are ASCII literals.
    void writeTextKey(QByteArrayView key, const QString& value);
    void writeIntegerKey(QByteArrayView key, std::int32_t value);

    void rewindGroups();
    bool nextGroup();
    QString currentGroupName() const;
    QString readTextKey(QByteArrayView key, const QString& defaultValue) const;
    std::int32_t readIntegerKey(QByteArrayView key, std::int32_t defaultValue) const;

private:
    enum class Mode { None, Created, InMemory, Opened };

    void reset();
    void addGroup(KeyValueGroup group);
    void indexGroup(std::size_t at);
    void writeKey(QByteArrayView key, std::string value);
    const KeyValueEntry* findKey(QByteArrayView key) const;

    Mode mode_ = Mode::None;
    platform::ReplaceTarget target_;
    std::vector<KeyValueGroup> groups_{1};
    std::unordered_map<std::string, std::size_t> groupByFoldedName_;  // the first group of each name
    std::size_t group_ = 0;
    std::string pendingGroup_;  // selected, not in the file until its first key
    bool modified_ = false;
};

} // namespace dw
