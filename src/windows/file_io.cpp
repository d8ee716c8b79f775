#include "platform/file_io.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cwctype>
#include <iterator>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>

#include "platform/temporary_name.h"

namespace hvt {

namespace {

namespace fs = std::filesystem;

constexpr int kMostNameTries = 8;
constexpr int kMostRenameTries = 50;
constexpr DWORD kRenameRetryMilliseconds = 2;
// Names on Windows' file systems are at most 255 UTF-16 units, never fewer than 255 UTF-8 bytes.
constexpr std::size_t kNameMax = 255;

class UniqueHandle {
 public:
  explicit UniqueHandle(HANDLE handle) : handle_(handle) {}
  ~UniqueHandle() { Close(); }
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  UniqueHandle& operator=(UniqueHandle&&) = delete;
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
  if (error == ERROR_BAD_FILE_TYPE) return {path, std::string(kNotARegularFile), {}, 0};
  if (const int mapped = ErrnoOf(error)) return {path, std::generic_category().message(mapped), {}, mapped};
  return {path, SystemText(error), {}, 0};
}

FileFailure ErrnoFailure(const fs::path& path, int error) {
  return {path, std::generic_category().message(error), {}, error};
}

// Names Windows gives its devices in every folder, whatever the extension: "NUL", "com1.dat".
bool IsDeviceName(const fs::path& name) {
  static constexpr std::wstring_view kDevices[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
  std::wstring stem = name.native().substr(0, name.native().find(L'.'));
  while (!stem.empty() && stem.back() == L' ') stem.pop_back();
  for (wchar_t& c : stem) c = static_cast<wchar_t>(towupper(c));
  if (std::find(std::begin(kDevices), std::end(kDevices), stem) != std::end(kDevices)) return true;
  return stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT")) && stem[3] >= L'1' &&
         stem[3] <= L'9';
}

// Windows drops a name's closing dots and spaces, so such a save would write another file.
bool EndsInDotOrSpace(const fs::path& name) {
  const std::wstring& text = name.native();
  return !text.empty() && (text.back() == L'.' || text.back() == L' ') && text != L"." && text != L"..";
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens what the path names without reading it; folders open too, so they can be told apart. A
// device is never opened.
HANDLE OpenForInspection(const fs::path& path, DWORD access) {
  if (IsDeviceName(path.filename())) {
    SetLastError(ERROR_BAD_FILE_TYPE);
    return INVALID_HANDLE_VALUE;
  }
  return CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                     nullptr);
}

// The attributes of a regular file, or why it is none. Devices (NUL, CON, COM1) and pipes are no
// files; a file on a disk always tells its attributes.
std::variant<DWORD, FileFailure> RegularFileAttributes(const fs::path& path, HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileType(handle) != FILE_TYPE_DISK || GetFileInformationByHandle(handle, &information) == 0)
    return FileFailure{path, std::string(kNotARegularFile), {}};
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return ErrnoFailure(path, EISDIR);
  return information.dwFileAttributes;
}

std::optional<FileFailure> RegularFileCheck(const fs::path& path, HANDLE handle) {
  auto attributes = RegularFileAttributes(path, handle);
  if (auto* failure = std::get_if<FileFailure>(&attributes)) return std::move(*failure);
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
    if (name.native().size() > kNameMax) return ErrnoFailure(path_, ENAMETOOLONG);
    folder_ = path_.has_parent_path() ? path_.parent_path() : fs::path(L".");
    name_ = PathText(name);

    if (auto refusal = InspectTarget()) return *std::move(refusal);
    RemoveAbandonedTemporaries();

    for (int tries = 0; tries < kMostNameTries; ++tries) {
      temporary_ =
          folder_ / PathFromText(TemporaryNameFor(name_, NewTemporaryToken(GetCurrentProcessId()), kNameMax));
      DWORD error = 0;
      UniqueHandle file = WriteTemporary(error);
      if (!file.Valid()) {
        if (error == ERROR_FILE_EXISTS) continue;
        return SystemFailure(path_, error);
      }
      const DWORD published = Publish();
      if (published == ERROR_SUCCESS) return {};
      DeleteFileW(temporary_.c_str());
      return Failure(published);
    }
    return ErrnoFailure(path_, EEXIST);
  }

 private:
  std::optional<FileFailure> InspectTarget() {
    UniqueHandle target(OpenForInspection(path_, FILE_READ_ATTRIBUTES));
    if (!target.Valid()) {
      const DWORD error = GetLastError();
      if (error == ERROR_FILE_NOT_FOUND) return std::nullopt;
      return SystemFailure(path_, error);
    }
    auto attributes = RegularFileAttributes(path_, target.Get());
    if (auto* failure = std::get_if<FileFailure>(&attributes)) return std::move(*failure);
    replacedAttributes_ = std::get<DWORD>(attributes);
    // Windows keeps its users from replacing a read-only file, and so does a save.
    if ((*replacedAttributes_ & FILE_ATTRIBUTE_READONLY) != 0) return ErrnoFailure(path_, EACCES);
    return std::nullopt;
  }

  // The hidden file stays open until it is renamed, and every save opens the hidden files it would
  // remove without sharing the right to write: so no save ever takes one still going for
  // abandoned. Deleting and renaming are shared, for this save's own rename.
  UniqueHandle WriteTemporary(DWORD& error) const {
    UniqueHandle file(CreateFileW(temporary_.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                  nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED, nullptr));
    if (!file.Valid()) {
      error = GetLastError();
      return file;
    }
    if (!WriteAll(file.Get(), bytes_, error) || FlushFileBuffers(file.Get()) == 0) {
      if (error == 0) error = GetLastError();
      DeleteFileW(temporary_.c_str());
      file.Close();
    }
    return file;
  }

  // Swaps the hidden file in by renaming it over the file, which NTFS does in one step, with the
  // replaced file's attributes (hidden, archive). ERROR_SUCCESS or why not.
  DWORD Publish() const {
    const DWORD attributes =
        replacedAttributes_ && *replacedAttributes_ != 0 ? *replacedAttributes_ : FILE_ATTRIBUTE_NORMAL;
    if (SetFileAttributesW(temporary_.c_str(), attributes) == 0) return GetLastError();
    // While another save renames over the same file, Windows refuses for a moment; a program that
    // holds the file open keeps refusing, and is told after the last try.
    DWORD error = ERROR_SUCCESS;
    for (int tries = 0; tries < kMostRenameTries; ++tries) {
      if (MoveFileExW(temporary_.c_str(), path_.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0)
        return ERROR_SUCCESS;
      error = GetLastError();
      if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) break;
      Sleep(kRenameRetryMilliseconds);
    }
    return error;
  }

  // Renaming over a file another program holds open is refused as access denied; opening the
  // file as the rename does tells the real reason.
  FileFailure Failure(DWORD error) const {
    if (error == ERROR_ACCESS_DENIED && replacedAttributes_) {
      const UniqueHandle probe(OpenForInspection(path_, DELETE));
      if (!probe.Valid()) return SystemFailure(path_, GetLastError());
    }
    return SystemFailure(path_, error);
  }

  // Removes the hidden files of earlier saves of this name that were killed half-way.
  void RemoveAbandonedTemporaries() const {
    std::error_code error;
    for (fs::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
      const fs::path candidate = entry->path();
      if (!IsTemporaryNameFor(PathText(candidate.filename()), name_, kNameMax)) continue;
      // Removed as the handle closes; opening fails while a save still going holds the file.
      const UniqueHandle abandoned(CreateFileW(candidate.c_str(), DELETE, FILE_SHARE_DELETE, nullptr,
                                               OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr));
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
