// LLVMFuzzerInitialize of the targets that read and write files: they work in a private
// temporary folder.
#include "fuzz/fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  homog::fuzz::enterWorkDir();
  return 0;
}
