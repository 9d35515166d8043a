// What the program says on standard error about its input: one line for each thing
// that went wrong, at most one for a read failure that every later read repeats, and
// nothing at all for a correct input. The console text stays what it was without the
// messages, byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "polygon/ear_clipping.h"
#include "tests/support/console_run.h"
#include "tests/support/examples.h"

namespace {

const std::string P = "triangulate: ";
const std::string EMPTY_WINDOW = "; broj temena je 0 i prozor ce biti prazan\n";
const std::string NO_EAR_AFTER =
    "nijedno od preostalih temena nije uho: triangulacija staje nakon ";
const std::string NO_EAR_CAUSE =
    " trokuta (obicno zbog ponovljenih tocaka ili tocaka na jednom pravcu)\n";
const std::string POINT = "; decimalni separator je tocka (2.5)";
const std::string CUT = ", a prethodna vrijednost procitana je samo do zareza";
const std::string STUCK = "; ona i sve kasnije koordinate ostaju 0\n";
const std::string MOVES_ON = "; ona ostaje 0, a citanje se nastavlja od toga znaka\n";
const std::string SPACE = "; x i y odvoji razmakom";
const std::string LEFT_OUT = ": teme nema mjesta u ravnini i slika ce ga izostaviti";
const std::string EMPTY_VIEW =
    "; kamera se ne moze postaviti, pa ce prozor biti prazan (tipka f prikazuje ostala temena)";

const std::string BEYOND_INT =
    " izlazi iz raspona broja temena (od -2147483648 do 2147483647): "
    "cita se kao ";
const std::string GOES_ON = " i s tim se nastavlja\n";

const std::string BYTE_ORDER_MARK =
    ": citanje je stalo ispred oznake redoslijeda bajtova (BOM, '\\xef\\xbb\\xbf'); spremi "
    "ulaz kao UTF-8 bez nje";

// Standard input a folder: a read error, not the end of the input.
TEST(InputMessages, AnInputThatCannotBeReadSaysWhy) {
  resetState();
  std::FILE* folder = std::fopen("/", "r");
  ASSERT_NE(folder, nullptr);
  Trace out, err;
  runConsolePhase(folder, out.file(), err.file());
  std::fclose(folder);
  EXPECT_EQ(out.text(), prompts(0));
  EXPECT_EQ(err.text(), P +
                            "ulaz se ne moze citati prije broja temena (ulaz je mapa, a ne "
                            "datoteka)" +
                            EMPTY_WINDOW);
}

TEST(InputMessages, Table) {
  struct Case {
    const char* name;
    std::string input;
    std::string console;   // standard output, exactly as without the messages
    std::string messages;  // standard error
  };
  const Case cases[] = {
      // Correct input says nothing.
      {"the typical session", PENTAGON_INPUT, prompts(5) + "0\n", ""},
      {"CRLF, tabs, signs, exponents, hex", "4\r\n-0\t+0\r\n2e0 0x0\r\n.2e1 2.\r\n0 2\r\n",
       prompts(4), ""},
      {"count 3: one triangle, no pass", "3\n0 0\n0 1\n1 0\n", prompts(3), ""},
      {"count 100: the whole table", "100\n" + parabola(100), prompts(100), ""},
      {"subnormal coordinates are finite (but have no ear)",
       "4\n0 0\n1e-40 0\n1e-40 1e-40\n0 1e-40\n", prompts(4) + indices(0, 3),
       P + NO_EAR_AFTER + "0" + NO_EAR_CAUSE},

      // The count.
      {"empty input", "", prompts(0), P + "ulaz je zavrsio prije broja temena" + EMPTY_WINDOW},
      {"only white space", " \n\t \r\n", prompts(0),
       P + "ulaz je zavrsio prije broja temena" + EMPTY_WINDOW},
      {"count is a word", "pet\n", prompts(0),
       P + "broj temena nije cijeli broj: citanje je stalo ispred znaka 'p'" + EMPTY_WINDOW},
      {"count with a decimal comma", ",5\n", prompts(0),
       P + "broj temena nije cijeli broj: citanje je stalo ispred znaka ','" + POINT +
           EMPTY_WINDOW},
      // The sign is taken with the failed read: the message shows what comes after it.
      {"count is a lone minus", "-\n5\n", prompts(0),
       P + "broj temena nije cijeli broj: citanje je stalo ispred znaka '\\n'" + EMPTY_WINDOW},
      {"count is a lone minus, then CRLF", "-\r\n5\r\n", prompts(0),
       P + "broj temena nije cijeli broj: citanje je stalo ispred znaka '\\r'" + EMPTY_WINDOW},
      {"count is a lone minus, then a tab", "-\t5\n", prompts(0),
       P + "broj temena nije cijeli broj: citanje je stalo ispred znaka '\\t'" + EMPTY_WINDOW},
      {"count is a minus at the end of the input", "-", prompts(0),
       P + "broj temena nije cijeli broj i ulaz je tu zavrsio" + EMPTY_WINDOW},
      {"count beyond the ASCII letters", "\xc4\x8d\n", prompts(0),
       P + "broj temena nije cijeli broj: citanje je stalo ispred znaka '\\xc4'" + EMPTY_WINDOW},
      // A UTF-8 byte-order mark, as some editors save a file, named as one.
      {"a byte-order mark before the count",
       "\xef\xbb\xbf"
       "3\n0 0\n1 0\n0 1\n",
       prompts(0), P + "broj temena nije cijeli broj" + BYTE_ORDER_MARK + EMPTY_WINDOW},
      {"a byte-order mark before a coordinate",
       "3\n0 0\n\xef\xbb\xbf"
       "1 0\n0 1\n",
       prompts(3), P + "x koordinata 2. temena nije broj" + BYTE_ORDER_MARK + STUCK},
      {"half a byte-order mark is a character",
       "3\n0 0\n\xef\xbb"
       "1 0\n0 1\n",
       prompts(3),
       P + "x koordinata 2. temena nije broj: citanje je stalo ispred znaka '\\xef'" + STUCK},
      {"count 0", "0\n", prompts(0),
       P + "broj temena je 0, manji od 3: nema se sto triangulirati i prozor ce biti prazan\n"},
      {"negative count: no vertices", "-5\n1 1\n", prompts(0),
       P + "broj temena je -5, manji od 3: nema se sto triangulirati i prozor ce biti prazan\n"},
      {"count 1", "1\n5 5\n", prompts(1),
       P + "broj temena je 1, manji od 3: nema se sto triangulirati\n"},
      {"count 2", "2\n3 1\n1 2\n", prompts(2),
       P + "broj temena je 2, manji od 3: nema se sto triangulirati\n"},
      // No later read fails on what these leave behind, so the value itself is told.
      {"a decimal comma in the last coordinate", "3\n0 0\n1 0\n0 0,5\n", prompts(3),
       P + "y koordinata 3. temena procitana je samo do zareza; decimalni separator je tocka "
           "(2.5)\n"},
      {"a count with a point: the rest is the first x", "3.5\n0 0\n1 0\n", prompts(3),
       P +
           "broj temena je cijeli broj: procitan je samo do tocke, kao 3, a ostatak se cita "
           "kao x koordinata 1. temena\n" +
           P + "ulaz je zavrsio prije y koordinate 3. temena; ona ostaje 0\n"},
      {"count 101: only 100 read", "101\n" + parabola(101), prompts(100),
       P + "broj temena 101 veci je od 100: citaju se samo prvih 100 temena\n"},
      // Counts beyond int: the console text is what %d makes of them (the low 32 bits);
      // the message says what was typed and the count read.
      {"count wrapping to INT_MIN", "2147483648\n1 1\n", prompts(0),
       P + "broj temena 2147483648" + BEYOND_INT + "-2147483648" + GOES_ON + P +
           "broj temena je -2147483648, manji od 3: nema se sto triangulirati i prozor ce biti "
           "prazan\n"},
      {"count too long for a long", "9999999999999999999999\n", prompts(0),
       P + "broj temena veci je od 9223372036854775807" + BEYOND_INT + "-1" + GOES_ON + P +
           "broj temena je -1, manji od 3: nema se sto triangulirati i prozor ce biti prazan\n"},
      {"count too low for a long", "-9999999999999999999999\n", prompts(0),
       P + "broj temena manji je od -9223372036854775808" + BEYOND_INT + "0" + GOES_ON + P +
           "broj temena je 0, manji od 3: nema se sto triangulirati i prozor ce biti prazan\n"},
      {"count wrapping to 3", "4294967299\n0 0\n1 0\n0 1\n", prompts(3),
       P + "broj temena 4294967299" + BEYOND_INT + "3" + GOES_ON},
      {"count wrapping to 100", "4294967396\n" + parabola(100), prompts(100),
       P + "broj temena 4294967396" + BEYOND_INT + "100" + GOES_ON},
      {"count wrapping from below to INT_MAX", "-2147483649\n", prompts(100) + indices(0, 99),
       P + "broj temena -2147483649" + BEYOND_INT + "2147483647" + GOES_ON + P +
           "broj temena 2147483647 veci je od 100: citaju se samo prvih 100 temena\n" + P +
           "ulaz je zavrsio prije x koordinate 1. temena" + STUCK + P + NO_EAR_AFTER + "0" +
           NO_EAR_CAUSE},
      {"count wrapping past 100, then the input ends", "99999999999\n",
       prompts(100) + indices(0, 99),
       P + "broj temena 99999999999" + BEYOND_INT + "1215752191" + GOES_ON + P +
           "broj temena 1215752191 veci je od 100: citaju se samo prvih 100 temena\n" + P +
           "ulaz je zavrsio prije x koordinate 1. temena" + STUCK + P + NO_EAR_AFTER + "0" +
           NO_EAR_CAUSE},

      // The coordinates. A read that fails on a character no number starts with leaves
      // it there, so every later read fails on it too: one message.
      // A comma before a digit is a decimal comma (2,5) or separates x from y (2,1).
      {"decimal comma: the value before it is cut there", "3\n2,5 1\n0 0\n1 1\n", prompts(3),
       P + "y koordinata 1. temena nije broj: citanje je stalo ispred znaka ','" + POINT + CUT +
           SPACE + STUCK},
      {"a comma between x and y", "3\n0 0\n2,1\n1 1\n", prompts(3),
       P + "y koordinata 2. temena nije broj: citanje je stalo ispred znaka ','" + POINT + CUT +
           SPACE + STUCK},
      {"a comma and a space between x and y", "3\n0 0\n2, 1\n1 1\n", prompts(3),
       P + "y koordinata 2. temena nije broj: citanje je stalo ispred znaka ','" + POINT + CUT +
           STUCK},
      {"a comma at the end of the input", "3\n0 0\n2,", prompts(3),
       P + "y koordinata 2. temena nije broj: citanje je stalo ispred znaka ','" + POINT + CUT +
           STUCK},
      {"decimal comma in the count", "5,0\n", prompts(5) + indices(0, 4),
       P + "x koordinata 1. temena nije broj: citanje je stalo ispred znaka ','" + POINT + CUT +
           SPACE + STUCK + P + NO_EAR_AFTER + "0" + NO_EAR_CAUSE},
      {"a comma after a space: the value before it is whole", "3\n0 0\n2 ,5\n", prompts(3),
       P + "y koordinata 2. temena nije broj: citanje je stalo ispred znaka ','" + POINT + SPACE +
           STUCK},
      {"a comma after a failed value", "3\n- ,x\n", prompts(3),
       P + "x koordinata 1. temena nije broj: citanje je stalo ispred znaka ' '" + MOVES_ON + P +
           "y koordinata 1. temena nije broj: citanje je stalo ispred znaka ','" + POINT + STUCK},
      {"a letter", "3\n5 6\nx 7\n8 9\n", prompts(3),
       P + "x koordinata 2. temena nije broj: citanje je stalo ispred znaka 'x'" + STUCK},
      {"a NUL byte", std::string("3\n0 0\n\0 1\n1 1\n", 14), prompts(3),
       P + "x koordinata 2. temena nije broj: citanje je stalo ispred znaka '\\x00'" + STUCK},
      {"a letter as the last value", "3\n0 0\n1 0\n0 x\n", prompts(3),
       P + "y koordinata 3. temena nije broj: citanje je stalo ispred znaka 'x'; ona ostaje 0\n"},
      {"input ends inside a vertex", "3\n1 2\n3", prompts(3),
       P + "ulaz je zavrsio prije y koordinate 2. temena" + STUCK},
      {"input ends before the last value", "3\n0 0\n1 0\n0", prompts(3),
       P + "ulaz je zavrsio prije y koordinate 3. temena; ona ostaje 0\n"},
      {"input ends after a sign", "3\n0 0\n-", prompts(3),
       P + "x koordinata 2. temena nije broj i ulaz je tu zavrsio" + STUCK},
      // A failed read that took a sign leaves the reads after it going on, so a later
      // failure is a new one and is told too.
      {"a lone sign, then a letter", "3\n- 1\n1 x\n", prompts(3),
       P + "x koordinata 1. temena nije broj: citanje je stalo ispred znaka ' '" + MOVES_ON + P +
           "y koordinata 2. temena nije broj: citanje je stalo ispred znaka 'x'" + STUCK},
      {"a doubled sign", "3\n--1 0\n1 0\n0 1\n1", prompts(3),
       P + "x koordinata 1. temena nije broj: citanje je stalo ispred znaka '-'" + MOVES_ON},
      // glibc takes the character after "in" with the failed read of an inf.
      {"half an inf", "3\n0 0\nin 5\n1 1 1\n", prompts(3),
       P + "x koordinata 2. temena nije broj: citanje je stalo ispred znaka '5'" + MOVES_ON},
      // A nan vertex is left out of the picture; an inf one takes the first view with it.
      {"nan", "4\n0 0\nnan 1\n2 0\n2 2\n", prompts(4) + "0\n",
       P + "x koordinata 2. temena procitana je kao nan i takva ostaje" + LEFT_OUT + "\n"},
      {"inf", "4\n0 0\ninf 1\n2 0\n2 2\n", prompts(4),
       P + "x koordinata 2. temena procitana je kao inf i takva ostaje" + LEFT_OUT + EMPTY_VIEW +
           "\n"},
      {"-inf, and 1e39 rounding to inf", "4\n-inf 0\n1e39 1\n2 0\n2 2\n", prompts(4) + "0\n",
       P + "x koordinata 1. temena procitana je kao -inf i takva ostaje" + LEFT_OUT + EMPTY_VIEW +
           "\n" + P + "x koordinata 2. temena izvan je raspona tipa float i postaje inf" +
           LEFT_OUT + EMPTY_VIEW + "\n"},
      {"-1e39 in a y, INFINITY and nan(12)", "3\n0 -1e39\n1 0\nINFINITY nan(12)\n", prompts(3),
       P + "y koordinata 1. temena izvan je raspona tipa float i postaje -inf" + LEFT_OUT +
           EMPTY_VIEW + "\n" + P + "x koordinata 3. temena procitana je kao inf i takva ostaje" +
           LEFT_OUT + EMPTY_VIEW + "\n" + P +
           "y koordinata 3. temena procitana je kao nan i takva ostaje" + LEFT_OUT + "\n"},
      // The float range ends halfway between the largest float, 2^128 - 2^104, and 2^128:
      // below it a value rounds to the largest float, at it (a tie, to the even 2^128) and
      // above it to inf. The page refuses from the same limit.
      {"the largest float and just below the halfway value",
       "3\n340282356779733661637539395458142568447 0\n"
       "-3.40282356779733661637539395458142568447e38 1\n0 0\n",
       prompts(3), ""},
      {"the halfway value and just above it",
       "3\n340282356779733661637539395458142568448 0\n"
       "-3.402823567797336616375393954581425684481e38 1\n0 0\n",
       prompts(3),
       P + "x koordinata 1. temena izvan je raspona tipa float i postaje inf" + LEFT_OUT +
           EMPTY_VIEW + "\n" + P +
           "x koordinata 2. temena izvan je raspona tipa float i postaje -inf" + LEFT_OUT +
           EMPTY_VIEW + "\n"},

      // The ear search.
      {"collinear: no ear at all", "4\n0 0\n1 0\n2 0\n3 0\n", prompts(4) + indices(0, 3),
       P + NO_EAR_AFTER + "0" + NO_EAR_CAUSE},
      {"pivot entered twice: one ear, then none", "5\n0 0\n0 0\n4 0\n4 4\n0 4\n",
       prompts(5) + "0\n1\n2\n3\n0\n1\n2\n", P + NO_EAR_AFTER + "1" + NO_EAR_CAUSE},
  };
  for (const Case& c : cases) {
    std::string messages;
    EXPECT_EQ(runOn(c.input, &messages), c.console) << c.name;
    EXPECT_EQ(messages, c.messages) << c.name;
  }
}

// The count the program goes on with is the one glibc's %d stores for the same text.
TEST(InputMessages, ACountBeyondIntIsReadAsPercentDReadsIt) {
  for (const char* typed :
       {"2147483648", "4294967299", "4294967396", "99999999999", "-2147483649", "-4294967295",
        "9999999999999999999999", "-9999999999999999999999", "18446744073709551619"}) {
    int viaD = 0;
    ASSERT_EQ(std::sscanf(typed, "%d", &viaD), 1) << typed;
    std::string messages;
    runOn(std::string(typed) + "\n", &messages);
    EXPECT_NE(messages.find("cita se kao " + std::to_string(viaD) + " i s tim se nastavlja\n"),
              std::string::npos)
        << typed << ": " << messages;
  }
}

TEST(InputMessages, ClippingSaysHowItEnded) {
  struct Case {
    const char* name;
    std::vector<Point> polygon;
    int earsCut;
    bool noEar;
  };
  const Case cases[] = {
      {"pentagon: two ears, done", {{0, 0}, {4, 0}, {2, 1}, {4, 4}, {0, 4}}, 2, false},
      {"triangle: nothing to cut", {{0, 0}, {1, 0}, {0, 1}}, 0, false},
      {"empty", {}, 0, false},
      {"collinear: stopped at once", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 0, true},
      {"square with a repeated corner: one ear, then stopped",
       {{0, 0}, {0, 0}, {4, 0}, {4, 4}, {0, 4}},
       1,
       true},
  };
  for (const Case& c : cases) {
    loadTable(c.polygon);
    Trace trace;
    const ClippingResult result = clipEars(trace.file());
    EXPECT_EQ(result.earsCut, c.earsCut) << c.name;
    EXPECT_EQ(result.noEar, c.noEar) << c.name;
  }
}

}  // namespace
