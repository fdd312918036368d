#pragma once
// The boxes the operations show, as the scripted user logs them.
#include "user/texts.h"

#include <QString>

namespace dw::test {

inline QString Logged(QStringView title, QStringView text) {
    return QStringLiteral("message ") + title.toString() + u'|' + text.toString();
}

inline const QString kHeaderRefused = Logged(texts::kHeaderErrorTitle, texts::kFormRefused);
inline const QString kOpenFailed = Logged(texts::kErrorTitle, texts::kFormNotOpened);
// The box for a form that is there but cannot be read, saying why.
inline QString OpenFailedBecause(QStringView why) {
    return Logged(texts::kErrorTitle, texts::kFormNotOpened.toString() + QStringLiteral(" (") + why.toString() + u')');
}
inline const QString kOpenFailedFolder = OpenFailedBecause(texts::kReadFolder);
inline const QString kOpenFailedNotRegular = OpenFailedBecause(texts::kReadNotRegular);
inline const QString kNotAProject = Logged(texts::kHeaderErrorTitle, texts::NotAProject());

} // namespace dw::test
