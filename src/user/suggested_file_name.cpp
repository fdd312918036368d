#include "user/suggested_file_name.h"

namespace dw {

QString SuggestedFileName(const QString& formPath, QStringView extension) {
    constexpr QStringView kFormExtension = u".pbf";
    QString name = formPath;
    // The designer's own files say ".pbf", but a file copied from a system that
    // ignores case may say ".PBF": it is still the form's extension.
    if (name.endsWith(kFormExtension, Qt::CaseInsensitive))
        name.chop(kFormExtension.size());
    return name.append(extension);
}

} // namespace dw
