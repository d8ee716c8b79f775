#pragma once

// File names between Qt and the core. A QString names a file in Unicode; a std::filesystem::path
// holds the system's own form: UTF-16 on Windows, bytes (UTF-8 by convention) elsewhere. Going
// through std::string would not do on Windows: there a path's narrow string is in the ANSI code
// page (or the C library's locale), not UTF-8, and a Chinese folder name is garbled or refused.

#include <QString>
#include <filesystem>

namespace hvt {

std::filesystem::path PathFromQString(const QString& file);

// Never throws: bytes that are no UTF-8 (a stray file name on Linux) come out replaced.
QString QStringFromPath(const std::filesystem::path& file);

}  // namespace hvt
