#include "project/key_value_file.h"

#include "text/text_ops.h"

namespace dw {

KeyValueFile::~KeyValueFile() {
    if (mode_ == Mode::Created) {
        UnregisterPendingFile(this);
        platform::AbortReplace(target_);
    }
}

void KeyValueFile::reset() {
    mode_ = Mode::None;
    groups_.assign(1, KeyValueGroup{});
    groupByFoldedName_.clear();
    group_ = 0;
    pendingGroup_.clear();
    modified_ = false;
}

void KeyValueFile::addGroup(KeyValueGroup group) {
    groupByFoldedName_.insert(FoldedName(group.name), groups_.size());  // keeps the first of a name
    groups_.push_back(std::move(group));
}

bool KeyValueFile::create(const QString& path) {
    close();
    if (!platform::BeginReplace(path, target_))
        return false;
    mode_ = Mode::Created;
    RegisterPendingFile(this);
    return true;
}

bool KeyValueFile::open(const QString& path) {
    close();
    QByteArray bytes;
    if (!platform::ReadRegularFile(path, bytes))
        return false;
    std::vector<KeyValueGroup> parsed = ParseKeyValueText(bytes);
    groups_[0] = std::move(parsed[0]);
    for (std::size_t i = 1; i < parsed.size(); ++i)
        addGroup(std::move(parsed[i]));
    mode_ = Mode::Opened;
    return true;
}

bool KeyValueFile::close() {
    bool ok = true;
    if (mode_ == Mode::Created) {
        UnregisterPendingFile(this);
        const QByteArray bytes = modified_ ? SerializeKeyValueText(groups_) : QByteArray();
        if (platform::WriteAll(target_.fd, reinterpret_cast<const unsigned char*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size()))) {
            ok = platform::CommitReplace(target_);
        } else {
            platform::AbortReplace(target_);
            ok = false;
        }
    }
    reset();
    return ok;
}

void KeyValueFile::settleInSignalHandler() {
    // A half-written project would be worse than the previous one.
    platform::AbortReplace(target_);
}

bool KeyValueFile::selectGroup(const QString& name) {
    pendingGroup_.clear();
    if (mode_ == Mode::None)
        return false;
    if (name.isEmpty()) {
        group_ = 0;
        return true;
    }
    const QByteArray bytes = name.toUtf8();
    const auto found = groupByFoldedName_.constFind(FoldedName(bytes));
    if (found != groupByFoldedName_.constEnd()) {
        group_ = found.value();
        return true;
    }
    pendingGroup_ = bytes;
    return false;
}

void KeyValueFile::writeKey(const QString& key, QByteArray value) {
    if (mode_ == Mode::None)
        return;
    if (!pendingGroup_.isEmpty()) {
        addGroup(KeyValueGroup{pendingGroup_, {}});
        group_ = groups_.size() - 1;
        pendingGroup_.clear();
    }
    modified_ = true;
    const QByteArray name = key.toUtf8();
    for (KeyValueEntry& entry : groups_[group_].entries) {
        if (!entry.comment && NamesEqual(entry.name, name)) {
            entry = KeyValueEntry{name, std::move(value), false};
            return;
        }
    }
    groups_[group_].entries.push_back(KeyValueEntry{name, std::move(value), false});
}

void KeyValueFile::writeTextKey(const QString& key, const QString& value) {
    writeKey(key, value.toUtf8());
}

void KeyValueFile::writeIntegerKey(const QString& key, std::int32_t value) {
    writeKey(key, QByteArray::number(value));
}

void KeyValueFile::rewindGroups() {
    group_ = 0;
}

bool KeyValueFile::nextGroup() {
    if (mode_ == Mode::None || group_ + 1 >= groups_.size())
        return false;
    ++group_;
    return true;
}

QString KeyValueFile::currentGroupName() const {
    if (mode_ == Mode::None || group_ == 0)
        return QString();
    return DecodeUtf8(groups_[group_].name);
}

const KeyValueEntry* KeyValueFile::findKey(const QString& key) const {
    if (mode_ == Mode::None)
        return nullptr;
    const QByteArray name = key.toUtf8();
    for (const KeyValueEntry& entry : groups_[group_].entries) {
        if (!entry.comment && NamesEqual(entry.name, name))
            return &entry;
    }
    return nullptr;
}

QString KeyValueFile::readTextKey(const QString& key, const QString& defaultValue) const {
    const KeyValueEntry* entry = findKey(key);
    return entry ? DecodeUtf8(TrimBlanksAndTabs(entry->value)) : defaultValue;
}

std::int32_t KeyValueFile::readIntegerKey(const QString& key, std::int32_t defaultValue) const {
    const KeyValueEntry* entry = findKey(key);
    return entry ? ParseLeadingDecimal(entry->value) : defaultValue;
}

} // namespace dw
