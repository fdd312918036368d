#pragma once
// The name a save dialog offers for what is made from a form: the form's
// path with its own extension swapped for the new one.
#include <QString>
#include <QStringView>

namespace dw {

// formPath with a trailing ".pbf" (in any letter case) replaced by extension
// (".dwkp", ".txt"); a path without it gets extension appended. Only the end
// counts: a ".pbf" inside a folder name stays.
QString SuggestedFileName(const QString& formPath, QStringView extension);

} // namespace dw
