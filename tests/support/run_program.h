#pragma once

// Programs run by the tests as child processes: standard input a pipe that the test
// feeds, standard output and standard error kept in files (not pipes, so that a child
// never waits for the test to read them). A child ends with the test, even when the
// test dies.

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// Polls until ready() holds or timeoutSeconds pass; says which.
bool waitUntil(const std::function<bool()>& ready, double timeoutSeconds);

// For a process just forked: it is killed when the test process ends.
void endWithParent();

// Sends the signal to the process (again every second) and reaps it, waiting at most
// timeoutSeconds; one that has not ended by then is killed (SIGKILL), and the test
// fails, naming what.
// The process's wait status, or -1 when even SIGKILL did not end it in time.
int endProcess(pid_t pid, int signal, const char* what, double timeoutSeconds = 20);

class ChildProcess {
 public:
  // Runs argv (argv[0] a path, or a name looked up on PATH) with DISPLAY set to display,
  // or unset when display is empty, in folder when one is given.
  ChildProcess(const std::vector<std::string>& argv, const std::string& display,
               const std::string& folder = "");
  ~ChildProcess();  // ends a child that still runs (SIGTERM) and removes its files
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return started_; }
  // Writes input to the child's standard input at once: the pipe holds far more than
  // any polygon's text, so this never waits for the reader. Says whether all of it went.
  bool feed(const std::string& input);
  void endInput();  // closes the child's standard input

  bool running();
  // Waits for the child to end: its exit status, 128 + the signal that killed it, or -1
  // when it has not ended after timeoutSeconds (or never started).
  int waitForExit(double timeoutSeconds);
  // Sends the signal and waits until the child has ended (see endProcess).
  void end(int signal);

  std::string output() const;         // everything it wrote to standard output so far
  std::string errorOutput() const;    // and to standard error
  pid_t pid() const { return pid_; }  // -1 once it has ended

 private:
  bool started_ = false;
  pid_t pid_ = -1;
  int status_ = -1;
  int input_ = -1;
  std::string outputPath_, errorPath_;
};

// Runs a program to its end without a display: for the command line and the console
// phase, where no window is wanted.
struct ProgramRun {
  int status = -1;  // the exit status; 128 + the signal when killed; -1 when it never ended
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs argv (argv[0] a path) with DISPLAY unset, input on standard input. When
// endInput is false, standard input stays open and empty until the program ends, so a
// program that reads it waits, and times out. Waits at most timeoutSeconds.
ProgramRun runProgram(const std::vector<std::string>& argv, const std::string& input,
                      bool endInput = true, double timeoutSeconds = 60);
