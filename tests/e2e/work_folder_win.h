// A fresh, empty working folder for one run of a program under test, removed
// with everything in it when the test is done.
#pragma once

#include <string>
#include <vector>

namespace e2e {

class WorkFolder {
 public:
  // Creates a new folder under the system's temporary folder.
  // Throws std::runtime_error when it cannot.
  WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  ~WorkFolder();

  [[nodiscard]] const std::wstring& path() const { return path_; }
  // The names of the folder's entries, sorted, without "." and "..".
  [[nodiscard]] std::vector<std::wstring> entries() const;
  // The bytes of file name in the folder; throws when it cannot be read.
  [[nodiscard]] std::string read(const std::wstring& name) const;
  // Creates or replaces file name in the folder; throws when it cannot.
  void write(const std::wstring& name, const std::string& bytes) const;

 private:
  std::wstring path_;
};

// The names of the entries of folder, sorted, without "." and "..", hidden ones included.
[[nodiscard]] std::vector<std::wstring> folderEntries(const std::wstring& folder);
// Deletes everything inside folder, the folder itself staying; throws when an entry stays.
void emptyFolder(const std::wstring& folder);

}  // namespace e2e
