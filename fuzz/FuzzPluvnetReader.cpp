// Fuzz target of pluvnet's reader: "names.dat" lists four series files, whose contents are
// the input split at form feeds (a station without its own part reads the last part), for
// 80 network years from 1921. The reader's fatal stops are its own answers to bad input.
#include <cstdio>

#include "fuzz/fuzz.h"
#include "tools/tools.h"

using namespace homog;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::writeFile("names.dat", "s1.txt\ns2.txt\ns3.txt\ns4.txt\n");
  fuzz::writeParts(fuzz::asText(data, size), fuzz::kStations,
                   [](int s) { return "s" + std::to_string(s) + ".txt"; });
  const Dim S{1, fuzz::kStations}, Y{1, fuzz::kYears}, M{1, 12};
  static Int1 first({S}), last({S});
  static Real3 raw({S, Y, M}), transformed({S, Y, M});
  static Int3 status({S, Y, M});
  std::vector<std::string> names;
  try {
    elokep1(fuzz::kStations, fuzz::kYears, first, last, raw, transformed, status, 114, 9, 9,
            names, fuzz::kBaseYear);
  } catch (const FatalStop&) {
  }
  std::remove("Control message.txt");  // notices would pile up from input to input
  return 0;
}
