#include "run_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// A file for one of the child's output streams: a file, not a pipe, so that the child
// never waits for this process to read.
struct TempFile {
  std::string path;
  int fd;
  TempFile() {
    char name[] = "/tmp/triangulate-run-XXXXXX";
    fd = mkstemp(name);
    path = name;
  }
  ~TempFile() {
    if (fd >= 0) {
      close(fd);
    }
    unlink(path.c_str());
  }
  std::string text() const {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
};

}  // namespace

ProgramRun runProgram(const std::vector<std::string>& argv, const std::string& input, bool endInput,
                      double timeoutSeconds) {
  ProgramRun run;
  TempFile out, err;
  int in[2];
  if (out.fd < 0 || err.fd < 0 || pipe(in) != 0) {
    return run;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // ends with the test, even when the test dies
    close(in[1]);
    dup2(in[0], STDIN_FILENO);
    dup2(out.fd, STDOUT_FILENO);
    dup2(err.fd, STDERR_FILENO);
    unsetenv("DISPLAY");
    std::vector<char*> args;
    for (const std::string& word : argv) {
      args.push_back(const_cast<char*>(word.c_str()));
    }
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  close(in[0]);
  signal(SIGPIPE, SIG_IGN);  // a program that ends before reading must not end the test
  // The pipe holds far more than any polygon's text, so this never waits for the reader;
  // a program that ends before reading it all is judged by what it wrote.
  [[maybe_unused]] const ssize_t written = write(in[1], input.data(), input.size());
  if (endInput) {
    close(in[1]);
  }
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) != pid) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      status = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!endInput) {
    close(in[1]);
  }
  if (status != -1) {
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  run.out = out.text();
  run.err = err.text();
  return run;
}
