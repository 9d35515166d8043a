/*
 * Runs programs as forked children, with a pipe for standard input and temporary files for the
 * output, and collects their exit statuses by polling. A child is reaped either when a poll finds
 * it ended or after a signal, and its process id is then dropped, so that a later call cannot
 * signal an unrelated process that got the same number. The output files last as long as the
 * ChildProcess, so they must be read before it is destroyed.
 */
#include "run_program.h"

#include "tests/support/file_text.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

// The condition is tried before the clock is read, so it is checked at least once even with a
// timeout of zero.
bool waitUntil(const std::function<bool()>& ready, double timeoutSeconds) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (!ready()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

void endWithParent() {
  // The setting is not inherited through fork but survives an ordinary exec, so the child itself
  // must make this call before execvp.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
}

int endProcess(pid_t pid, int signal, const char* what, double timeoutSeconds) {
  int status = -1;
  // With WNOHANG, waitpid gives 0 while the process still runs; only its own id means that status
  // has been filled in.
  const auto reaped = [&] { return waitpid(pid, &status, WNOHANG) == pid; };
  // Sent again every second: a server that handles the signal can take it just before
  // it goes to sleep and sleep on (Xvfb, rarely, under load); the next one wakes it.
  for (double waited = 0; waited < timeoutSeconds; waited += 1) {
    kill(pid, signal);
    // A timeout of 2.5 gives three signals, with waits of 1, 1 and 0.5 seconds.
    if (waitUntil(reaped, std::min(1.0, timeoutSeconds - waited))) {
      return status;
    }
  }
  ADD_FAILURE() << what << " (process " << pid << ") did not end within " << timeoutSeconds
                << " s of signal " << signal << "; killed";
  kill(pid, SIGKILL);
  return waitUntil(reaped, 10) ? status : -1;
}

namespace {

// A new empty file for one of the child's streams; its descriptor, or -1.
int makeFile(const char* pattern, std::string& path) {
  // mkstemp writes the chosen name over the X's, so it needs a writable copy of the pattern.
  std::string name = pattern;
  const int fd = mkstemp(name.data());
  path = fd >= 0 ? name : "";
  return fd;
}

// An exit with 3 gives 3; a death by SIGKILL (9) gives 137.
int decodeStatus(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& display,
                           const std::string& folder) {
  const int outFd = makeFile("/tmp/triangulate-out-XXXXXX", outputPath_);
  const int errFd = makeFile("/tmp/triangulate-err-XXXXXX", errorPath_);
  int in[2] = {-1, -1};
  if (outFd >= 0 && errFd >= 0 && pipe(in) == 0) {
    pid_ = fork();
    if (pid_ == 0) {
      endWithParent();
      // With its own copy of the write end open, the child would never see the end of its input.
      close(in[1]);
      dup2(in[0], STDIN_FILENO);
      dup2(outFd, STDOUT_FILENO);
      dup2(errFd, STDERR_FILENO);
      // The test ignores SIGPIPE (below); the program gets it as a user's shell gives it.
      signal(SIGPIPE, SIG_DFL);
      if (!folder.empty() && chdir(folder.c_str()) != 0) {
        _exit(126);
      }
      if (display.empty()) {
        unsetenv("DISPLAY");
      } else {
        setenv("DISPLAY", display.c_str(), 1);
      }
      std::vector<char*> args;
      for (const std::string& word : argv) {
        args.push_back(const_cast<char*>(word.c_str()));
      }
      args.push_back(nullptr);
      execvp(args[0], args.data());
      // Reached only when execvp fails. The fork did succeed, so started() is true and the failure
      // shows as exit status 127; _exit skips the exit handlers and buffered output copied from
      // the test.
      _exit(127);
    }
    close(in[0]);
    started_ = pid_ > 0;
    if (started_) {
      input_ = in[1];
    } else {
      close(in[1]);
    }
  }
  for (const int fd : {outFd, errFd}) {
    if (fd >= 0) {
      close(fd);
    }
  }
  signal(SIGPIPE, SIG_IGN);  // a child that ends before reading must not end the test
}

ChildProcess::~ChildProcess() {
  if (running()) {
    end(SIGTERM);
  }
  endInput();
  for (const std::string& path : {outputPath_, errorPath_}) {
    if (!path.empty()) {
      unlink(path.c_str());
    }
  }
}

bool ChildProcess::feed(const std::string& input) {
  return input_ >= 0 &&
         write(input_, input.data(), input.size()) == static_cast<ssize_t>(input.size());
}

void ChildProcess::endInput() {
  if (input_ >= 0) {
    close(input_);
    input_ = -1;
  }
}

// Also reaps: the call that finds the child ended stores its status, which waitForExit returns.
bool ChildProcess::running() {
  if (pid_ <= 0) {
    return false;
  }
  int status;
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    status_ = decodeStatus(status);
    pid_ = -1;
    return false;
  }
  return true;
}

int ChildProcess::waitForExit(double timeoutSeconds) {
  return waitUntil([&] { return !running(); }, timeoutSeconds) ? status_ : -1;
}

void ChildProcess::end(int signal) {
  if (pid_ <= 0) {
    return;
  }
  const int status = endProcess(pid_, signal, "the program");
  if (status != -1) {
    status_ = decodeStatus(status);
  }
  pid_ = -1;
}

std::string ChildProcess::output() const {
  return fileText(outputPath_);
}

std::string ChildProcess::errorOutput() const {
  return fileText(errorPath_);
}

ProgramRun runProgram(const std::vector<std::string>& argv, const std::string& input, bool endInput,
                      double timeoutSeconds) {
  ProgramRun run;
  ChildProcess child(argv, "");
  if (!child.started()) {
    return run;
  }
  // A program that ends before reading all of its input is judged by what it wrote.
  child.feed(input);
  if (endInput) {
    child.endInput();
  }
  run.status = child.waitForExit(timeoutSeconds);
  // run.status stays -1 after the kill, which tells a timeout from a program that a signal ended
  // by itself.
  if (run.status == -1) {
    child.end(SIGKILL);
  }
  child.endInput();
  run.out = child.output();
  run.err = child.errorOutput();
  return run;
}
