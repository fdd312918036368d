// Bytes as a key-value file: reading must take any of them, and what is read
// must survive being written and read again.
#include "fuzz/fuzz_support.h"
#include "project/key_value_file.h"
#include "project/key_value_format.h"

#include <QStringList>
#include <cstdint>

namespace {

// Every group with the values of the keys it holds, as the reading calls see them.
QStringList ReadBack(const QString& path, const QStringList& keys) {
    using namespace dw;
    QStringList seen;
    std::vector<KeyValueGroup> groups;
    DW_FUZZ_CHECK(ReadKeyValueFile(path, groups));
    for (std::size_t g = 1; g < groups.size(); ++g) {
        seen << GroupName(groups[g]);
        for (const QString& key : keys)
            seen << key + u'=' + TextValue(groups[g], key.toUtf8(), QStringLiteral("<none>")) + u'/' +
                        QString::number(IntegerValue(groups[g], key.toUtf8(), -7));
    }
    return seen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dw;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::vector<KeyValueGroup> groups = ParseKeyValueText(bytes);
    DW_FUZZ_CHECK(!groups.empty() && groups.front().name.empty());

    QStringList keys = {QStringLiteral("x"), QStringLiteral("Version"), QStringLiteral("Form Datei")};
    for (const KeyValueGroup& group : groups) {
        for (const KeyValueEntry& entry : group.entries) {
            DW_FUZZ_CHECK(entry.name.find_first_of("\r\n") == std::string::npos);
            if (!entry.comment && keys.size() < 8)
                keys << QString::fromStdString(entry.name);
        }
    }
    const QString path = fuzz::ScratchPath("file.dwkp");
    fuzz::WriteFile(path, bytes);
    const QStringList first = ReadBack(path, keys);
    DW_FUZZ_CHECK(first.size() == static_cast<qsizetype>(groups.size() - 1) * (1 + keys.size()));

    // Written out as the tool writes files (with a byte-order mark) and read
    // again, what was read once reads the same ever after.
    const QByteArray again = SerializeKeyValueText(ParseKeyValueText(SerializeKeyValueText(groups)));
    DW_FUZZ_CHECK(again == SerializeKeyValueText(ParseKeyValueText(again)));
    return 0;
}
