#pragma once
// The only two ways the operations obtain a file path. Each shows a dialog,
// asks its one question, and gives the path or the empty text ("do not go on").
#include "user/user_seam.h"

#include <QString>

namespace dw {

// Folder and name preset of a dialog from a default path: the folder is what
// stands before the last path separator, the name what follows it; a name that
// is empty or holds a character no file name may hold is not preset.
FileDialogRequest MakeDialogRequest(QStringView title, const QString& defaultPath, QStringView patterns,
                                    int patternIndex);

// Asks nothing: whether work would be lost is the caller's to ask.
QString AskOpenFile(UserSeam& user, QStringView title, const QString& defaultPath, QStringView patterns,
                    int patternIndex);

// Asks before overwriting a file that is there (also an empty one). When it is
// the form or the project the tool works on (given, where there is one), the
// question says so.
QString AskSaveFile(UserSeam& user, QStringView title, const QString& defaultPath, QStringView patterns,
                    int patternIndex, const QString& formPath = QString(), const QString& projectPath = QString());

} // namespace dw
