// A Windows program that writes a line on each standard stream and ends
// with the status it is given: what run_under_wine's test starts.
//   exit_with STATUS

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: exit_with STATUS\n", stderr);
    return 2;
  }
  std::printf("out %s\n", argv[1]);
  std::fprintf(stderr, "err %s\n", argv[1]);
  return std::atoi(argv[1]);
}
