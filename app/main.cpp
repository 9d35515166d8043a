#include "app/console_phase.h"
#include "viewer/window.h"

int main(int argc, char** argv) {
  runConsolePhase();
  startViewer(argc, argv);
  return 0;
}
