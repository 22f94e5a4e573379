#include "tests/support/process.h"

#include <windows.h>

#include <string>
#include <thread>

namespace testing_support {
namespace {

// Closes a handle when it goes out of scope.
class OwnedHandle {
 public:
  explicit OwnedHandle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  ~OwnedHandle() { reset(); }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;

  HANDLE get() const { return handle_; }
  HANDLE* put() {
    reset();
    return &handle_;
  }
  // Both values stand for no handle: CreateFileW reports failure with INVALID_HANDLE_VALUE, while
  // other calls use null.
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  void reset() {
    if (valid()) {
      CloseHandle(handle_);
    }
    handle_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE handle_;
};

HANDLE open_for_child(const std::filesystem::path& file, DWORD access) {
  SECURITY_ATTRIBUTES inherited = {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(file.wstring().c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

ChildResult run_child(const std::filesystem::path& program, const std::filesystem::path& dir,
                      const std::filesystem::path& input, int seconds,
                      const std::vector<std::string>& arguments) {
  ChildResult result;
  OwnedHandle in(open_for_child(input, GENERIC_READ));
  OwnedHandle nowhere(open_for_child("NUL", GENERIC_WRITE));
  OwnedHandle read_end(nullptr);
  OwnedHandle write_end(nullptr);
  SECURITY_ATTRIBUTES inherited = {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  if (!in.valid() || CreatePipe(read_end.put(), write_end.put(), &inherited, 0) == 0) {
    result.failure = "cannot open the input file or make a pipe";
    return result;
  }
  // Only the child's ends are inherited: the reading end stays here, so the
  // pipe closes when the child has gone.
  SetHandleInformation(read_end.get(), HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.get();
  startup.hStdOutput = write_end.get();
  startup.hStdError = nowhere.valid() ? nowhere.get() : write_end.get();
  // The tests' arguments hold no blank or quote, so each is written as it is.
  std::wstring command = L"\"" + program.wstring() + L"\"";
  for (const std::string& argument : arguments) {
    command += L" " + std::filesystem::path(argument).wstring();
  }
  // Under load wine now and then fails to start a program (error 1359, an
  // internal error), as cmake/run_under_wine sees it do: a start that
  // failed is made once more, so only a program that cannot start twice in
  // a row fails.
  PROCESS_INFORMATION started = {};
  std::string errors;
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (CreateProcessW(program.wstring().c_str(), command.data(), nullptr, nullptr, TRUE, 0,
                       nullptr, dir.wstring().c_str(), &startup, &started) != 0) {
      break;
    }
    errors += (errors.empty() ? "CreateProcess failed with error " : ", then ") +
              std::to_string(GetLastError());
  }
  if (started.hProcess == nullptr) {
    result.failure = errors;
    return result;
  }
  OwnedHandle process(started.hProcess);
  OwnedHandle thread(started.hThread);
  write_end.reset();
  in.reset();
  nowhere.reset();

  std::thread reader([&result, pipe = read_end.get()] {
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) != 0 && got > 0) {
      result.output.append(buffer, got);
    }
  });
  if (WaitForSingleObject(process.get(), static_cast<DWORD>(seconds) * 1000) == WAIT_TIMEOUT) {
    TerminateProcess(process.get(), 137);
    WaitForSingleObject(process.get(), INFINITE);
    result.timed_out = true;
  }
  reader.join();
  DWORD code = 0;
  GetExitCodeProcess(process.get(), &code);
  result.status = static_cast<int>(code);
  return result;
}

}  // namespace testing_support
