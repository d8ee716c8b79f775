#include "platform/file_io.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/temporary_name.h"

namespace hvt {

namespace {

namespace fs = std::filesystem;

constexpr int kMostNameTries = 8;
// Names on Windows' file systems are at most 255 UTF-16 units, never fewer than 255 UTF-8 bytes.
constexpr std::size_t kNameMax = 255;

class UniqueHandle {
 public:
  explicit UniqueHandle(HANDLE handle) : handle_(handle) {}
  ~UniqueHandle() { Close(); }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  HANDLE Get() const { return handle_; }
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  void Close() {
    if (Valid()) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE handle_;
};

std::string Utf8Of(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                       nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr,
                      nullptr);
  return out;
}

// The system's own words, in UTF-8 whatever the code page, without the closing period.
std::string SystemText(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);  // NOLINT: the API's way to return a buffer
  if (length == 0 || buffer == nullptr) return "error " + std::to_string(error);
  std::wstring text(buffer, length);
  LocalFree(buffer);
  while (!text.empty() &&
         (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' || text.back() == L'.'))
    text.pop_back();
  return Utf8Of(text);
}

// The errors Linux names too keep its words ("Permission denied"), so a message reads the same on
// both systems; the rest are told in Windows' words.
int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_INVALID_ACCESS:
      return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_INVALID_NAME:
      return EINVAL;
    default:
      return 0;
  }
}

FileFailure SystemFailure(const fs::path& path, DWORD error) {
  if (const int mapped = ErrnoOf(error)) return {path, std::generic_category().message(mapped), {}, mapped};
  return {path, SystemText(error), {}, 0};
}

FileFailure ErrnoFailure(const fs::path& path, int error) {
  return {path, std::generic_category().message(error), {}, error};
}

// Windows drops a name's closing dots and spaces, so such a save would write another file.
bool EndsInDotOrSpace(const fs::path& name) {
  const std::wstring& text = name.native();
  return !text.empty() && (text.back() == L'.' || text.back() == L' ') && text != L"." && text != L"..";
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens what the path names without reading it; folders open too, so they can be told apart.
HANDLE OpenForInspection(const fs::path& path, DWORD access) {
  return CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                     nullptr);
}

// A regular file, or why not. Devices (NUL, CON, COM1) and pipes are no files.
std::optional<FileFailure> RegularFileCheck(const fs::path& path, HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileInformationByHandle(handle, &information) != 0 &&
      (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return ErrnoFailure(path, EISDIR);
  if (GetFileType(handle) != FILE_TYPE_DISK) return FileFailure{path, std::string(kNotARegularFile), {}};
  return std::nullopt;
}

bool WriteAll(HANDLE handle, std::span<const std::uint8_t> bytes, DWORD& error) {
  while (!bytes.empty()) {
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1U << 30));
    DWORD written = 0;
    if (WriteFile(handle, bytes.data(), chunk, &written, nullptr) == 0) {
      error = GetLastError();
      return false;
    }
    bytes = bytes.subspan(written);
  }
  return true;
}

class AtomicSave {
 public:
  AtomicSave(const fs::path& path, std::span<const std::uint8_t> bytes) : path_(path), bytes_(bytes) {}

  FileWriteResult Run() {
    const fs::path name = path_.filename();
    if (name.empty() || name == "." || name == "..") return ErrnoFailure(path_, EISDIR);
    if (EndsInDotOrSpace(name)) return FileFailure{path_, std::string(kNameEndsInDotOrSpace), {}};
    folder_ = path_.has_parent_path() ? path_.parent_path() : fs::path(L".");
    name_ = PathText(name);

    if (auto refusal = InspectTarget()) return *std::move(refusal);
    RemoveAbandonedTemporaries();

    for (int tries = 0; tries < kMostNameTries; ++tries) {
      temporary_ =
          folder_ / PathFromText(TemporaryNameFor(name_, NewTemporaryToken(GetCurrentProcessId()), kNameMax));
      DWORD error = 0;
      if (!WriteTemporary(error)) {
        if (error == ERROR_FILE_EXISTS) continue;
        return SystemFailure(path_, error);
      }
      const DWORD published = Publish();
      if (published == ERROR_SUCCESS) return {};
      DeleteFileW(temporary_.c_str());
      // Another save took this hidden file for abandoned between its writing and the swap.
      if (published == kTemporaryGone) continue;
      return Failure(published);
    }
    return ErrnoFailure(path_, EEXIST);
  }

 private:
  static constexpr DWORD kTemporaryGone = ERROR_UNABLE_TO_MOVE_REPLACEMENT;

