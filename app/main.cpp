#include "app/console_phase.h"

int main() {
  runConsolePhase();
  return 0;
}
