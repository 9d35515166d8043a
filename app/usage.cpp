#include "app/usage.h"

#ifndef TRIANGULATE_VERSION
#error "TRIANGULATE_VERSION comes from the project version in CMake"
#endif

namespace {

const char* const ABOUT =
    "Upotreba: triangulate [-h | --help | --version] [opcije za freeglut]\n"
    "\n"
    "Cita mnogokut sa standardnog ulaza, slaze njegova temena u mnogokut zvjezdast oko\n"
    "najlijevijeg temena i triangulira ga rezanjem usiju. Dok trazi usi, ispisuje indeks\n"
    "svakog temena koje preskoci. Zatim otvara prozor 1024 x 700 s obrubom (crno) i\n"
    "dijagonalama (zuto); program zavrsava kad se prozor zatvori.\n"
    "\n"
    "Ulaz: broj temena (3 do 100), zatim x i y koordinata svakog temena, odvojeni\n"
    "razmacima ili novim redovima. Decimalni separator je tocka: 2.5, ne 2,5.\n"
    "Primjer (peterokut):  5  4 4  2 1  0 4  4 0  0 0\n"
    "Sto u ulazu ne valja, program kaze na standardnom izlazu za greske.\n"
    "\n"
    "Opcije:\n"
    "  -h, --help   ova pomoc\n"
    "  --version    verzija programa\n"
    "Ostale argumente dobiva freeglut (na primjer -display :1).\n";

}  // namespace

// The window's bindings: the mouse, the viewer keys, the replay keys.
const BindingLine BINDING_LINES[] = {
    {"lijevi gumb", "pomakni sliku"},
    {"srednji gumb", "okreni pogled oko osi gledanja"},
    {"desni gumb, lijevi sa srednjim", "dolje udalji, gore priblizi"},
    {"h, ?, F1", "pomoc u prozoru"},
    {"l", "oznake: indeks u tablici (upisani broj.)"},
    {"r", "pocetni pogled"},
    {"f", "pogled prilagoden mnogokutu"},
    {"k", "jaki kontrast"},
    {"p", "spremi sliku (triangulate-N.png)"},
    {"Esc, q", "izlaz"},
    {"razmak, desna strelica", "korak naprijed"},
    {"Backspace, lijeva strelica", "korak natrag"},
    {"Home", "prvi korak"},
    {"End", "gotova slika"},
};
const int BINDING_LINE_COUNT = sizeof BINDING_LINES / sizeof BINDING_LINES[0];

void printUsage(std::FILE* out) {
  std::fputs(ABOUT, out);
  std::fputs("\nMis i tipke u prozoru:\n", out);
  for (int i = 0; i < BINDING_LINE_COUNT; ++i) {
    std::fprintf(out, "  %-32s %s\n", BINDING_LINES[i].keys, BINDING_LINES[i].meaning);
  }
}

void printVersion(std::FILE* out) {
  std::fprintf(out, "triangulate %s\n", TRIANGULATE_VERSION);
}