  std::optional<FileFailure> InspectTarget() {
    UniqueHandle target(OpenForInspection(path_, FILE_READ_ATTRIBUTES));
    if (!target.Valid()) {
      const DWORD error = GetLastError();
      if (error == ERROR_FILE_NOT_FOUND) return std::nullopt;
      return SystemFailure(path_, error);
    }
    if (auto refusal = RegularFileCheck(path_, target.Get())) return refusal;
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileInformationByHandle(target.Get(), &information) == 0)
      return SystemFailure(path_, GetLastError());
    replacedAttributes_ = information.dwFileAttributes;
    return std::nullopt;
  }

  // Opened without sharing the right to delete: while a save holds its hidden file, no other save
  // can remove it.
  bool WriteTemporary(DWORD& error) {
    UniqueHandle file(CreateFileW(temporary_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED, nullptr));
    if (!file.Valid()) {
      error = GetLastError();
      return false;
    }
    if (!WriteAll(file.Get(), bytes_, error) || FlushFileBuffers(file.Get()) == 0) {
      if (error == 0) error = GetLastError();
      file.Close();
      DeleteFileW(temporary_.c_str());
      return false;
    }
    return true;
  }

  // Swaps the hidden file in; ERROR_SUCCESS or why not.
  DWORD Publish() {
    if (replacedAttributes_) {
      // The replaced file's attributes, rights and creation time carry over to the new one.
      if (ReplaceFileW(path_.c_str(), temporary_.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                       nullptr) != 0) {
        SetFileAttributesW(path_.c_str(),
                           *replacedAttributes_ == 0 ? FILE_ATTRIBUTE_NORMAL : *replacedAttributes_);
        return ERROR_SUCCESS;
      }
      const DWORD error = GetLastError();
      if (error == ERROR_FILE_NOT_FOUND && GetFileAttributesW(temporary_.c_str()) == INVALID_FILE_ATTRIBUTES)
        return kTemporaryGone;
      // The file was removed meanwhile: the save makes it anew.
      if (error != ERROR_FILE_NOT_FOUND) return error;
    }
    if (MoveFileExW(temporary_.c_str(), path_.c_str(), MOVEFILE_WRITE_THROUGH) == 0) {
      const DWORD error = GetLastError();
      if (error == ERROR_FILE_NOT_FOUND) return kTemporaryGone;
      return error;
    }
    SetFileAttributesW(path_.c_str(), FILE_ATTRIBUTE_NORMAL);
    return ERROR_SUCCESS;
  }

  // ReplaceFile says only that the old file could not be removed; opening it as the swap would
  // tells why (read-only, or held open by another program).
  FileFailure Failure(DWORD error) const {
    if (error == ERROR_UNABLE_TO_REMOVE_REPLACED || error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
      if (replacedAttributes_ && (*replacedAttributes_ & FILE_ATTRIBUTE_READONLY) != 0)
        return SystemFailure(path_, ERROR_ACCESS_DENIED);
      const UniqueHandle probe(OpenForInspection(path_, DELETE | GENERIC_WRITE));
      if (!probe.Valid()) return SystemFailure(path_, GetLastError());
    }
    return SystemFailure(path_, error);
  }

  // The hidden files of earlier saves of this name that were killed half-way; a save still going
  // holds its file without sharing deletion, so deleting it fails and it stays.
  void RemoveAbandonedTemporaries() const {
    std::error_code error;
    for (fs::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
      const fs::path candidate = entry->path();
      if (IsTemporaryNameFor(PathText(candidate.filename()), name_, kNameMax)) DeleteFileW(candidate.c_str());
    }
  }

  const fs::path& path_;
  std::span<const std::uint8_t> bytes_;
  fs::path folder_;
  std::string name_;
  fs::path temporary_;
  std::optional<DWORD> replacedAttributes_;
};

// Why `file`, just opened for reading, is no file to read; no value when it is one.
std::optional<FileFailure> OpeningFailure(const fs::path& path, const UniqueHandle& file) {
  if (!file.Valid()) return SystemFailure(path, GetLastError());
  return RegularFileCheck(path, file.Get());
}

FileReadResult ReadUpTo(const fs::path& path, HANDLE file, std::size_t count) {
  FileReadResult::Bytes bytes(count);
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - filled, 1U << 30));
    DWORD got = 0;
    if (ReadFile(file, bytes.data() + filled, chunk, &got, nullptr) == 0)
      return SystemFailure(path, GetLastError());
    if (got == 0) break;
    filled += got;
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace

FileReadResult ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxSize) {
  const UniqueHandle file(OpenForInspection(path, GENERIC_READ));
  if (auto failure = OpeningFailure(path, file)) return *std::move(failure);
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file.Get(), &size) == 0) return SystemFailure(path, GetLastError());
  const auto found = static_cast<std::uintmax_t>(size.QuadPart);
  if (found > maxSize) {
    return FileFailure{
        path, std::to_string(found) + " bytes, more than the " + std::to_string(maxSize) + " allowed", found};
  }
  return ReadUpTo(path, file.Get(), static_cast<std::size_t>(found));
}

FileReadResult ReadFileStart(const std::filesystem::path& path, std::size_t count) {
  const UniqueHandle file(OpenForInspection(path, GENERIC_READ));
  if (auto failure = OpeningFailure(path, file)) return *std::move(failure);
  return ReadUpTo(path, file.Get(), count);
}

FileWriteResult WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  return AtomicSave(path, bytes).Run();
}

// Windows has no anonymous files: every save goes through a named one.
FileWriteResult WriteFileAtomicallyThroughNamedFile(const std::filesystem::path& path,
                                                    std::span<const std::uint8_t> bytes) {
  return AtomicSave(path, bytes).Run();
}

std::optional<std::string> FileCreationRefusal(const std::filesystem::path& folder) {
  const fs::path probe = folder / PathFromText(".hvt7300-probe-" + NewTemporaryToken(GetCurrentProcessId()));
  const UniqueHandle file(CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  if (!file.Valid()) return SystemFailure(folder, GetLastError()).Reason;
  return std::nullopt;
}

}  // namespace hvt
