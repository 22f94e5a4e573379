// A Windows program that writes a line on each standard stream and ends
// with the status it is given: what run_under_wine's test starts. With
// "quiet" after the status it writes to its standard error alone, as a
// program that fails before its first line of output does.
//   exit_with STATUS [quiet]

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "quiet") != 0)) {
    std::fputs("usage: exit_with STATUS [quiet]\n", stderr);
    return 2;
  }
  if (argc == 2) {
    std::printf("out %s\n", argv[1]);
  }
  std::fprintf(stderr, "err %s\n", argv[1]);
  return std::atoi(argv[1]);
}
