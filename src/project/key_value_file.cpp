#include "project/key_value_file.h"

#include "text/text_ops.h"

#include <QStringEncoder>

namespace dw {

namespace {

QByteArrayView Bytes(const std::string& text) {
    return QByteArrayView(text.data(), static_cast<qsizetype>(text.size()));
}

// Encoded straight into the string: a short name then needs no memory of its own.
std::string Utf8(QStringView text) {
    std::string out(static_cast<std::size_t>(text.size()) * 3, '\0');
    QStringEncoder encoder(QStringEncoder::Utf8);
    out.resize(static_cast<std::size_t>(encoder.appendToBuffer(out.data(), text) - out.data()));
    return out;
}

} // namespace

KeyValueFile::~KeyValueFile() {
    if (mode_ == Mode::Created)
        platform::AbortReplace(target_);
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
    groups_.push_back(std::move(group));
    indexGroup(groups_.size() - 1);
}

void KeyValueFile::indexGroup(std::size_t at) {
    groupByFoldedName_.emplace(FoldedName(groups_[at].name), at);  // keeps the first of a name
}

bool KeyValueFile::create(const QString& path) {
    close();
    if (!platform::BeginReplace(path, target_))
        return false;
    mode_ = Mode::Created;
    return true;
}

void KeyValueFile::createInMemory() {
    close();
    mode_ = Mode::InMemory;
}

QByteArray KeyValueFile::serialized() const {
    return modified_ ? SerializeKeyValueText(groups_) : QByteArray();
}

bool KeyValueFile::open(const QString& path) {
    close();
    QByteArray bytes;
    if (!platform::ReadRegularFile(path, bytes))
        return false;
    groups_ = ParseKeyValueText(bytes);
    groupByFoldedName_.reserve(groups_.size());
    for (std::size_t i = 1; i < groups_.size(); ++i)
        indexGroup(i);
    mode_ = Mode::Opened;
    return true;
}

bool KeyValueFile::close() {
    bool ok = true;
    if (mode_ == Mode::Created) {
        const QByteArray bytes = serialized();
        if (platform::WriteAll(target_.fd, reinterpret_cast<const unsigned char*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size()), target_.problem)) {
            ok = platform::CommitReplace(target_);
        } else {
            platform::AbortReplace(target_);
            ok = false;
        }
    }
    reset();
    return ok;
}

void KeyValueFile::reserveGroups(std::size_t count) {
    groups_.reserve(count + 1);
    groupByFoldedName_.reserve(count);
}

bool KeyValueFile::selectGroup(const QString& name) {
    pendingGroup_.clear();
    if (mode_ == Mode::None)
        return false;
    if (name.isEmpty()) {
        group_ = 0;
        return true;
    }
    std::string bytes = Utf8(name);
    const auto found = groupByFoldedName_.find(FoldedName(bytes));
    if (found != groupByFoldedName_.end()) {
        group_ = found->second;
        return true;
    }
    pendingGroup_ = std::move(bytes);
    return false;
}

void KeyValueFile::writeKey(QByteArrayView key, std::string value) {
    if (mode_ == Mode::None)
        return;
    if (!pendingGroup_.empty()) {
        KeyValueGroup group{std::move(pendingGroup_), {}};
        group.entries.reserve(4);  // a project's gadget groups hold four keys
        addGroup(std::move(group));
        group_ = groups_.size() - 1;
        pendingGroup_.clear();
    }
    modified_ = true;
    std::string name(key.data(), static_cast<std::size_t>(key.size()));
    for (KeyValueEntry& entry : groups_[group_].entries) {
        if (!entry.comment && NamesEqual(Bytes(entry.name), Bytes(name))) {
            entry = KeyValueEntry{std::move(name), std::move(value), false};
            return;
        }
    }
    groups_[group_].entries.push_back(KeyValueEntry{std::move(name), std::move(value), false});
}

void KeyValueFile::writeTextKey(QByteArrayView key, const QString& value) {
    writeKey(key, Utf8(value));
}

void KeyValueFile::writeIntegerKey(QByteArrayView key, std::int32_t value) {
    writeKey(key, std::to_string(value));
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
    return DecodeUtf8(Bytes(groups_[group_].name));
}

const KeyValueEntry* KeyValueFile::findKey(QByteArrayView key) const {
    if (mode_ == Mode::None)
        return nullptr;
    for (const KeyValueEntry& entry : groups_[group_].entries) {
        if (!entry.comment && NamesEqual(Bytes(entry.name), key))
            return &entry;
    }
    return nullptr;
}

QString KeyValueFile::readTextKey(QByteArrayView key, const QString& defaultValue) const {
    const KeyValueEntry* entry = findKey(key);
    return entry ? DecodeUtf8(TrimBlanksAndTabs(Bytes(entry->value))) : defaultValue;
}

std::int32_t KeyValueFile::readIntegerKey(QByteArrayView key, std::int32_t defaultValue) const {
    const KeyValueEntry* entry = findKey(key);
    return entry ? ParseLeadingDecimal(Bytes(entry->value)) : defaultValue;
}

} // namespace dw
