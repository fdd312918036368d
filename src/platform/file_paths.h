#pragma once
// What the tool asks of paths: how large, whether two are one file, where a
// path written in a file points. Each platform has its own file for this
// (file_paths_posix.cpp here).
#include <QString>
#include <cstdint>

namespace dw::platform {

// -1: nothing there (or an empty path); -2: a folder; otherwise the size in bytes.
std::int64_t FileSizeOf(const QString& path);

// A path written down in the file at base, as the system is to open it: a
// relative path counts from base's folder, an absolute one stays as it is.
QString PathBeside(const QString& base, const QString& path);

// True when both paths name one existing file (through links too).
bool SameFile(const QString& a, const QString& b);

} // namespace dw::platform
