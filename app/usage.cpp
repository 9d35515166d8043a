/*
 * Prints the help and version texts to a stream the caller chooses. The help is a fixed text
 * followed by the bindings from helpLines(), so a changed binding needs no edit here. Write errors
 * are not looked at; main flushes and checks the stream afterwards.
 */
#include "app/usage.h"

#include "viewer/input/help_lines.h"

#ifndef TRIANGULATE_VERSION
#error "TRIANGULATE_VERSION comes from the project version in CMake"
#endif

namespace {

// The vertex limits and the window size are written out by hand, so they must be edited when those
// change.
const char* const ABOUT =
    "Upotreba: triangulate [-h | --help | --version] [--handout DATOTEKA] [opcije za freeglut]\n"
    "\n"
    "Cita mnogokut sa standardnog ulaza, slaze njegova temena u mnogokut zvjezdast oko\n"
    "krajnjeg lijevog temena i triangulira ga rezanjem usiju. Dok trazi usi, ispisuje\n"
    "indeks svakog temena koje preskoci. Zatim otvara prozor 1024 x 700 s crnim obrisom\n"
    "i zutim dijagonalama; program zavrsava kad se prozor zatvori.\n"
    "\n"
    "Ulaz: broj temena (3 do 100), zatim x i y koordinata svakog temena, odvojeni\n"
    "razmacima ili novim redovima. Decimalni separator je tocka: 2.5, ne 2,5.\n"
    "Primjer (peterokut):  5  4 4  2 1  0 4  4 0  0 0\n"
    "Sto u ulazu ne valja, program kaze na standardnom izlazu za greske.\n"
    "\n"
    "Opcije:\n"
    "  -h, --help   ova pomoc\n"
    "  --version    verzija programa\n"
    "  --handout DATOTEKA.pdf\n"
    "               nakon upisa ne otvara prozor nego sprema sve korake algoritma u PDF\n"
    "               (A4 polozeno, korak po stranici, prva stranica: mnogokut, tekst konzole\n"
    "               i tablica koraka); DATOTEKA.svg sprema prvu sliku kao SVG\n"
    "Ostale argumente dobiva freeglut (na primjer -display :1).\n";

}  // namespace

void printUsage(std::FILE* out) {
  std::fputs(ABOUT, out);
  std::fputs("\nMis i tipke u prozoru:\n", out);
  for (const HelpLine& line : helpLines()) {
    // Pads the keys to 32 bytes; a longer entry is not cut but pushes its meaning to the right.
    std::fprintf(out, "  %-32s %s\n", line.keys, line.meaning);
  }
}

void printVersion(std::FILE* out) {
  std::fprintf(out, "triangulate %s\n", TRIANGULATE_VERSION);
}
